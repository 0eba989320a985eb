// ITextDataValidation: a check of the text of an edit box, on the box's boss.
// The host asks it whenever the box would commit its text or give up the
// keyboard focus; a text it refuses keeps the focus in the box and shows its
// error string (the edit box's own limits are checked first). Plug-ins
// derive from CTextDataValidation.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/ui/UIIDs.h"

class ITextDataValidation : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_ITEXTDATAVALIDATION };

  // Whether |text| (the box's text as shown) may stand.
  virtual bool ValidateText(const WideString& text) = 0;
  // Why the last text was refused (translated); empty after a valid one.
  virtual ZmString GetErrorString() const = 0;

 protected:
  ~ITextDataValidation() override = default;
};
