/*
 * Runs the profiles dialog's flows around an edit copy: the user works on the edit profile and its
 * rule list, while the profile manager holds the working set behind the list box. SelectProfile
 * writes a modified edit copy back into the working set and then loads the next profile.
 * Broadcasts about edits mark the dialog dirty, and SaveProfiles writes the last edit copy back
 * before it commits the working set. Row n of the list box stands for profile n of the manager, so
 * the list has to be rebuilt when profiles are added or reordered.
 */
#include "preflightui/source/profiles/ProfileDlgUtils.h"

#include <vector>

#include "host/core/DebugAssert.h"
#include "host/core/IDataBase.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IObjectData.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/CAlert.h"
#include "host/ui/dialog/FileDialogSpec.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogDataBase.h"
#include "host/ui/dialog/IDialogMgr.h"
#include "host/ui/dialog/ISaveFileDialog.h"
#include "host/ui/tree/IListBoxController.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/ProfileDlgCommit.h"
#include "preflightui/source/profiles/ProfileDlgRuleNodeID.h"

CREATE_ZMINTERFACE(ProfileDlgUtils, kProfileDlgUtilsImpl)

namespace {
// The text of |key| with "^1" filled by |parameter|.
ZmString Message(const char* key, const WideString& parameter) {
  // The key is translated before the parameter goes in, because "^1" stands in the translated text
  // and not in the key.
  ZmString message(key);
  message.Translate();
  message.ReplaceStringParameters(parameter);
  return message;
}

// Asks the user a question with OK (the default) and Cancel; true for OK.
bool AskOKCancel(const ZmString& message) {
  // Buttons count from 1 in argument order, so 1 is OK. Another return value counts as a refusal.
  return CAlert::ModalAlert(message, ZmString("OK"), ZmString("Cancel"), ZmString(), 1, 2, CAlert::kWarningIcon) == 1;
}

// The profile interchange files, as the file dialogs offer them.
constexpr const char* kProfileFilePattern = "*.lyprofile";
}  // namespace

ProfileDlgUtils::ProfileDlgUtils(IZmUnknown* boss) : CZmUnknown<IProfileDlgUtils>(boss) {}

ProfileDlgUtils::~ProfileDlgUtils() = default;

// The reference QueryInterface returns passes to the caller. The code here takes it straight into
// an InterfacePtr, and the same goes for the Query methods below.
IPreflightDlgProfileManager* ProfileDlgUtils::QueryDlgProfileManager() const {
  return static_cast<IPreflightDlgProfileManager*>(QueryInterface(IID_IPREFLIGHTDLGPROFILEMANAGER));
}

IPreflightProfile* ProfileDlgUtils::QueryEditProfile() const {
  return static_cast<IPreflightProfile*>(QueryInterface(IID_IPREFLIGHTPROFILE));
}

IPreflightRuleList* ProfileDlgUtils::QueryEditRuleList() const {
  return static_cast<IPreflightRuleList*>(QueryInterface(IID_IPREFLIGHTRULELIST));
}

ISubject* ProfileDlgUtils::QuerySubject() const { return static_cast<ISubject*>(QueryInterface(IID_ISUBJECT)); }

IPreflightRuleRegistry* ProfileDlgUtils::QueryRegistry() const {
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  return engine ? engine->QueryRuleRegistry() : nullptr;
}

// Looks the rule up in the edit rule list, not in the selected profile's own list, so callers see
// and change the edit copy. Null means either that there is no edit list or that the rule isn't in
// it; the assertion covers just an index that was found but yields no rule.
IPreflightRuleInfo* ProfileDlgUtils::QueryRuleInfo(const PreflightRuleID& ruleID) const {
  InterfacePtr<IPreflightRuleList> rules(QueryEditRuleList());
  const int32 n = rules ? rules->FindRule(ruleID) : -1;
  if (n < 0) return nullptr;
  IPreflightRuleInfo* rule = rules->QueryNthRule(n);
  ZmAssert(rule != nullptr, "iRuleInfo != nil");
  return rule;
}

// ---------------------------------------------------------------------------
// The profile list and the name fields.

