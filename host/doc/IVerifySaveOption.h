// An option of the document file handler: when on, every save reads the
// written file back and fails (kDocVerifyError) unless it holds exactly
// what was meant to be written. Off unless switched on.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/doc/DocIDs.h"

class IVerifySaveOption : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IVERIFYSAVEOPTION };

  virtual bool IsOn() const = 0;
  virtual void SetOn(bool on) = 0;

protected:
  ~IVerifySaveOption() override = default;
};
