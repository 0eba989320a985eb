/*
 * Carries out New and Delete in the profiles dialog. Each button has its own observer of this
 * class, which listens to the button and to the profile list, and the widget ID decides which
 * action a press runs. Both actions change the working set first, then rebuild the list from it,
 * then broadcast that the list changed, which makes the dialog dirty.
 */
#include "preflightui/source/profiles/ProfileDlgProfileButtonObserver.h"

#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/CAlert.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"

CREATE_ZMINTERFACE(ProfileDlgProfileButtonObserver, kProfileDlgProfileButtonObserverImpl)

namespace {
InterfacePtr<IControlView> ProfileList(const IProfileDlgUtils* dlg) {
  return InterfacePtr<IControlView>(
      static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(dlg, kProfileDlgProfileListWID, IID_ICONTROLVIEW)));
}
}  // namespace

void ProfileDlgProfileButtonObserver::AttachToList(bool attach) {
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  // The list lies outside the button, so it is reached through the dialog's panel. Outside a
  // profiles dialog nothing is attached.
  InterfacePtr<IPanelControlData> panel(dlg, IID_IPANELCONTROLDATA);
  if (dlg && panel)
    dlg->AttachDetachWidget(panel.get(), this, kProfileDlgProfileListWID, IID_ISTRINGLISTCONTROLDATA, attach);
}

void ProfileDlgProfileButtonObserver::AutoAttach() {
  AttachTo(this, IID_IBOOLEANCONTROLDATA);
  AttachToList(true);
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  // Sets the first state of the Delete button, since the list need not send a message when the
  // dialog opens.
  if (dlg) UpdateDeleteButton(dlg.get());
}

void ProfileDlgProfileButtonObserver::AutoDetach() {
  AttachToList(false);
  DetachFrom(this, IID_IBOOLEANCONTROLDATA);
}

void ProfileDlgProfileButtonObserver::Update(ChangeID theChange, ISubject*, ProtocolID protocol, void*) {
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  InterfacePtr<IControlView> button(this, IID_ICONTROLVIEW);
  if (!dlg || !button) return;
  if (protocol == IID_ISTRINGLISTCONTROLDATA) {
    // Runs on each message from the list, whatever the change, because the state is worked out
    // afresh from the selection.
    UpdateDeleteButton(dlg.get());
  } else if (protocol == IID_IBOOLEANCONTROLDATA && theChange == kButtonPressedMessage) {
    InterfacePtr<IPreflightDlgProfileManager> manager(dlg->QueryDlgProfileManager());
    InterfacePtr<IControlView> list = ProfileList(dlg.get());
    if (!manager || !list) return;
    ZmString name;
    int32 index = -1;
    dlg->GetSelectedProfileName(name, &index);
    if (button->GetWidgetID() == kProfileDlgNewButtonWID)
      NewProfile(dlg.get(), manager.get(), list.get(), index);
    else if (button->GetWidgetID() == kProfileDlgDeleteButtonWID)
      DeleteProfile(dlg.get(), manager.get(), list.get(), index);
  }
}

void ProfileDlgProfileButtonObserver::NewProfile(IProfileDlgUtils* dlg, IPreflightDlgProfileManager* manager,
                                                 IControlView* list, int32 index) {
  // The edits made so far stay with the selected profile, and go into its copy.
  InterfacePtr<IPreflightProfile> edit(dlg->QueryEditProfile());
  if (index >= 0 && edit && manager->IsSelectedModified()) manager->SetProfileContent(index, edit.get());
  // Must follow the step above, or the copy would lack the unsaved edits. Without a selection no
  // copy is made, and the list is rebuilt with an empty name to select.
  InterfacePtr<IPreflightProfile> copy(index >= 0 ? manager->DuplicateProfile(index, nullptr) : nullptr);
  WideString none;
  dlg->BuildProfileList(list, copy ? copy->GetName() : ZmString(), false);
  dlg->BroadcastChange(kProfileDlgProfileListChangedMsg, &none);
  if (copy) dlg->SelectProfileNameText();
}

void ProfileDlgProfileButtonObserver::DeleteProfile(IProfileDlgUtils* dlg, IPreflightDlgProfileManager* manager,
                                                    IControlView* list, int32 index) {
  ZmAssert(index >= 0, "profileIndex >= 0");
  if (index < 0 || dlg->SelectedIsDefaultProfile()) return;
  // Holding Alt deletes without asking. Otherwise any answer but 1, the OK button, leaves the
  // profile in place.
  if ((EventUtils::GetCurrentModifiers() & kAltModifier) == 0) {
    const int16 answer = CAlert::ModalAlert(ZmString("kDeletingProfileConfirmation"), ZmString("OK"),
                                            ZmString("Cancel"), ZmString(), 1, 2, CAlert::kWarningIcon);
    if (answer != 1) return;
  }
  manager->DeleteProfile(index);
  ZmString before;
  // The list has not been rebuilt yet, and the entry above the deleted one keeps its place: after
  // deleting 3, the entry at 2 is selected.
  dlg->GetListProfileName(index - 1, before);
  // Deleting index 0 gives -1 here. The first test keeps that from matching an embedded index of
  // -1.
  dlg->BuildProfileList(list, before, index - 1 >= 0 && index - 1 == manager->GetEmbeddedProfileIndex());
  WideString none;
  dlg->BroadcastChange(kProfileDlgProfileListChangedMsg, &none);
}

void ProfileDlgProfileButtonObserver::UpdateDeleteButton(IProfileDlgUtils* dlg) {
  InterfacePtr<IControlView> button(this, IID_ICONTROLVIEW);
  // The New button has the same observer, and its state is left alone here.
  if (!button || button->GetWidgetID() != kProfileDlgDeleteButtonWID) return;
  // Read from the list itself: the dialog may not have followed the
  // selection yet when the list tells this observer.
  ZmString name;
  const bool embedded = dlg->GetSelectedProfileName(name);
  // An embedded profile can be deleted even when it bears the built-in profile's name, so the name
  // only matters for the others.
  button->Enable(embedded || !dlg->IsDefaultProfileName(name));
  button->Invalidate();
}