bool ProfileDlgUtils::GetSelectedProfileName(ZmString& name, int32* index) {
  // Both results are reset first, so the early return below leaves an empty name and index -1.
  name = ZmString();
  if (index) *index = -1;
  InterfacePtr<IListBoxController> list(static_cast<IListBoxController*>(
      WidgetUtils::QueryNestedWidget(this, kProfileDlgProfileListWID, IID_ILISTBOXCONTROLLER)));
  if (!list) {
    ZmAssertFail("ProfileDlgUtils::GetSelectedProfileName: no profile list.");
    return false;
  }
  int32 selected = list->GetSelected();
  // With nothing selected the first row is taken and, if it exists, selected. The last argument is
  // false here, where BuildProfileList passes true to have the selection announced. On an empty
  // list the index still comes out as 0 and GetListProfileName leaves the name empty.
  if (selected < 0) {
    selected = 0;
    InterfacePtr<IStringListControlData> items(list, IID_ISTRINGLISTCONTROLDATA);
    if (items && items->Length() > 0) list->Select(0, true, false);
  }
  GetListProfileName(selected, name);
  if (index) *index = selected;
  // The row number can be compared with the manager's index because BuildProfileList adds the rows
  // in the manager's order.
  InterfacePtr<IPreflightDlgProfileManager> manager(QueryDlgProfileManager());
  return manager && selected == manager->GetEmbeddedProfileIndex();
}

// A missing list, a negative n or one past the last row gives an empty name, so callers need no
// range check of their own.
void ProfileDlgUtils::GetListProfileName(int32 n, ZmString& name) const {
  name = ZmString();
  InterfacePtr<IStringListControlData> items(static_cast<IStringListControlData*>(
      WidgetUtils::QueryNestedWidget(this, kProfileDlgProfileListWID, IID_ISTRINGLISTCONTROLDATA)));
  if (items && n >= 0 && n < items->Length()) name = items->GetString(n);
}

void ProfileDlgUtils::SelectProfileNameText() {
  InterfacePtr<IEventHandler> nameBox(
      static_cast<IEventHandler*>(WidgetUtils::QueryNestedWidget(this, kProfileDlgNameWidgetID, IID_IEVENTHANDLER)));
  if (!nameBox) {
    ZmAssertFail("iProfileNameView != nil");
    return;
  }
  // The box selects all its text when it takes the focus, so a box that has
  // it already gives it up first.
  if (EventUtils::HasKeyFocus(nameBox.get()) && !EventUtils::SetKeyFocus(nullptr)) return;
  const bool targetSet = EventUtils::SetKeyFocus(nameBox.get());
  ZmAssert(targetSet, "targetSet");
}

