/*
 * Carries out the panel menu's commands and sets how its items look. A table ties each rows action
 * to a number, and both entry points look actions up in it, so the state shown and the value set
 * come from the same pair. The save action is handled before the table is consulted and goes to
 * PreflightUIReportSaver. The limit itself is kept by the panel data, which is fetched anew for
 * each use.
 */
#include "preflightui/source/panel/PreflightUIPanelMenuAction.h"

#include "host/core/InterfacePtr.h"
#include "host/ui/action/ActionIDs.h"
#include "host/ui/action/ActionStateList.h"
#include "host/ui/panel/IPanelMgr.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/utils/PreflightUIReportSaver.h"
#include "preflightui/source/utils/PreflightUIUtilsIDs.h"

CREATE_ZMINTERFACE(PreflightUIPanelMenuAction, kPreflightUIPanelMenuActionImpl)

namespace {
struct RowsItem {
  ActionID fAction;
  int32 fRows;
};
// Adding a row here is enough for both UpdateActionStates and DoAction to handle a new limit.
constexpr RowsItem kRowsItems[] = {{kPreflightUIRows25ActionID, 25},
                                   {kPreflightUIRows50ActionID, 50},
                                   {kPreflightUIRows100ActionID, 100},
                                   {kPreflightUIRowsAllActionID, kPreflightUIUnlimitedRowsPerError}};

// Null means the action is not a rows item; both callers then leave it alone.
const RowsItem* FindRowsItem(ActionID action) {
  for (const RowsItem& item : kRowsItems)
    if (item.fAction == action) return &item;
  return nullptr;
}

// The result carries a reference that the caller must release; the callers hand it to an
// InterfacePtr. The cast relies on the interface ID asked for in the same call.
IPreflightUIPanelData* QueryShownPanelData() {
  return static_cast<IPreflightUIPanelData*>(
      PanelUtils::QueryPanelByWidgetID(kPreflightUIPanelWID, IID_IPREFLIGHTUIPANELDATA));
}
}  // namespace

PreflightUIPanelMenuAction::PreflightUIPanelMenuAction(IZmUnknown* boss) : CActionComponent(boss) {}

void PreflightUIPanelMenuAction::UpdateActionStates(IActiveContext*, ActionStateList* list, IZmUnknown*) {
  if (!list) return;
  for (int32 i = 0; i < list->Length(); ++i) {
    if (list->GetNthAction(i) == kPreflightUISaveReportActionID) {
      list->SetNthActionState(i, PreflightUIReportSaver::CanSaveReport() ? kEnabledAction : kDisabled_Unselected);
      continue;
    }
    const RowsItem* item = FindRowsItem(list->GetNthAction(i));
    if (!item) continue;
    InterfacePtr<IPreflightUIPanelData> data(QueryShownPanelData());
    if (!data) return;  // without the panel the items keep the menu's states
    // The table's signed count is converted to uint32 before the comparison. With a limit of 50,
    // the 50 item gets kEnabledAndChecked while the 25 and 100 items get kEnabledAction.
    const bool current = data->GetMaxRowsPerError() == static_cast<uint32>(item->fRows);
    list->SetNthActionState(i, current ? kEnabledAndChecked : kEnabledAction);
  }
}

void PreflightUIPanelMenuAction::DoAction(IActiveContext*, ActionID action, IZmUnknown*) {
  if (action == kPreflightUISaveReportActionID) {
    PreflightUIReportSaver::SaveReport();
    return;
  }
  const RowsItem* item = FindRowsItem(action);
  if (!item) return;
  InterfacePtr<IPreflightUIPanelData> data(QueryShownPanelData());
  // With no panel to ask, the pick is dropped without effect.
  if (data) data->SetMaxRowsPerError(item->fRows);
}
