// The errors tree's view: the host's tree view with the panel's scroller.
#pragma once

#include "host/ui/tree/LMTreeWidgetControlView.h"

class PreflightUITVWidgetView : public LMTreeWidgetControlView {
public:
  explicit PreflightUITVWidgetView(IZmUnknown* boss);
  ClassID GetScrollerClass() const override;
  IControlView* CreateScroller() const override;
};
