// The missing and modified links rule shows a panel of its own (view 9500)
// instead of generated rows: one check box for "missing", one for "modified".
#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/RsrcSpec.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenIDs.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/public/RuleUIIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
const char* const kMissingKey = "missing";
const char* const kModifiedKey = "modified";

// |widget| when it is the links rule panel, else the panel inside it; null when neither.
IControlView* FindLinksPanel(IControlView* widget) {
  if (!widget) return nullptr;
  if (widget->GetWidgetID() == kProfileDlgLinksRulePanelWID) return widget;
  InterfacePtr<IPanelControlData> panelData(widget);
  return panelData ? panelData->FindWidget(kProfileDlgLinksRulePanelWID) : nullptr;
}

InterfacePtr<ITriStateControlData> FindCheckBox(IControlView* linksPanel, WidgetID widgetID) {
  InterfacePtr<IPanelControlData> panelData(linksPanel);
  IControlView* view = panelData ? panelData->FindWidget(widgetID) : nullptr;
  return InterfacePtr<ITriStateControlData>(view);
}

// The stored boolean; false (after an assertion) when the key has no value.
bool ReadBoolean(const IPreflightRuleData* ruleData, const char* key) {
  bool exists = false;
  const ScriptData value = ruleData->GetData(WideString(key), ScriptData(false), &exists);
  if (!exists) {
    ZmAssertFail(DebugAssertions::Format("MissingModifiedGraphicsRuleUI::Missing data paremeter key (%s)", key));
    return false;
  }
  bool result = false;
  return value.GetBoolean(&result) == kSuccess && result;
}

// Stores |value| unless the key holds a value of another type.
void SetDataParam(IPreflightRuleData* ruleData, const char* key, bool value) {
  bool exists = false;
  const ScriptData current = ruleData->GetData(WideString(key), ScriptData(), &exists);
  if (exists && current.GetType() != ScriptData::s_boolean) {
    ZmAssertFail("MissingModifiedGraphicsRuleUI::SetDataParam, expect boolean data but got something else.");
    return;
  }
  ruleData->SetData(WideString(key), ScriptData(value));
}

// Sets the check boxes from the rule data, without notification.
void ShowValues(IControlView* linksPanel, const IPreflightRuleData* ruleData) {
  const std::pair<WidgetID, const char*> boxes[] = {{kProfileDlgRuleMissingLinkCheckBoxWID, kMissingKey},
                                                    {kProfileDlgRuleModifiedLinkCheckBoxWID, kModifiedKey}};
  for (const auto& [widgetID, key] : boxes) {
    const bool selected = ReadBoolean(ruleData, key);
    if (InterfacePtr<ITriStateControlData> box = FindCheckBox(linksPanel, widgetID))
      box->SetState(selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, true, false);
  }
}
}  // namespace

class MissingModifiedGraphicsRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;

  IControlView* CreateCustomPanel(IDataBase* db) const override {
    InterfacePtr<IControlView> panel(CreateObject2<IControlView>(
        RsrcSpec::View(kPrelumenPluginID, kProfileDlgLinksRulePanelRsrcID), IID_ICONTROLVIEW, db));
    if (!panel) return nullptr;
    InterfacePtr<IPreflightRuleData> ruleData(this);
    if (ruleData)
      ShowValues(panel.get(), ruleData.get());
    else
      ZmAssertFail("iRuleData");
    return panel.forget();
  }

  bool UpdateCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const override {
    IControlView* linksPanel = FindLinksPanel(panel);
    if (!linksPanel || !ruleData) return false;
    ShowValues(linksPanel, ruleData);
    return true;
  }

  // False, storing nothing, when |panel| is not the links rule panel or has
  // lost a check box: half a panel is not applied.
  bool ApplyCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const override {
    IControlView* linksPanel = FindLinksPanel(panel);
    if (!linksPanel || !ruleData) return false;
    InterfacePtr<ITriStateControlData> missing = FindCheckBox(linksPanel, kProfileDlgRuleMissingLinkCheckBoxWID);
    InterfacePtr<ITriStateControlData> modified = FindCheckBox(linksPanel, kProfileDlgRuleModifiedLinkCheckBoxWID);
    if (!missing || !modified) return false;
    SetDataParam(ruleData, kMissingKey, missing->IsSelected());
    SetDataParam(ruleData, kModifiedKey, modified->IsSelected());
    return true;
  }
};

CREATE_ZMINTERFACE(MissingModifiedGraphicsRuleUI, kMissingModifiedGraphicsRuleUIImpl);
