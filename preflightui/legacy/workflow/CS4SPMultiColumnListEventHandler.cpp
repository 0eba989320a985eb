/*
 * Turns unmodified navigation keys into selection moves for a multi-column list. KeyDown gathers
 * the view, panel, list attributes, selector and table from its own object, finds the list view by
 * ID to measure a page, and leaves the move itself to the selector. If the selection changed, it
 * scrolls the anchor's row into view and redraws the list view. A true result means that the key
 * was a navigation key, not that the selection moved.
 */
#include "preflightui/legacy/workflow/CS4SPMultiColumnListEventHandler.h"

#include "host/core/DebugAssert.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/IPanorama.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnListAttr.h"
#include "preflightui/legacy/workflow/ITable.h"
#include "preflightui/legacy/workflow/ITableSelector.h"
#include "preflightui/legacy/workflow/S4SPMultiColumnListUtils.h"

CREATE_ZMINTERFACE(CS4SPMultiColumnListEventHandler, kCS4SPMultiColumnListEventHandlerImpl)

CS4SPMultiColumnListEventHandler::CS4SPMultiColumnListEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}
CS4SPMultiColumnListEventHandler::~CS4SPMultiColumnListEventHandler() = default;

bool CS4SPMultiColumnListEventHandler::KeyDown(IEvent* e) {
  if (e->ShiftKeyDown() || e->ControlKeyDown() || e->AltKeyDown()) return false;
  IControlView* view = GetView();
  if (!view) {
    ZmAssertFail("IControlView is NULL at CS4SPMultiColumnListEventHandler::KeyDown");
    return false;
  }
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (!panel) {
    ZmAssertFail("IPanelControlData is NULL at CS4SPMultiColumnListEventHandler::KeyDown");
    return false;
  }
  InterfacePtr<IS4SPMultiColumnListAttr> listAttr(this, IID_IS4SPMULTICOLUMNLISTATTR);
  if (!listAttr) {
    ZmAssertFail("IS4SPMultiColumnListAttr is NULL at CS4SPMultiColumnListEventHandler::KeyDown");
    return false;
  }
  InterfacePtr<ITableSelector> selector(this, IID_ITABLESELECTOR);
  InterfacePtr<ITable> table(this, IID_ITABLE);
  // A missing selector or table passes the key on without an assertion, unlike the parts above.
  if (!selector || !table) return false;
  // The result can be null, which is why the scroll and redraw below test it.
  IControlView* listView = panel->FindWidget(listAttr->GetListViewID(), IPanelControlData::kSearchAllLevels);
  InterfacePtr<IPanorama> panorama(listView, IID_IPANORAMA);
  const int32 page = S4SPMultiColumnListUtils::GetVisibleRowCount(panorama.get(), listView);

  // Only arguments for the moves; nothing here reads them afterwards, as the row reached comes
  // from the anchor.
  int32 column = 0, row = 0;
  bool changed = false;
  // Arrows move by 1 and the page keys by the visible row count. In a table of 3 columns and 10
  // rows, End selects column 2, row 9.
  if (e->IsKey(kVirtualUpArrowKey)) changed = selector->MoveUp(column, row, 1, true, false);
  else if (e->IsKey(kVirtualDownArrowKey)) changed = selector->MoveDown(column, row, 1, true, false);
  else if (e->IsKey(kVirtualLeftArrowKey)) changed = selector->MoveLeft(column, row, 1, true, false);
  else if (e->IsKey(kVirtualRightArrowKey)) changed = selector->MoveRight(column, row, 1, true, false);
  else if (e->IsKey(kVirtualPageUpKey)) changed = selector->MoveUp(column, row, page, true, false);
  else if (e->IsKey(kVirtualPageDownKey)) changed = selector->MoveDown(column, row, page, true, false);
  else if (e->IsKey(kVirtualHomeKey))
    changed = selector->Select(0, 0, true, false, ITableSelector::kInvert);
  else if (e->IsKey(kVirtualEndKey))
    changed = selector->Select(table->GetColumnCount() - 1, table->GetRowCount() - 1, true, false,
                               ITableSelector::kInvert);
  else
    return false;

  if (changed && listView) {
    // The selection ends on its anchor: the row the key moved to.
    int32 anchorColumn = 0, anchorRow = 0, lastState = 0;
    if (selector->GetAnchor(anchorColumn, anchorRow, lastState))
      S4SPMultiColumnListUtils::ScrollRowIntoView(panorama.get(), listView, anchorRow);
    listView->Invalidate();
  }
  return true;
}