// Refills the list from the manager and selects the profile called nameToSelect. An embedded
// profile and one of the application's may share a name, so selectEmbedded says which of the two
// is meant.
void ProfileDlgUtils::BuildProfileList(IControlView* listWidget, const ZmString& nameToSelect, bool selectEmbedded) {
  InterfacePtr<IListBoxController> list(listWidget, IID_ILISTBOXCONTROLLER);
  InterfacePtr<IStringListControlData> items(listWidget, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IPreflightDlgProfileManager> manager(QueryDlgProfileManager());
  if (!list || !items || !manager) {
    ZmAssertFail("ProfileDlgUtils::BuildProfileList: no profile list.");
    return;
  }
  list->BeginUpdate();
  items->Clear(false, false);
  int32 chosen = -1;
  const int32 embeddedCount = manager->GetEmbeddedProfileCount();
  for (int32 i = 0; i < manager->GetProfileCount(); ++i) {
    InterfacePtr<IPreflightProfile> profile(manager->QueryNthProfile(i));
    // A profile that can't be had still gets a row, with an empty name. Leaving it out would shift
    // the later rows away from their manager indexes.
    const ZmString name = profile ? profile->GetName() : ZmString();
    items->AddString(name, IStringListControlData::kEnd, false, false);
    // Embedded profiles take the indexes below embeddedCount, and the first match wins. With
    // embeddedCount 1, profiles "A" and "A", and selectEmbedded false, row 0 fails since 0 < 1 is
    // true, and row 1 matches, so chosen is 1.
    if (chosen < 0 && name == nameToSelect && (i < embeddedCount) == selectEmbedded) chosen = i;
  }
  list->EndUpdate();
  listWidget->Invalidate();
  // A name that isn't found falls back to the first row. An empty list has no row to select and
  // ends at the next line.
  if (chosen < 0) chosen = 0;
  if (items->Length() == 0) return;
  list->ScrollItemIntoView(chosen);
  list->SetAnchorItem(chosen);
  // Quietly first, so that selecting the item announces it even when the
  // refilled list kept it selected.
  list->DeselectAll(false, false);
  list->Select(chosen, true, true);
}

// The profile must not be null; SelectProfile returns before this call when it is. It has to be
// the manager's own profile rather than the edit copy, because the embedded test below compares
// pointers.
void ProfileDlgUtils::UpdateNameFields(const IPreflightProfile* profile) {
  const ZmString name = profile->GetName();
  InterfacePtr<IControlView> nameBox(
      static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(this, kProfileDlgNameWidgetID, IID_ICONTROLVIEW)));
  if (nameBox) {
    if (InterfacePtr<ITextControlData> text(nameBox, IID_ITEXTCONTROLDATA); text) text->SetString(name, true, false);
    // The default profile can't be renamed, so its name box is disabled.
    nameBox->Enable(!IsDefaultProfileName(name));
    // What the name validation compares a typed name with.
    if (InterfacePtr<IStringData> loaded(nameBox, IID_ISTRINGDATA); loaded) loaded->Set(name);
  }
  InterfacePtr<IPreflightDlgProfileManager> manager(QueryDlgProfileManager());
  InterfacePtr<IPreflightProfile> embedded(manager ? manager->QueryEmbeddedProfileByName(name) : nullptr);
  // Finding an embedded profile of that name isn't enough, as an application profile may have the
  // same name. It has to be the same object.
  const bool isEmbedded = embedded && embedded.get() == profile;
  if (nameBox)
    if (InterfacePtr<IBoolData> flag(nameBox, IID_IBOOLDATA); flag) flag->Set(isEmbedded);
  InterfacePtr<ITextControlData> label(static_cast<ITextControlData*>(
      WidgetUtils::QueryNestedWidget(this, kProfileDlgEmbeddedSelectedLabelWID, IID_ITEXTCONTROLDATA)));
  // The label is set to an empty text for other profiles, which clears what an embedded one left
  // there.
  if (label) label->SetString(isEmbedded ? ZmString("kEmbeddedSelectedLabel") : ZmString(), true, false);
}

// ---------------------------------------------------------------------------
// The edit profile.

void ProfileDlgUtils::SelectProfile(IPreflightProfile* profile, bool rebuildTree) {
  InterfacePtr<IPreflightDlgProfileManager> manager(QueryDlgProfileManager());
  if (!manager) return;
  InterfacePtr<IPreflightProfile> shown(manager->QuerySelectedProfile());
  // Changes to the profile shown so far live in the edit profile until they are written back. That
  // has to happen before the selection moves on, because LoadEditProfile overwrites the edit
  // profile and the changes would be lost.
  if (shown && manager->IsSelectedModified()) {
    const int32 index = manager->GetProfileIndex(shown.get());
    ZmAssert(index >= 0 && index < manager->GetProfileCount(),
             "index >= 0 && index < iDlgProfileMgr->GetProfileCount ()");
    InterfacePtr<IPreflightProfile> edit(QueryEditProfile());
    // A profile that is no longer in the working set has a negative index, and its changes are not
    // written back.
    if (index >= 0 && edit) manager->SetProfileContent(index, edit.get());
  }
  manager->SetSelectedProfile(profile);
  // Null just clears the selection: the edit profile, the tree and the name fields keep what they
  // show.
  if (!profile) return;
  LoadEditProfile(profile, rebuildTree);
  UpdateNameFields(profile);
}

