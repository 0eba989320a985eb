// The observer of a rule data row: when the rule is switched on or off in
// the rules tree, its parameters are enabled or disabled with it.
#include "host/core/CObserver.h"
#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataNodeHandler.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

class ProfileDlgRuleDataContainerObserver : public CObserver {
public:
  explicit ProfileDlgRuleDataContainerObserver(IZmUnknown* boss) : CObserver(boss) {}

  void AutoAttach() override {
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    InterfacePtr<ISubject> subject(dlg ? dlg->QuerySubject() : nullptr);
    if (subject && AttachTo(subject.get(), IID_IPROFILEDLGUTILS)) fSubject = subject.get();
  }
  void AutoDetach() override {
    if (fSubject) DetachFrom(fSubject, IID_IPROFILEDLGUTILS);
    fSubject = nullptr;
  }

  void Update(ChangeID change, ISubject*, ProtocolID protocol, void* data) override {
    if (protocol != IID_IPROFILEDLGUTILS || change != kProfileDlgRuleStateChangedMsg || !data) return;
    InterfacePtr<IProfileDlgRuleDataNodeHandler> node(this, IID_IPROFILEDLGRULEDATANODEHANDLER);
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    if (!node || !dlg || *static_cast<const PreflightRuleID*>(data) != node->GetRuleID()) return;
    InterfacePtr<IPreflightRuleInfo> rule(dlg->QueryRuleInfo(node->GetRuleID()));
    node->EnableParams(rule && rule->IsOn());
  }

private:
  ISubject* fSubject = nullptr;  // the dialog's, while attached (the row lives inside the dialog)
};

CREATE_ZMINTERFACE(ProfileDlgRuleDataContainerObserver, kProfileDlgRuleDataContainerObserverImpl);
