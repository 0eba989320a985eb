// The observer of a rule data row: when the rule is switched on or off in
// the rules tree, its parameters are enabled or disabled with it.
#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/profiles/ProfileDlgRowObserver.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataNodeHandler.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

class ProfileDlgRuleDataContainerObserver : public ProfileDlgRowObserver {
 public:
  explicit ProfileDlgRuleDataContainerObserver(IZmUnknown* boss) : ProfileDlgRowObserver(boss, kInvalidWidgetID) {}

  void Update(ChangeID change, ISubject*, ProtocolID protocol, void* data) override {
    if (protocol != IID_IPROFILEDLGUTILS || change != kProfileDlgRuleStateChangedMsg || !data) return;
    InterfacePtr<IProfileDlgRuleDataNodeHandler> node(this, IID_IPROFILEDLGRULEDATANODEHANDLER);
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    if (!node || !dlg || *static_cast<const PreflightRuleID*>(data) != node->GetRuleID()) return;
    InterfacePtr<IPreflightRuleInfo> rule(dlg->QueryRuleInfo(node->GetRuleID()));
    node->EnableParams(rule && rule->IsOn());
  }
};

CREATE_ZMINTERFACE(ProfileDlgRuleDataContainerObserver, kProfileDlgRuleDataContainerObserverImpl);
