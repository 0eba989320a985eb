/*
 * Handles a double-click on a row of the errors tree. The row's node is mapped to its record, and
 * the event is taken over only when that record is the one the panel data holds as selected; any
 * other case goes to the host's handler.
 */
#include "preflightui/source/panel/PreflightUIErrorNodeEH.h"

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIErrorNodeEH, kPreflightUIErrorNodeEHImpl)

PreflightUIErrorNodeEH::PreflightUIErrorNodeEH(IZmUnknown* boss) : TreeNodeEventHandler(boss) {}

bool PreflightUIErrorNodeEH::LButtonDblClk(IEvent* e) {
  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (data && results) {
    const PreflightRecordID record = data->GetRecordIDForNode(GetNodeID());
    if (record != kInvalidPreflightRecordID && record == data->GetSelectedRecordID()) {
      // Having children decides the case, not the record's kind: a group without children gets
      // PerformAction too.
      if (results->GetChildCount(record) > 0) {
        ZmAssert(results->GetRecord(record) != nullptr, "iInfo");
        ToggleExpansion();
      } else {
        results->PerformAction(record);
      }
      return true;
    }
  }
  return TreeNodeEventHandler::LButtonDblClk(e);
}
