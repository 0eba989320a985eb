// What the parameter rows of a rule data node share: finding a row's handler
// and its rule, walking the rows of a panel, showing values
// from the rule data, and enabling a whole subtree of widgets.
#pragma once

#include <functional>

#include "host/core/InterfacePtr.h"
#include "host/core/ZmString.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataPanelHandler.h"

class IControlView;
class IPreflightRuleData;
class IPreflightRuleUI;
class IProfileDlgUtils;

namespace RuleParamRows {
// The row handler of |widget|; null when it is not a parameter row.
InterfacePtr<IProfileDlgRuleDataPanelHandler> QueryHandler(const IZmUnknown* widget);
// The rule UI of |ruleID|'s rule in the dialog's edit rule list.
InterfacePtr<IPreflightRuleUI> QueryRuleUI(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID);
InterfacePtr<IPreflightRuleData> QueryRuleData(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID);

// Calls |visit| for each row among |panel|'s children, looking inside check
// box pair panels.
void ForEachRow(const IControlView* panel, const std::function<void(IControlView*)>& visit);
// Shows |widget|'s value from |ruleData| when it is a row of |dlg| (its
// handler updates its own children), else looks for rows inside it.
void UpdateWidget(IControlView* widget, IPreflightRuleData* ruleData, IProfileDlgUtils* dlg);
// Enables or disables |view| and everything inside it.
void EnableTree(IControlView* view, bool enable);

// |key|'s unit type for |ruleID| (kParamUnitNone without a rule UI).
int32 GetUnitType(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID, const ZmString& key);
// Whether a key of |unitType| is a group without a value of its own.
bool IsGroupUnit(int32 unitType);
}  // namespace RuleParamRows
