// IS4SPHasKeyboardFocus: a flag a list widget keeps for whoever wants to
// know whether it has the keyboard focus.
#pragma once

#include "host/core/IZmUnknown.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListIDs.h"

class IS4SPHasKeyboardFocus : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IS4SPHASKEYBOARDFOCUS };

  virtual bool16 GetHasKeyboardFocus() const = 0;
  virtual void SetHasKeyboardFocus(bool16 has) = 0;

protected:
  ~IS4SPHasKeyboardFocus() override = default;
};
