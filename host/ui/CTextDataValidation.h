// CTextDataValidation: the base of text validations (ITextDataValidation).
// The defaults accept every text.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/ui/ITextDataValidation.h"

class CTextDataValidation : public CZmUnknown<ITextDataValidation> {
 public:
  explicit CTextDataValidation(IZmUnknown* boss) : CZmUnknown<ITextDataValidation>(boss) {}

  bool ValidateText(const WideString&) override { return true; }
  ZmString GetErrorString() const override { return ZmString(); }

 protected:
  ~CTextDataValidation() override = default;
};
