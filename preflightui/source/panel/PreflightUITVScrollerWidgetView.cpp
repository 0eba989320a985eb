/*
 * Trims the host scroller's bounding box by the two insets: with the defaults of 0 and 1, a box
 * from 0 to 200 becomes 0 to 199.
 */
#include "preflightui/source/panel/PreflightUITVScrollerWidgetView.h"

#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUITVScrollerWidgetView, kPreflightUITVScrollerWidgetViewImpl)

PreflightUITVScrollerWidgetView::PreflightUITVScrollerWidgetView(IZmUnknown* boss) : LMTreeScrollerWidgetView(boss) {}

ZmRect PreflightUITVScrollerWidgetView::GetBBox() const {
  ZmRect box = LMTreeScrollerWidgetView::GetBBox();
  box.Top() += fTopInset;
  box.Bottom() -= fBottomInset;
  return box;
}
