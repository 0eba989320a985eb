// The errors tree's scroller: its bounding box keeps clear of the tree's
// bottom border by one point.
#pragma once

#include "host/ui/tree/LMTreeScrollerWidgetView.h"

class PreflightUITVScrollerWidgetView : public LMTreeScrollerWidgetView {
public:
  explicit PreflightUITVScrollerWidgetView(IZmUnknown* boss);
  ZmRect GetBBox() const override;

private:
  int32 fTopInset = 0;
  int32 fBottomInset = 1;
};
