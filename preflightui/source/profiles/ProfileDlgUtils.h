// The profiles dialog's shared state and flows (on the dialog's boss, beside
// the working set, the edit profile and rule list, the dirty flag and the
// subject).
#pragma once

#include "host/core/CZmUnknown.h"
#include "preflightui/source/profiles/IProfileDlgUtils.h"
#include "preflightui/source/profiles/ProfileDlgRuleOrder.h"

class IPreflightRuleRegistry;

class ProfileDlgUtils : public CZmUnknown<IProfileDlgUtils> {
public:
  explicit ProfileDlgUtils(IZmUnknown* boss);
  ~ProfileDlgUtils() override;

  bool GetSelectedProfileName(ZmString& name, int32* index = nullptr) override;
  void GetListProfileName(int32 n, ZmString& name) const override;
  void SelectProfileNameText() override;
  void BuildProfileList(IControlView* listWidget, const ZmString& nameToSelect, bool selectEmbedded) override;
  IPreflightDlgProfileManager* QueryDlgProfileManager() const override;

  int32 GetCategoryCount() const override { return fOrder.GetCategoryCount(); }
  ZmString GetNthCategorySorted(int32 n) const override { return fOrder.GetNthCategory(n); }
  int32 GetCategoryIndexSorted(const ZmString& category) const override { return fOrder.GetCategoryIndex(category); }
  int32 GetRuleCount(const ZmString& category) override;
  PreflightRuleID GetNthRuleSorted(const ZmString& category, int32 n) override;
  int32 GetRuleIndexSorted(const ZmString& category, const PreflightRuleID& ruleID) override;

  void SelectProfile(IPreflightProfile* profile, bool rebuildTree) override;
  void UpdateCategoryCheckBox(const NodeID& categoryNode, IControlView* checkBox) override;

  bool IsDefaultProfileName(const ZmString& name) const override;
  bool SelectedIsDefaultProfile() const override;
  void HandleCantEditBasicProfile() override;
  IPreflightProfile* ImportProfile(const LYFile& file) override;
  void ExportProfile(IPreflightProfile* profile) override;
  bool ConfirmSaveUnsavedChanges() override;

  bool IsDirty() const override;
  void ClearDirty() override { SetDirtyState(false); }
  void SetDirty() override { SetDirtyState(true); }
  ErrorCode SaveProfiles() override;

  IPreflightProfile* QueryEditProfile() const override;
  IPreflightRuleList* QueryEditRuleList() const override;
  IPreflightRuleInfo* QueryRuleInfo(const PreflightRuleID& ruleID) const override;
  ISubject* QuerySubject() const override;

  void AttachDetachWidget(IPanelControlData* panel, IObserver* observer, WidgetID widgetID, ProtocolID protocol,
                          bool attach) override;
  void BroadcastRuleStateChange(void* changedBy, bool on) override;
  void BroadcastChange(ChangeID message, void* changedBy) override;

private:
  void SetDirtyState(bool dirty);
  // Algorithms of SelectProfile: the edit profile and rule list from
  // |profile|, then the rules tree; the name box and the embedded label.
  void LoadEditProfile(const IPreflightProfile* profile, bool rebuildTree);
  void UpdateNameFields(const IPreflightProfile* profile);
  // Whether the widget with the keyboard focus in the dialog's window lets
  // it go (an edit box checks its text then); true when nothing has it.
  bool FocusedWidgetLetsGo() const;
  // Opens the duplicate dialog for the default profile and adds the copy
  // the user named there.
  void DuplicateBasicProfile();
  IPreflightRuleRegistry* QueryRegistry() const;

  ProfileDlgRuleOrder fOrder;
};