// Fills the edit profile in two passes: first the registered rules at their defaults, then the
// state and data of the rules the profile holds laid over them. The profile itself is read and not
// changed.
void ProfileDlgUtils::LoadEditProfile(const IPreflightProfile* profile, bool rebuildTree) {
  InterfacePtr<IPreflightProfile> edit(QueryEditProfile());
  InterfacePtr<IPreflightRuleList> editRules(QueryEditRuleList());
  InterfacePtr<IPreflightRuleRegistry> registry(QueryRegistry());
  InterfacePtr<IDialogDataBase> own(this, IID_IDIALOGDATABASE);
  IDataBase* db = own ? own->GetDataBase() : nullptr;
  if (!edit || !editRules || !registry || !db) {
    ZmAssertFail("ProfileDlgUtils: the dialog has no edit profile.");
    return;
  }
  // Every registered rule, at its defaults, so that the tree always shows
  // all of them whatever the profile holds.
  editRules->ClearRules();
  std::vector<PreflightRuleID> ruleIDs;
  registry->GetRuleIDs(ruleIDs);
  // The rules are created in the dialog's own database, apart from the profile's. A rule the
  // registry can't create is left out of the edit list, and QueryRuleInfo then returns null for
  // it.
  for (const PreflightRuleID& ruleID : ruleIDs)
    if (const UID rule = registry->CreateRule(ruleID, db); rule != kInvalidUID) editRules->AddRule(UIDRef(db, rule));

  edit->SetName(profile->GetName());
  edit->SetDescription(profile->GetDescription());
  InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
  // A profile without a rule list leaves the rules at their defaults.
  for (int32 n = 0; rules && n < rules->GetRuleCount(); ++n) {
    InterfacePtr<IPreflightRuleInfo> rule(rules->QueryNthRule(n));
    InterfacePtr<IPreflightRuleInfo> editRule(rule ? QueryRuleInfo(rule->GetRuleID()) : nullptr);
    // A rule the registry doesn't know has no counterpart in the edit list and is passed over, so
    // the tree doesn't show it.
    if (!editRule) continue;
    editRule->SetRuleState(rule->GetRuleState());
    InterfacePtr<IPreflightRuleData> data(rule->QueryRuleData());
    InterfacePtr<IPreflightRuleData> editData(editRule->QueryRuleData());
    // The data is copied into the edit rule, which keeps its own data object, so edits made in the
    // dialog reach the profile through SetProfileContent.
    if (data && editData) editData->CopyData(data.get());
  }

  // The order has to be rebuilt before the tree is told, since the sorted category and rule
  // queries answer from it.
  if (rebuildTree) fOrder.Rebuild(registry.get());
  InterfacePtr<ITreeViewMgr> tree(
      static_cast<ITreeViewMgr*>(WidgetUtils::QueryNestedWidget(this, kProfileDlgRulesTreeWID, IID_ITREEVIEWMGR)));
  if (!tree) return;
  // A rebuild can change which rows there are, so the tree starts again from its root. Otherwise
  // the order is unchanged and the existing nodes just need to show new values.
  if (rebuildTree)
    tree->ChangeRoot(true);
  else
    tree->NodeChanged(tree->GetRootNode(), true);
}

// ---------------------------------------------------------------------------
// Categories and rules.

int32 ProfileDlgUtils::GetRuleCount(const ZmString& category) {
  // This count and the two index methods below go through the same fOrder, so an n below this
  // count fits GetNthRuleSorted, and GetRuleIndexSorted is its reverse. The registry passed along
  // is null when there is no preflight manager.
  InterfacePtr<IPreflightRuleRegistry> registry(QueryRegistry());
  return fOrder.GetRuleCount(registry.get(), category);
}

PreflightRuleID ProfileDlgUtils::GetNthRuleSorted(const ZmString& category, int32 n) {
  InterfacePtr<IPreflightRuleRegistry> registry(QueryRegistry());
  return fOrder.GetNthRule(registry.get(), category, n);
}

int32 ProfileDlgUtils::GetRuleIndexSorted(const ZmString& category, const PreflightRuleID& ruleID) {
  InterfacePtr<IPreflightRuleRegistry> registry(QueryRegistry());
  return fOrder.GetRuleIndex(registry.get(), category, ruleID);
}

