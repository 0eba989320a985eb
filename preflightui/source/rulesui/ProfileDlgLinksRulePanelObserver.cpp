// The observer of the links rule's own panel: each click on its "missing"
// or "modified" box is stored in the rule at once, and the panel reports
// itself to the dialog as the rule's parameter UI that changed. While the
// built-in profile is shown the boxes show the stored values again and the
// dialog is told.
#include "host/core/CObserver.h"
#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IWidgetParent.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/public/RuleUIIDs.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataNodeHandler.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

class ProfileDlgLinksRulePanelObserver : public CObserver {
 public:
  explicit ProfileDlgLinksRulePanelObserver(IZmUnknown* boss) : CObserver(boss) {}

  void AutoAttach() override { AttachDetach(true); }
  void AutoDetach() override { AttachDetach(false); }

  void Update(ChangeID, ISubject* subject, ProtocolID protocol, void*) override {
    if (protocol != IID_ITRISTATECONTROLDATA) return;
    InterfacePtr<IControlView> widget(subject, IID_ICONTROLVIEW);
    const WidgetID id = widget ? widget->GetWidgetID() : kInvalidWidgetID;
    ZmAssert(id == kProfileDlgRuleMissingLinkCheckBoxWID || id == kProfileDlgRuleModifiedLinkCheckBoxWID,
             "iWidgetView->GetWidgetID () == kProfileDlgRuleMissingLinkCheckBoxWID || iWidgetView->GetWidgetID () == "
             "kProfileDlgRuleModifiedLinkCheckBoxWID");
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IProfileDlgRuleDataNodeHandler> node(parent ? parent->QueryParentFor<IProfileDlgRuleDataNodeHandler>()
                                                             : nullptr);
    if (!dlg || !node) return;
    PreflightRuleID ruleID = node->GetRuleID();
    InterfacePtr<IPreflightRuleInfo> rule(dlg->QueryRuleInfo(ruleID));
    InterfacePtr<IPreflightRuleData> ruleData(rule ? rule->QueryRuleData() : nullptr);
    if (!ruleData) return;
    InterfacePtr<IControlView> panel(this, IID_ICONTROLVIEW);
    if (dlg->SelectedIsDefaultProfile()) {
      if (InterfacePtr<IPreflightRuleUI> ui(rule.get(), IID_IPREFLIGHTRULEUI); ui)
        ui->UpdateCustomPanel(panel.get(), ruleData.get());
      WideString none;
      dlg->BroadcastChange(kProfileDlgEditBasicProfileMsg, &none);
      return;
    }
    ruleData->SetData(WideString("missing"), ScriptData(IsSelected(kProfileDlgRuleMissingLinkCheckBoxWID)));
    ruleData->SetData(WideString("modified"), ScriptData(IsSelected(kProfileDlgRuleModifiedLinkCheckBoxWID)));
    dlg->BroadcastChange(kProfileDlgRuleDataChangedMsg, &ruleID);
    // The panel reports itself as the rule's own parameter UI that changed,
    // so that the dialog applies it through the rule's UI.
    dlg->BroadcastChange(kProfileDlgRuleUIChangedMsg, panel.get());
  }

 private:
  void AttachDetach(bool attach) {
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!dlg || !panel) return;
    for (WidgetID box : {kProfileDlgRuleMissingLinkCheckBoxWID, kProfileDlgRuleModifiedLinkCheckBoxWID})
      dlg->AttachDetachWidget(panel.get(), this, box, IID_ITRISTATECONTROLDATA, attach);
  }

  bool IsSelected(WidgetID box) const {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<ITriStateControlData> state(panel ? panel->FindWidget(box) : nullptr, IID_ITRISTATECONTROLDATA);
    return state && state->IsSelected();
  }
};

CREATE_ZMINTERFACE(ProfileDlgLinksRulePanelObserver, kProfileDlgLinksRulePanelObserverImpl);
