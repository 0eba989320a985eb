/*
 * Turns mouse events on the list view into a row selection or a bounded scroll. The panorama and
 * the view are found from this object, the table through its widget parent, and the selector and
 * key handler from the table. LButtonDn looks up what the selection needs before it acts, so a
 * failed lookup there leaves selection and focus alone.
 */
#include "preflightui/legacy/workflow/CS4SPMultiColumnListViewEventHandler.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/ZmReal.h"
#include "host/ui/IControlView.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/tree/IPanorama.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/legacy/workflow/ITable.h"
#include "preflightui/legacy/workflow/ITableSelector.h"

CREATE_ZMINTERFACE(CS4SPMultiColumnListViewEventHandler, kCS4SPMultiColumnListViewEventHandlerImpl)

CS4SPMultiColumnListViewEventHandler::CS4SPMultiColumnListViewEventHandler(IZmUnknown* boss)
    : LMHostedWidgetEH(boss) {}
CS4SPMultiColumnListViewEventHandler::~CS4SPMultiColumnListViewEventHandler() = default;

bool CS4SPMultiColumnListViewEventHandler::LButtonDn(IEvent* e) {
  InterfacePtr<IPanorama> panorama(this, IID_IPANORAMA);
  if (!panorama) {
    ZmAssertFail("Null IPanorama at CS4SPMultiColumnListViewEventHandler::LButtonDn");
    return false;
  }
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  if (!parent) {
    ZmAssertFail("Null IWidgetParent at CS4SPMultiColumnListViewEventHandler::LButtonDn");
    return false;
  }
  InterfacePtr<ITable> table(parent->QueryParentFor<ITable>());
  if (!table) {
    ZmAssertFail("Null ITable at CS4SPMultiColumnListViewEventHandler::LButtonDn");
    return false;
  }
  IControlView* view = GetView();
  if (!view) {
    ZmAssertFail("Null IControlView at CS4SPMultiColumnListViewEventHandler::LButtonDn");
    return false;
  }
  InterfacePtr<ITableSelector> selector(table, IID_ITABLESELECTOR);
  if (!selector) {
    ZmAssertFail("Null ITableSelector at CS4SPMultiColumnListViewEventHandler::LButtonDn");
    return false;
  }
  const ZmReal step = panorama->GetStepDelta().Y();
  // With no positive step there is no row to work out, but the click still redraws the view and
  // can take the focus.
  if (step > 0.0) {
    // Rows are selected whole: the column under the click plays no part.
    const ZmReal y = ViewPoint(e).Y() - panorama->GetScrollOffset_neg().Y();
    // The offset is the negated scroll position, so subtracting it adds the distance scrolled: a
    // click at 40 with offset -40 and step 20 gives 80 / 20, row 4.
    const int32 row = ToInt32(y / step);
    // Without control the other rows are cleared first, so inverting leaves the clicked row
    // selected.
    selector->SelectRow(row, !e->ControlKeyDown(), e->ShiftKeyDown(), ITableSelector::kInvert);
  }
  view->Invalidate();
  if (view->IsEnabled()) {
    InterfacePtr<IEventHandler> listHandler(table, IID_IEVENTHANDLER);
    if (!listHandler) ZmAssertFail("Null CS4SPMultiColumnListEventHandler at CS4SPMultiColumnListEventHandler::LButtonDn");
    else TakeKeyFocus(listHandler.get());
  }
  return true;
}

bool CS4SPMultiColumnListViewEventHandler::MouseWheel(IEvent* e) {
  InterfacePtr<IPanorama> panorama(this, IID_IPANORAMA);
  IControlView* view = GetView();
  if (!panorama || !view) return false;
  const ZmReal content = panorama->GetBounds().Height();
  const ZmReal viewHeight = view->GetFrame().Height();
  // A list that shows all its rows lets the wheel go on to its parents.
  if (content < viewHeight - kZmRealTolerance) return false;
  const ZmReal position = -panorama->GetScrollOffset_neg().Y();
  ZmReal amount = -static_cast<ZmReal>(e->GetWheelDelta()) * panorama->GetStepDelta().Y();
  // Stops at either end: with content 200, view 100 and position 90, a 20-point turn down is cut
  // to 10.
  if (amount < 0.0) amount = std::max(amount, -position);
  else amount = std::min(amount, content - viewHeight - position);
  panorama->ScrollBy(ZmPoint(0.0, amount), true);
  return true;
}