// Derives the category's check box from the states in the edit rule list. It has to be called
// again after a rule of the category changes, since nothing here watches the rules.
void ProfileDlgUtils::UpdateCategoryCheckBox(const NodeID& categoryNode, IControlView* checkBox) {
  TreeNodePtr<ProfileDlgRuleNodeID> node(categoryNode);
  if (!node || !node->IsCategoryNode()) {
    ZmAssertFail("ruleNode->IsCategoryNode ()");
    return;
  }
  InterfacePtr<IPreflightRuleRegistry> registry(QueryRegistry());
  InterfacePtr<ITriStateControlData> box(checkBox, IID_ITRISTATECONTROLDATA);
  if (!registry || !box) return;
  std::vector<PreflightRuleID> ruleIDs;
  registry->GetCategoryRuleIDs(node->GetCategory(), ruleIDs);
  bool someOn = false;
  bool someOff = false;
  for (const PreflightRuleID& ruleID : ruleIDs) {
    InterfacePtr<IPreflightRuleInfo> rule(QueryRuleInfo(ruleID));
    // A rule missing from the edit list counts neither as on nor as off.
    if (!rule) continue;
    (rule->IsOn() ? someOn : someOff) = true;
  }
  // States on, off, on give kUnknown, the mixed mark; on, on gives kSelected. If no rule is on,
  // which includes a category without rules, the box is unselected.
  const ITriStateControlData::TriState state = someOn && someOff ? ITriStateControlData::kUnknown
                                               : someOn          ? ITriStateControlData::kSelected
                                                                 : ITriStateControlData::kUnselected;
  box->SetState(state, true, false);
}

// ---------------------------------------------------------------------------
// The default profile.

bool ProfileDlgUtils::IsDefaultProfileName(const ZmString& name) const {
  // The default profile carries the untranslated key as its name, so the comparison is with the
  // key and not with the text the user sees. Code that shows this name has to translate it first.
  return name == WideString(kDefaultProfileNameKey);
}

bool ProfileDlgUtils::SelectedIsDefaultProfile() const {
  // Without a manager or a selection the answer is false.
  InterfacePtr<IPreflightDlgProfileManager> manager(QueryDlgProfileManager());
  InterfacePtr<IPreflightProfile> selected(manager ? manager->QuerySelectedProfile() : nullptr);
  return selected && IsDefaultProfileName(selected->GetName());
}

// The default profile must be the selected one, because DuplicateBasicProfile copies whatever is
// selected.
void ProfileDlgUtils::HandleCantEditBasicProfile() {
  ZmAssert(SelectedIsDefaultProfile(), "this->SelectedIsDefaultProfile ()");
  if (AskOKCancel(Message("kCantEditBasicProfile", ZmString::Translated(WideString(kDefaultProfileNameKey)))))
    DuplicateBasicProfile();
}

void ProfileDlgUtils::DuplicateBasicProfile() {
  InterfacePtr<IPreflightDlgProfileManager> manager(QueryDlgProfileManager());
  InterfacePtr<IPreflightProfile> basic(manager ? manager->QuerySelectedProfile() : nullptr);
  InterfacePtr<IDialogMgr> dialogs(DialogMgrUtils::QueryDialogMgr());
  InterfacePtr<IDialog> dialog(
      dialogs ? dialogs->CreateNewDialog(RsrcSpec::View(kPrelumenPluginID, kProfileDlgDupBasicDlgRsrcID),
                                         IDialog::kMovableModal)
              : nullptr);
  // A missing manager ends here too, as basic is null without one. The code below uses the manager
  // unchecked on the strength of that.
  if (!dialog || !basic) {
    ZmAssertFail("ProfileDlgUtils::DuplicateBasicProfile: Couldn't open dialog.");
    return;
  }
  IControlView* panel = dialog->GetDialogPanel();
  InterfacePtr<IObjectData> handed(panel, IID_IOBJECTDATA);
  InterfacePtr<IStringData> result(panel, IID_ISTRINGDATA);
  // The dialog's panel is the channel in both directions: the manager goes in as object data and
  // the chosen name comes back as string data. The string is emptied beforehand, so that a dialog
  // closed without setting a name reads as a cancel.
  if (handed) handed->Set(manager.get());
  if (result) result->Set(WideString());
  dialog->Open();
  // Waits until the user is done with the dialog; the name can't be read before that.
  dialog->WaitForDialog();
  const WideString name = result ? result->GetString() : WideString();
  // The panel's pointer to the manager is cleared once the dialog is finished, on the cancel path
  // as well.
  if (handed) handed->Set(nullptr);
  if (name.empty()) return;
  // What the user typed is taken literally. Without kNoTranslate a name that happens to match a
  // string key could be shown as that key's translation.
  const ZmString typed(name, ZmString::kNoTranslate);
  InterfacePtr<IPreflightProfile> copy(manager->DuplicateProfile(manager->GetProfileIndex(basic.get()), &typed));
  if (!copy) return;
  InterfacePtr<IControlView> list(
      static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(this, kProfileDlgProfileListWID, IID_ICONTROLVIEW)));
  // Selects by the name the copy actually has, among the profiles that aren't embedded.
  if (list) BuildProfileList(list.get(), copy->GetName(), false);
  WideString none;
  // The empty string is a local, so observers may use the pointer just during the call. This
  // message isn't one of those that make BroadcastChange mark the dialog dirty.
  BroadcastChange(kProfileDlgProfileListChangedMsg, &none);
}

