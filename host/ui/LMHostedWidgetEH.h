// LMHostedWidgetEH: the base of handlers for views that draw and manage
// their own content inside a panel (list views, cells, custom pictures).
// Like LMControlEventHandler it handles nothing by default; it adds the
// helpers such views need.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlEventHandler.h"

class HOST_API LMHostedWidgetEH : public LMControlEventHandler {
public:
  explicit LMHostedWidgetEH(IZmUnknown* boss);
  ~LMHostedWidgetEH() override;

protected:
  // Redraws the whole view when the window next updates.
  void InvalidateView() const;
  // Gives the keyboard focus to |handler| (this one by default) in the
  // view's window; false when it cannot be had.
  bool TakeKeyFocus(IEventHandler* handler = nullptr);
};
