// IBooleanControlData: an on/off value of a control. Push buttons carry it:
// a click sets it (announcing kTrueStateMessage, the button-pressed change,
// on protocol IID_IBOOLEANCONTROLDATA) and then clears it again quietly.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IBooleanControlData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IBOOLEANCONTROLDATA };

  // |notifyOfChange| broadcasts kTrueStateMessage or kFalseStateMessage,
  // also when the value is the same (a second press is a press too).
  virtual void Set(bool value, bool invalidate = true, bool notifyOfChange = true) = 0;
  virtual bool GetBool() const = 0;

protected:
  ~IBooleanControlData() override = default;
};
