/*
 * Replaces the host tree view's scroller by overriding both the class it reports and the object it
 * creates.
 */
#include "preflightui/source/panel/PreflightUITVWidgetView.h"

#include "host/core/IObjectModel.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUITVWidgetView, kPreflightUITVWidgetViewImpl)

PreflightUITVWidgetView::PreflightUITVWidgetView(IZmUnknown* boss) : LMTreeWidgetControlView(boss) {}

// Must name the same boss that CreateScroller makes, or the reported class and the actual scroller
// would differ.
ClassID PreflightUITVWidgetView::GetScrollerClass() const { return kPreflightUITVScrollerWidgetBoss; }

IControlView* PreflightUITVWidgetView::CreateScroller() const {
  return ::CreateObject2<IControlView>(kPreflightUITVScrollerWidgetBoss, IID_ICONTROLVIEW);
}