// ---------------------------------------------------------------------------
// Files.

IPreflightProfile* ProfileDlgUtils::ImportProfile(const LYFile& file) {
  // Brings the file's profile into the application's list and returns it, or returns null after
  // telling the user why, so callers need no alert of their own.
  UID imported = kInvalidUID;
  WideString why;
  const ErrorCode error = PreflightCmdUtils::ImportProfile(file, &imported, &why);
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> application(engine ? engine->QueryApplicationProfileList() : nullptr);
  // The new UID means something just in the database of the application's list. Without that list
  // the profile can't be returned, and this is reported as a failure too.
  if (error != kSuccess || !application) {
    // When the import gives no reason, the message names the file instead.
    CAlert::ErrorAlert(Message("kImportProfileFailed", why.empty() ? WideString(file.GetPath()) : why));
    return nullptr;
  }
  return application->GetProfileDataBase()->InstantiateAs<IPreflightProfile>(imported);
}

void ProfileDlgUtils::ExportProfile(IPreflightProfile* profile) {
  if (!profile) return;
  InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
  if (!dialog) return;
  dialog->AddFilter(ZmString::Translated(WideString("kPreflightProfileLIXFormat")), WideString(kProfileFilePattern));
  // Has the dialog add the filter's extension to the name the user types.
  dialog->SetOptions(FileDialogSpec::kAppendFilterExtension);
  dialog->SetTitle(ZmString::Translated(WideString("kPreflightProfileSaveAsTitle")));
  const ZmString name = profile->GetName();
  // The default profile's name is a string key and would make a poor file name, so a translated
  // name made for files is proposed instead.
  dialog->SetProposedName(
      IsDefaultProfileName(name) ? ZmString::Translated(WideString("kLYPreflighProfileDefaultFileName")) : name);
  // Cancelling the dialog ends the export without a message.
  if (!dialog->DoDialog()) return;
  const LYFile file = dialog->GetChosenFile();
  if (PreflightCmdUtils::ExportProfile(profile, file) != kSuccess)
    CAlert::ErrorAlert(Message("kExportProfileFailed", WideString(file.GetPath())));
}

// ---------------------------------------------------------------------------
// Unsaved changes and the commit.

bool ProfileDlgUtils::FocusedWidgetLetsGo() const {
  // The widget is just asked; the focus stays where it is.
  IEventHandler* focused = EventUtils::GetKeyFocus(this);
  return !focused || focused->WillingToGiveUpKeyFocus();
}

// True means the caller may go on: either nothing is unsaved or the user chose OK. Nothing is
// saved here. The focused widget is asked first, so that a text it rejects stops the flow before
// the question appears.
bool ProfileDlgUtils::ConfirmSaveUnsavedChanges() {
  if (!IsDirty()) return true;
  if (!FocusedWidgetLetsGo()) return false;
  return AskOKCancel(ZmString("kUnsavedProfileChangesWarning"));
}

// A dialog without the flag counts as unchanged.
bool ProfileDlgUtils::IsDirty() const {
  InterfacePtr<IBoolData> flag(this, IID_IPROFILEDLGDIRTYFLAG);
  return flag && flag->GetBool();
}

