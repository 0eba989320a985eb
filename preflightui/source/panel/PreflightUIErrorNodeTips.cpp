/*
 * Chooses the tool tip of an errors-tree row from its record. A group reports its number of
 * problems, a problem that leads nowhere gets a fixed text, and for other problems the cell under
 * the mouse decides. Results are queried anew on each call, so the tip follows the current check.
 */
#include "preflightui/source/panel/PreflightUIErrorNodeTips.h"

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITip.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUIErrorNodeTips, kPreflightUIErrorNodeTipsImpl)

PreflightUIErrorNodeTips::PreflightUIErrorNodeTips(IZmUnknown* boss) : AbstractTip(boss) {}

ZmString PreflightUIErrorNodeTips::GetTipText(const ZmPoint& mouseLocation) {
  // A row's cells carry this tip too, without a node of their own: a cell
  // says nothing itself, and the row under it answers with the cell's text
  // where that fits the record.
  InterfacePtr<ITreeNodeIDData> nodeData(GetBoss(), IID_ITREENODEIDDATA);
  if (!nodeData) return ZmString();
  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (!results) return ZmString();
  const PreflightRecordID id = data->GetRecordIDForNode(nodeData->Get());
  const PreflightResultRecord* record = results->GetRecord(id);
  if (!record) return ZmString();

  if (!record->IsErrorInstance()) {
    ZmString tip(record->GetKind() == kPreflightCriteriaRecord ? "kErrorResultsCriteriaNodeTip"
                                                               : "kErrorResultsCategoryNodeTip");
    tip.Translate();
    // The count goes in after translation, since the placeholder it replaces belongs to the
    // translated text.
    tip.ReplaceStringParameters(WideString::FromNumber(results->CountErrors(id)));
    return tip;
  }
  const int32 action = record->GetActionKind();
  // These are the same two action kinds that the page column's DoAction refuses, so the tip
  // doesn't promise a jump that a click won't make.
  if (action == kPreflightNoAction || action == 4) {
    ZmString tip("kErrorResultsInstanceNodeNoActionTip");
    tip.Translate();
    return tip;
  }
  // The row's cell under the mouse.
  InterfacePtr<IPanelControlData> row(GetBoss(), IID_IPANELCONTROLDATA);
  IControlView* cell = nullptr;
  // The search starts at child 1, so child 0 is never taken as the cell. There is no break: if
  // visible cells overlap at the mouse position, the last one wins.
  for (int32 i = 1; row && i < row->Length(); ++i) {
    IControlView* child = row->GetWidget(i);
    if (child->IsVisible() && child->GetBBox().Contains(mouseLocation)) cell = child;
  }
  InterfacePtr<ITip> cellTip(cell, IID_ITIP);
  ZmString own = cellTip ? cellTip->GetTipString() : ZmString();
  // A cell outside the error column answers with its own text even when that is empty. Only a key
  // is translated; ready text such as a page name passes unchanged.
  if (cell && cell->GetWidgetID() != kPreflightUIErrorColumnWID) {
    if (own.IsKey()) own.Translate();
    return own;
  }
  // In the error column, the cell's own text is set into the longer tip.
  if (!own.empty()) {
    own.Translate();
    ZmString tip("kErrorResultsInstanceNodeExtendedTip");
    tip.Translate();
    tip.ReplaceStringParameters(own);
    return tip;
  }
  ZmString tip("kErrorResultsInstanceNodeTip");
  tip.Translate();
  return tip;
}
