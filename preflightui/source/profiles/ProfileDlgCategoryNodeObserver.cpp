// The observer of a category row of the rules tree: a click on its box
// switches every rule of the category on or off; a rule switched in the
// tree makes it show all, none or some of its rules again. The built-in
// profile cannot be edited: a click on it leaves the rules as they are and
// the dialog offers a copy.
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

class ProfileDlgCategoryNodeObserver : public ProfileDlgRowObserver {
 public:
  explicit ProfileDlgCategoryNodeObserver(IZmUnknown* boss)
      : ProfileDlgRowObserver(boss, kProfileDlgRuleCategoryCheckBoxWID) {}

  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void*) override {
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    IControlView* box = RulesTreeRow::FindWidget(this, kProfileDlgRuleCategoryCheckBoxWID);
    const NodeID node = RulesTreeRow::GetNode(this);
    if (!dlg || !box) return;
    if (protocol == IID_IPROFILEDLGUTILS) {
      if (change == kProfileDlgRuleStateChangedMsg && node) dlg->UpdateCategoryCheckBox(node, box);
      return;
    }
    if (protocol != IID_ITRISTATECONTROLDATA) return;
    InterfacePtr<IControlView> clicked(subject, IID_ICONTROLVIEW);
    ZmAssert(clicked && clicked->GetWidgetID() == kProfileDlgRuleCategoryCheckBoxWID,
             "iCategoryCBView->GetWidgetID () == kProfileDlgRuleCategoryCheckBoxWID");
    const ProfileDlgRuleNodeID* category = ProfileDlgRuleNodeID::FromNode(node);
    ZmAssert(category && category->IsCategoryNode(), "categoryNode->IsCategoryNode ()");
    if (!category || !category->IsCategoryNode()) return;
    if (dlg->SelectedIsDefaultProfile()) {
      dlg->UpdateCategoryCheckBox(node, box);
      WideString none;
      dlg->BroadcastChange(kProfileDlgEditBasicProfileMsg, &none);
      return;
    }
    InterfacePtr<ITriStateControlData> state(box, IID_ITRISTATECONTROLDATA);
    const bool on = state && state->IsSelected();
    InterfacePtr<ITreeViewHierarchyAdapter> adapter = RulesTreeRow::QueryAdapter(this);
    for (int32 i = 0; adapter && i < adapter->GetNumChildren(node); ++i) {
      const NodeID child = adapter->GetNthChild(node, i);
      const ProfileDlgRuleNodeID* rule = ProfileDlgRuleNodeID::FromNode(child);
      InterfacePtr<IPreflightRuleInfo> info(rule ? dlg->QueryRuleInfo(rule->GetRuleID()) : nullptr);
      if (info) info->SetRuleState(on ? kPreflightRuleOn : kPreflightRuleOff);
    }
    ZmString name = category->GetCategory();
    dlg->BroadcastRuleStateChange(&name, on);
  }
};

CREATE_ZMINTERFACE(ProfileDlgCategoryNodeObserver, kProfileDlgCategoryNodeObserverImpl);
