#include "preflightui/source/rulesui/RuleParamRows.h"

#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "preflightui/source/profiles/IProfileDlgUtils.h"

namespace RuleParamRows {

InterfacePtr<IProfileDlgRuleDataPanelHandler> QueryHandler(const IZmUnknown* widget) {
  return InterfacePtr<IProfileDlgRuleDataPanelHandler>(widget, IID_IPROFILEDLGRULEDATAPANELHANDLER);
}

InterfacePtr<IPreflightRuleUI> QueryRuleUI(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID) {
  InterfacePtr<IPreflightRuleInfo> rule(dlg ? dlg->QueryRuleInfo(ruleID) : nullptr);
  return InterfacePtr<IPreflightRuleUI>(rule.get(), IID_IPREFLIGHTRULEUI);
}

InterfacePtr<IPreflightRuleData> QueryRuleData(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID) {
  InterfacePtr<IPreflightRuleInfo> rule(dlg ? dlg->QueryRuleInfo(ruleID) : nullptr);
  return InterfacePtr<IPreflightRuleData>(rule ? rule->QueryRuleData() : nullptr);
}

void ForEachRow(const IControlView* panel, const std::function<void(IControlView*)>& visit) {
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  for (int32 i = 0; children && i < children->Length(); ++i) {
    IControlView* child = children->GetWidget(i);
    if (!child) continue;
    if (child->GetWidgetID() == kProfileDlgRuleCheckBoxPairPanelWID) {
      ForEachRow(child, visit);
    } else if (QueryHandler(child)) {
      visit(child);
    }
  }
}

void UpdateWidget(IControlView* widget, IPreflightRuleData* ruleData, IProfileDlgUtils* dlg) {
  if (!widget || !ruleData) return;
  if (InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = QueryHandler(widget)) {
    bool exists = false;
    const ScriptData value = ruleData->GetData(handler->GetDataKey(), ScriptData(), &exists);
    if (exists) {
      handler->SetData(value);
    } else {
      if (IsGroupUnit(GetUnitType(dlg, handler->GetRuleID(), handler->GetDataKey())))
        handler->SetData(ScriptData());
      else
        ZmAssertFail(DebugAssertions::Format("Data expected but does not exist for key (%s)",
                                             handler->GetDataKey().GetUTF8String().c_str()));
    }
    return;
  }
  InterfacePtr<IPanelControlData> children(widget, IID_IPANELCONTROLDATA);
  for (int32 i = 0; children && i < children->Length(); ++i) UpdateWidget(children->GetWidget(i), ruleData, dlg);
}

void EnableTree(IControlView* view, bool enable) {
  if (!view) return;
  view->Enable(enable);
  InterfacePtr<IPanelControlData> children(view, IID_IPANELCONTROLDATA);
  for (int32 i = 0; children && i < children->Length(); ++i) EnableTree(children->GetWidget(i), enable);
}

int32 GetUnitType(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID, const ZmString& key) {
  InterfacePtr<IPreflightRuleUI> ui = QueryRuleUI(dlg, ruleID);
  return ui ? ui->GetDataParemeterUnitType(key) : kParamUnitNone;
}

bool IsGroupUnit(int32 unitType) {
  return unitType == kParamUnitEdgeGroup || unitType == kParamUnitSizeGroup || unitType == kParamUnitGroup;
}

}  // namespace RuleParamRows
