// The observer of a rule row of the rules tree: a click on its box switches
// the rule on or off in the dialog's edit rule list; a category switched as
// a whole switches the box (and so the rule) with it. The built-in profile
// cannot be edited: a click is taken back and the dialog offers a copy.
#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/ui/IControlView.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/profiles/ProfileDlgRowObserver.h"
#include "preflightui/source/profiles/ProfileDlgRuleNodeID.h"
#include "preflightui/source/profiles/RulesTreeRow.h"

class ProfileDlgRuleNodeObserver : public ProfileDlgRowObserver {
 public:
  explicit ProfileDlgRuleNodeObserver(IZmUnknown* boss) : ProfileDlgRowObserver(boss, kProfileDlgRuleCheckBoxWID) {}

  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* data) override {
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    InterfacePtr<ITriStateControlData> box(RulesTreeRow::FindWidget(this, kProfileDlgRuleCheckBoxWID),
                                           IID_ITRISTATECONTROLDATA);
    const NodeID node = RulesTreeRow::GetNode(this);
    const ProfileDlgRuleNodeID* rule = ProfileDlgRuleNodeID::FromNode(node);
    if (!dlg || !box || !rule) return;
    if (protocol == IID_IPROFILEDLGUTILS) {
      if ((change == kProfileDlgCategoryRulesOnMsg || change == kProfileDlgCategoryRulesOffMsg) && data)
        FollowCategory(change == kProfileDlgCategoryRulesOnMsg, *static_cast<const ZmString*>(data), node, box.get());
      return;
    }
    if (protocol != IID_ITRISTATECONTROLDATA) return;
    InterfacePtr<IControlView> clicked(subject, IID_ICONTROLVIEW);
    ZmAssert(clicked && clicked->GetWidgetID() == kProfileDlgRuleCheckBoxWID,
             "iRuleCBView->GetWidgetID () == kProfileDlgRuleCheckBoxWID");
    if (dlg->SelectedIsDefaultProfile()) {
      box->SetState(box->IsSelected() ? ITriStateControlData::kUnselected : ITriStateControlData::kSelected, true,
                    false);
      WideString none;
      dlg->BroadcastChange(kProfileDlgEditBasicProfileMsg, &none);
      return;
    }
    InterfacePtr<IPreflightRuleInfo> info(dlg->QueryRuleInfo(rule->GetRuleID()));
    ZmAssert(info != nullptr, "iRuleInfo");
    if (box->IsSelected()) {
      if (info) info->SetRuleState(kPreflightRuleOn);
    } else if (box->IsDeselected()) {
      if (info) info->SetRuleState(kPreflightRuleOff);
    } else {
      ZmAssertFail("ProfileDlgRuleNodeObserver::Update, Unexpected checkbox state.");
      return;
    }
    PreflightRuleID ruleID = rule->GetRuleID();
    dlg->BroadcastChange(kProfileDlgRuleStateChangedMsg, &ruleID);
  }

 private:
  // A whole category switched: the box of a rule of that category follows,
  // with notification, so that the rule follows it.
  void FollowCategory(bool on, const ZmString& category, const NodeID& node, ITriStateControlData* box) const {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter = RulesTreeRow::QueryAdapter(this);
    ZmAssert(adapter != nullptr, "iRulesTVAdapter");
    if (!adapter) return;
    const NodeID parentNode = adapter->GetParentNode(node);
    const ProfileDlgRuleNodeID* parent = ProfileDlgRuleNodeID::FromNode(parentNode);
    if (!parent || parent->GetCategory() != category) return;
    box->SetState(on ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, true, true);
  }
};

CREATE_ZMINTERFACE(ProfileDlgRuleNodeObserver, kProfileDlgRuleNodeObserverImpl);