// Keeps two flags in step: the dialog's, which tells SaveProfiles whether there is anything to do,
// and the manager's, which tells whether the edit profile must be written back for the selected
// profile.
void ProfileDlgUtils::SetDirtyState(bool dirty) {
  if (InterfacePtr<IBoolData> flag(this, IID_IPROFILEDLGDIRTYFLAG); flag) flag->Set(dirty);
  if (InterfacePtr<IPreflightDlgProfileManager> manager(QueryDlgProfileManager()); manager)
    manager->SetSelectedModified(dirty);
}

// Returns kSuccess at once when nothing changed, kCancel when the focused widget holds on to its
// text, and otherwise what the commit returns. The kCancel and kFailure returns below show no
// alert. The dirty flag isn't cleared here; ClearDirty is a separate call.
ErrorCode ProfileDlgUtils::SaveProfiles() {
  if (!IsDirty()) return kSuccess;
  InterfacePtr<IPreflightDlgProfileManager> manager(QueryDlgProfileManager());
  if (!manager) return kFailure;
  InterfacePtr<IPreflightProfile> selected(manager->QuerySelectedProfile());
  // The commit works from the manager, so the latest edits have to be moved there first, as
  // SelectProfile does when the selection changes.
  if (selected && manager->IsSelectedModified()) {
    if (!FocusedWidgetLetsGo()) return kCancel;
    const int32 index = manager->GetProfileIndex(selected.get());
    ZmAssert(index >= 0 && index < manager->GetProfileCount(),
             "index >= 0 && index < iDlgProfileMgr->GetProfileCount ()");
    InterfacePtr<IPreflightProfile> edit(QueryEditProfile());
    if (index >= 0 && edit) manager->SetProfileContent(index, edit.get());
  }
  IDocument* front = Utils<ILayoutUIUtils>()->GetFrontDocument();
  // With no document in front the commit gets a null database.
  ProfileDlgCommit commit(manager.get(), front ? ::GetDataBase(front) : nullptr);
  const ErrorCode error = commit.Run();
  if (error != kSuccess) CAlert::ErrorAlert(Message("kSaveProfilesFailed", commit.GetFailure()));
  return error;
}

// ---------------------------------------------------------------------------
// Observers and messages.

void ProfileDlgUtils::AttachDetachWidget(IPanelControlData* panel, IObserver* observer, WidgetID widgetID,
                                         ProtocolID protocol, bool attach) {
  InterfacePtr<ISubject> subject(static_cast<ISubject*>(WidgetUtils::QueryNestedWidget(panel, widgetID, IID_ISUBJECT)));
  if (!subject) {
    ZmAssertFail("ProfileDlgObserver::AttachDetachWidget: Couldn't find widget.");
    return;
  }
  // Detaching checks first whether the observer is attached, so a second detach does nothing.
  if (attach)
    subject->AttachObserver(observer, protocol);
  else if (subject->IsAttached(observer, protocol))
    subject->DetachObserver(observer, protocol);
}

// The message goes out under IID_IPROFILEDLGUTILS, so an observer has to be attached with that
// protocol to hear it. The dialog becomes dirty even when there is no subject to notify.
void ProfileDlgUtils::BroadcastRuleStateChange(void* changedBy, bool on) {
  if (InterfacePtr<ISubject> subject(QuerySubject()); subject)
    subject->Change(on ? kProfileDlgCategoryRulesOnMsg : kProfileDlgCategoryRulesOffMsg, IID_IPROFILEDLGUTILS,
                    changedBy);
  SetDirty();
}

// Observers run before the dialog is marked dirty, so one that calls IsDirty during the message
// may still get the old answer.
void ProfileDlgUtils::BroadcastChange(ChangeID message, void* changedBy) {
  if (InterfacePtr<ISubject> subject(QuerySubject()); subject)
    subject->Change(message, IID_IPROFILEDLGUTILS, changedBy);
  // These messages report edits to the profile's content. A new message of that kind has to be
  // added here, or the change won't count as unsaved.
  if (message == kProfileDlgDescriptionChangedMsg || message == kProfileDlgRuleDataChangedMsg ||
      message == kProfileDlgRuleStateChangedMsg)
    SetDirty();
}
