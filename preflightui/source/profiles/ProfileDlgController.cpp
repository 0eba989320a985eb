/*
 * Runs the dialog from opening to closing, on a working set and a dirty flag held by two other
 * interfaces of the same boss. Opening clears the flag, fills the working set, then finds the
 * profile in use and selects it in the list. Saving happens during validation, where a failure can
 * still keep the dialog open; applying saves only if the flag is set again. Closing drops the
 * working copies and notifies the panel.
 */
#include "preflightui/source/profiles/ProfileDlgController.h"

#include "host/core/DebugAssert.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/IDialogLayoutUtils.h"
#include "host/ui/panel/IPanelMgr.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/IProfileDlgUtils.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

CREATE_ZMINTERFACE(ProfileDlgController, kProfileDlgControllerImpl)

void ProfileDlgController::InitializeDialogFields(IActiveContext*) {
  IControlView* panel = GetPanel();
  // Laid out for the user's reading direction before anything is shown.
  if (Utils<IDialogLayoutUtils> layout; layout && panel && layout->NeedsLayoutAdjustment(panel))
    layout->AdjustLayout(panel);

  InterfacePtr<IProfileDlgUtils> utils(this, IID_IPROFILEDLGUTILS);
  InterfacePtr<IPreflightDlgProfileManager> manager(this, IID_IPREFLIGHTDLGPROFILEMANAGER);
  if (!utils || !manager) {
    ZmAssertFail("ProfileDlgController::InitializeDialogFields: the dialog has no working set.");
    return;
  }
  // Validation commits whenever this flag is set, so one left over from before would make OK write
  // profiles without any edit.
  utils->ClearDirty();

  Utils<ILayoutUIUtils> layoutUI;
  IDocument* document = layoutUI ? layoutUI->GetFrontDocument() : nullptr;
  // Has to come before the lookups by name below, which search the copies made here. The document
  // may be null.
  manager->Initialize(document);
  ZmAssert(manager->GetProfileCount() > 0, "iDlgProfileMgr->GetProfileCount () > 0");
  InterfacePtr<IPreflightProfileList> application(PreflightUIDocumentUtils::QueryProfileList(nullptr));
  ZmAssert(application && application->GetProfileCount() > 0, "iProfileMgr->GetProfileCount () > 0");

  // The profile in use: the document's options, else the application's.
  IDataBase* documentDB = document ? document->GetDocWorkSpace().GetDataBase() : nullptr;
  InterfacePtr<IPreflightOptions> options(PreflightUIDocumentUtils::QueryOptions(documentDB));
  const ZmString inUse = options ? options->GetProfileName() : ZmString();
  // The embedded setting counts only with a document open; otherwise the name is looked up among
  // the application profiles.
  const bool embeddedInUse = document && options && options->GetUseEmbeddedProfile();

  InterfacePtr<IPreflightProfile> chosen;
  bool chosenIsEmbedded = false;
  if (embeddedInUse) {
    chosen.reset(manager->QueryEmbeddedProfileByName(inUse));
    if (!chosen)
      ZmAssertFail(DebugAssertions::Format(
          "ProfileDlgController::InitializeDialogFields, Expected embedded profile select but can't find this profile "
          "(%s)",
          inUse.GetUTF8String().c_str()));
    // Taken from the result, not from the option: if the embedded profile is missing, the fallback
    // below picks an application profile, and the list must not mark that one as embedded.
    chosenIsEmbedded = chosen != nullptr;
  } else {
    // Embedded copies are skipped, so one with the same name cannot be chosen in place of the
    // application profile.
    chosen.reset(manager->QueryProfileByName(inUse, true));
  }
  // Reached when the name in use matches nothing, for example when the options name a profile that
  // has since been deleted. If the default is missing too, the list is left unbuilt and nothing is
  // selected.
  if (!chosen) chosen.reset(manager->QueryProfileByName(ZmString(kDefaultProfileNameKey), true));
  if (!chosen || chosen->GetName().empty()) {
    ZmAssertFail("iProfile != nil && !iProfile->GetName ().IsNull ()");
  } else if (IControlView* list = FindWidget(kProfileDlgProfileListWID)) {
    // The list is built before the selection is made in it. It gets the embedded flag beside the
    // name, as the name alone cannot tell an embedded profile from an application profile called
    // the same.
    utils->BuildProfileList(list, chosen->GetName(), chosenIsEmbedded);
    utils->SelectProfile(chosen.get(), true);
  }

  SetTextControlData(kProfileDlgEmbeddedCaptionWID, document ? ZmString("kEmbeddedLabel") : ZmString());
  if (!document) SetTextControlData(kProfileDlgEmbeddedNameWID, ZmString());
}

WidgetID ProfileDlgController::ValidateDialogFields(IActiveContext*) {
  InterfacePtr<IProfileDlgUtils> utils(this, IID_IPROFILEDLGUTILS);
  // The invalid widget ID means the fields passed, so an unedited dialog closes without a commit.
  if (!utils || !utils->IsDirty()) return kInvalidWidgetID;
  if (utils->SaveProfiles() != kSuccess) return kProfileDlgProfileListWID;
  // Cleared only after a successful save, so that ApplyDialogFields does not write the same
  // profiles again. After a failure the flag stays set and the next OK retries.
  utils->ClearDirty();
  return kInvalidWidgetID;
}

void ProfileDlgController::ApplyDialogFields(IActiveContext*, WidgetID) {
  // The commit ran when OK was validated; what is left dirty here is only
  // what changed since (nothing, as the dialog is closing).
  InterfacePtr<IProfileDlgUtils> utils(this, IID_IPROFILEDLGUTILS);
  if (utils && utils->IsDirty()) utils->SaveProfiles();
}

void ProfileDlgController::ClosingDialog() {
  CDialogController::ClosingDialog();
  // The copies go however the dialog was closed. The stored profiles are untouched by this, since
  // the copies live in the dialog's own database.
  if (InterfacePtr<IPreflightDlgProfileManager> manager(this, IID_IPREFLIGHTDLGPROFILEMANAGER); manager)
    manager->DeleteAllProfiles();

  // The Preflight panel's profile selector follows the dialog's closing.
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  // The panel may not exist, in which case there is nobody to tell; the working set is already
  // gone by then.
  IControlView* preflightPanel = panels ? panels->GetPanelFromWidgetID(kPreflightUIPanelWID) : nullptr;
  if (!preflightPanel) return;
  InterfacePtr<ISubject> selector(static_cast<ISubject*>(
      WidgetUtils::QueryNestedWidget(preflightPanel, kPreflightUIProfileDropDownWID, IID_ISUBJECT)));
  // Sent without checking whether anything was saved, so receivers must not take it as proof of a
  // change.
  if (selector) selector->Change(kProfileDlgProfilesSavedMsg, IID_IPROFILEDLGUTILS, nullptr);
}
