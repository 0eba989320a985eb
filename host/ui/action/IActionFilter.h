// IActionFilter: may change which component serves an action, or the action
// itself, before the action manager asks the component. Filters are the
// providers of kActionFilterService, asked in registry order.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/action/ActionIDs.h"

class IActionFilter : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IACTIONFILTER };

  virtual void FilterAction(ClassID* componentClass, ActionID* action) = 0;

protected:
  ~IActionFilter() override = default;
};
