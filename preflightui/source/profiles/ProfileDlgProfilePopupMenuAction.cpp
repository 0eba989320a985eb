#include "preflightui/source/profiles/ProfileDlgProfilePopupMenuAction.h"

#include "host/core/IObjectModel.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/ui/IControlView.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/action/ActionStateList.h"
#include "host/ui/dialog/FileDialogSpec.h"
#include "host/ui/dialog/IOpenFileDialog.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

CREATE_ZMINTERFACE(ProfileDlgProfilePopupMenuAction, kProfileDlgProfilePopupMenuActionImpl)

namespace {
IDocument* FrontDocument() {
  Utils<ILayoutUIUtils> layout;
  return layout ? layout->GetFrontDocument() : nullptr;
}

InterfacePtr<IControlView> ProfileList(const IProfileDlgUtils* dlg) {
  return InterfacePtr<IControlView>(
      static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(dlg, kProfileDlgProfileListWID, IID_ICONTROLVIEW)));
}

// The stored profiles are as the working set says: the dialog is clean.
void TellSaved(IProfileDlgUtils* dlg) {
  WideString none;
  dlg->BroadcastChange(kProfileDlgProfilesSavedMsg, &none);
}
}  // namespace

void ProfileDlgProfilePopupMenuAction::UpdateActionStates(IActiveContext*, ActionStateList* list, IZmUnknown* widget) {
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(widget);
  if (!list || !dlg) return;
  ZmString name;
  const bool embeddedSelected = dlg->GetSelectedProfileName(name);
  const bool basic = !embeddedSelected && dlg->IsDefaultProfileName(name);
  for (int32 i = 0; i < list->Length(); ++i) {
    switch (list->GetNthAction(i)) {
      case kProfileDlgEmbedProfileActionID: {
        const bool document = FrontDocument() != nullptr;
        list->SetNthActionName(i, ZmString(document && embeddedSelected ? "kUnembedProfile" : "kEmbedProfile"));
        list->SetNthActionState(i, document && !basic ? kEnabledAction : kDisabled_Unselected);
        break;
      }
      case kProfileDlgSaveProfileActionID:
        list->SetNthActionState(i, basic ? kDisabled_Unselected : kEnabledAction);
        break;
      case kProfileDlgLoadProfileActionID:
        list->SetNthActionState(i, kEnabledAction);
        break;
      default:
        break;
    }
  }
}

void ProfileDlgProfilePopupMenuAction::DoAction(IActiveContext*, ActionID action, IZmUnknown* widget) {
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(widget);
  if (!dlg) return;
  if (action == kProfileDlgLoadProfileActionID)
    Load(dlg.get());
  else if (action == kProfileDlgEmbedProfileActionID)
    EmbedOrUnembed(dlg.get());
  else if (action == kProfileDlgSaveProfileActionID)
    Export(dlg.get());
}

void ProfileDlgProfilePopupMenuAction::Load(IProfileDlgUtils* dlg) {
  if (!dlg->ConfirmSaveUnsavedChanges()) return;
  // A commit that failed has told the user; the edits stay unsaved.
  if (dlg->SaveProfiles() != kSuccess) return;
  InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
  SysFileList files;
  const FileDialogFilter filter{ZmString::Translated(WideString("kPreflightProfileLIXFormat")),
                                WideString("*.lyprofile")};
  const ZmString title("kPreflightProfileLoadTitle");
  if (dialog && dialog->DoDialog(nullptr, files, false, &title, &filter) && !files.empty()) {
    // A file that cannot be read yields nothing (the user is told why).
    InterfacePtr<IPreflightProfile> imported(dlg->ImportProfile(files.front()));
    InterfacePtr<IPreflightDlgProfileManager> manager(dlg->QueryDlgProfileManager());
    InterfacePtr<IControlView> list = ProfileList(dlg);
    if (imported && manager && list) {
      manager->AddOrUpdateProfile(::GetUIDRef(imported.get()));
      dlg->BuildProfileList(list.get(), imported->GetName(), false);
    }
  }
  TellSaved(dlg);
}

void ProfileDlgProfilePopupMenuAction::EmbedOrUnembed(IProfileDlgUtils* dlg) {
  if (!dlg->ConfirmSaveUnsavedChanges()) return;
  ZmString name;
  const bool unembed = dlg->GetSelectedProfileName(name);
  IDocument* document = FrontDocument();
  Utils<IPrivatePreflightUIUtils> utils;
  InterfacePtr<IPreflightDlgProfileManager> manager(dlg->QueryDlgProfileManager());
  if (!document || !utils || !manager) return;
  if (dlg->SaveProfiles() != kSuccess) return;

  IDataBase* documentDB = document->GetDocWorkSpace().GetDataBase();
  InterfacePtr<IPreflightProfileList> documentProfiles(PreflightUIDocumentUtils::QueryProfileList(documentDB));
  InterfacePtr<IPreflightProfileList> application(PreflightUIDocumentUtils::QueryProfileList(nullptr));
  if (!documentProfiles || !application) return;
  UIDRef documentRef(documentDB, kInvalidUID);
  UIDRef applicationRef;
  if (!unembed) {
    InterfacePtr<IPreflightProfile> profile(PreflightUIDocumentUtils::QueryApplicationProfile(name));
    if (!profile || utils->EmbedProfileInDocument(documentProfiles.get(), profile.get()) != kSuccess) return;
    if (documentProfiles->GetProfileCount() > 0)
      documentRef = UIDRef(documentDB, documentProfiles->GetNthProfileUID(0));
  } else {
    const int32 before = application->GetProfileCount();
    InterfacePtr<IPreflightProfile> embedded(
        documentProfiles->GetProfileCount() > 0 ? documentProfiles->QueryNthProfile(0) : nullptr);
    if (utils->UnembedProfileFromDocument(documentProfiles.get(), embedded.get()) != kSuccess) return;
    if (application->GetProfileCount() > before) {
      InterfacePtr<IPreflightProfile> kept(PreflightUIDocumentUtils::QueryApplicationProfile(name));
      if (kept) applicationRef = ::GetUIDRef(kept.get());
    }
  }
  manager->AddOrUpdateProfile(documentRef);
  if (applicationRef.GetDataBase()) manager->AddOrUpdateProfile(applicationRef);
  if (InterfacePtr<IControlView> list = ProfileList(dlg); list) dlg->BuildProfileList(list.get(), name, !unembed);
  TellSaved(dlg);
}

void ProfileDlgProfilePopupMenuAction::Export(IProfileDlgUtils* dlg) {
  if (!dlg->ConfirmSaveUnsavedChanges()) return;
  if (dlg->SaveProfiles() != kSuccess) return;
  ZmString name;
  const bool embedded = dlg->GetSelectedProfileName(name);
  InterfacePtr<IPreflightDlgProfileManager> manager(dlg->QueryDlgProfileManager());
  InterfacePtr<IPreflightProfile> selected(!manager   ? nullptr
                                           : embedded ? manager->QueryEmbeddedProfileByName(name)
                                                      : manager->QueryProfileByName(name, true));
  if (selected) dlg->ExportProfile(selected.get());
  TellSaved(dlg);
}
