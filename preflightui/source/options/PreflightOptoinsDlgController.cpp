/*
 * Fills the preflight options dialog from the stored options and writes the result back on OK.
 * InitializeDialogFields copies the options of the context's document, or the application's
 * without one, into the dialog's own options and shows them. ApplyDialogFields takes the values
 * from that object, not from the controls. With a document, the values are split: policy, working
 * profile and the embed switch belong to the application, the layer choice and the two check
 * switches to the document, and a command is run only for a side that changed.
 */
#include "preflightui/source/options/PreflightOptoinsDlgController.h"

#include "host/core/DebugAssert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/IObjectModel.h"
#include "host/core/Utils.h"
#include "host/doc/IActiveContext.h"
#include "host/doc/IDocument.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/dialog/IDialogLayoutUtils.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/options/IPreflightOptionsDlgUtils.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

CREATE_ZMINTERFACE(PreflightOptoinsDlgController, kPreflightOptoinsDlgControllerImpl)

using namespace PreflightUIDocumentUtils;

namespace {
// A free-standing copy of |source| (a new reference), null without an engine.
IPreflightOptions* CopyOfOptions(const IPreflightOptions* source) {
  auto* copy = CreateObject2<IPreflightOptions>(kPreflightOptionsBoss);
  // A null source still gives an object, only without copied values, so callers must test the
  // source themselves.
  if (copy && source) copy->CopyOptions(source);
  return copy;
}

bool SameName(const ZmString& a, const ZmString& b) { return WideString(a) == WideString(b); }
}  // namespace

PreflightOptoinsDlgController::PreflightOptoinsDlgController(IZmUnknown* boss) : CDialogController(boss) {}
PreflightOptoinsDlgController::~PreflightOptoinsDlgController() = default;

// Null, from a missing context or one without a document, means in both methods below that the
// application's options are the target.
IDataBase* PreflightOptoinsDlgController::TargetDocument(IActiveContext* context) {
  IDocument* document = context ? context->GetContextDocument() : nullptr;
  return document ? ::GetDataBase(document) : nullptr;
}

IPreflightOptions* PreflightOptoinsDlgController::QueryDialogOptions() const {
  return static_cast<IPreflightOptions*>(GetBoss()->QueryInterface(IID_IPREFLIGHTOPTIONS));
}

void PreflightOptoinsDlgController::InitializeDialogFields(IActiveContext* context) {
  // Read right to left, the dialog is mirrored before it is filled.
  if (Utils<IDialogLayoutUtils> layout; layout && GetPanel() && layout->NeedsLayoutAdjustment(GetPanel()))
    layout->AdjustLayout(GetPanel());

  InterfacePtr<IPreflightOptions> dialogOptions(QueryDialogOptions());
  InterfacePtr<IPreflightOptionsDlgUtils> utils(GetBoss(), IID_IPREFLIGHTOPTIONSDLGUTILS);
  if (!dialogOptions || !utils) {
    ZmAssertFail("Couldn't get an interface I needed. Safe to continue but UI won't be set up properly.");
    return;
  }
  IDataBase* document = TargetDocument(context);
  // A null database yields the application's options here, so the same copy serves both cases.
  InterfacePtr<IPreflightOptions> stored(QueryOptions(document));
  if (stored) dialogOptions->CopyOptions(stored.get());

  // The setters are called with notification off throughout, because the options already hold
  // these values and the observer need not write them back.
  utils->SetDocumentChoiceUI(dialogOptions->GetLayerChoice(), false);
  utils->SetCheckBoxUI(dialogOptions->GetIncludePasteboard(), kPreflightOptPasteboardWID, false);
  utils->SetCheckBoxUI(dialogOptions->GetIncludeNonPrinting(), kPreflightOptNonPrintingWID, false);
  // The list must be filled before SelectProfile below, which searches it by text. Names are shown
  // without a suffix.
  utils->BuildProfileList(false);

  if (document) {
    // The policy, the working profile and the application switch are the
    // application's, whichever document is in front.
    InterfacePtr<IPreflightOptions> application(QueryOptions(nullptr));
    // If the application's options cannot be had, the values copied from the document stay.
    if (application) {
      dialogOptions->SetEmbeddedProfilePolicy(application->GetEmbeddedProfilePolicy());
      dialogOptions->SetProfileName(application->GetProfileName());
      dialogOptions->SetEmbedWorkingProfileInNewDocuments(application->GetEmbedWorkingProfileInNewDocuments());
    }
  }
  // Read only after the application's values have replaced the document's, so the controls show
  // the merged state.
  utils->SetAppSwitchUI(dialogOptions->GetEmbedWorkingProfileInNewDocuments(), false);
  utils->SetPolicyUI(dialogOptions->GetEmbeddedProfilePolicy(), false);

  // A working profile that is no longer stored is shown as the built-in one.
  InterfacePtr<IPreflightProfileList> profiles(QueryProfileList(nullptr));
  // The replacement goes into the dialog's options as well as the display. An OK without further
  // changes therefore stores the built-in name, since it differs from the application's missing
  // one.
  if (!profiles || profiles->GetProfileIndex(WideString(dialogOptions->GetProfileName())) < 0)
    dialogOptions->SetProfileName(ZmString::Key(WideString("kDefaultProfileName")));
  utils->SelectProfile(dialogOptions->GetProfileName(), false);

  // The scope controls keep what the view shows; they can be used (and look
  // usable) only for a document.
  for (WidgetID scope : {kPreflightOptScopeGroupWID, kPreflightOptScopeAllPagesWID, kPreflightOptScopePageRangeWID,
                         kPreflightOptScopePageRangeEditWID})
    EnableWidget(scope, document != nullptr);
}

void PreflightOptoinsDlgController::ApplyDialogFields(IActiveContext* context, WidgetID) {
  InterfacePtr<IPreflightOptions> dialogOptions(QueryDialogOptions());
  if (!dialogOptions) return;
  // Only a failure of this OK stops it: an error code left over from
  // something done before the dialog must not drop the document's values.
  ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
  IDataBase* document = TargetDocument(context);
  InterfacePtr<IPreflightOptions> documentCurrent(QueryOptions(document));
  // Works on a copy, so the document's own profile values can be put back below without altering
  // the dialog's options.
  InterfacePtr<IPreflightOptions> documentCopy(CopyOfOptions(dialogOptions.get()));
  if (!documentCopy) return;

  // Without a document, the dialog's values all belong to the application and are set in one
  // command, without a comparison first.
  if (!document) {
    const ErrorCode result = PreflightCmdUtils::SetApplicationOptions(documentCopy.get());
    ZmAssert(result == kSuccess && ErrorUtils::ZmGetGlobalErrorCode() == kSuccess,
             "ErrorUtils::ZmGetGlobalErrorCode () == kSuccess");
    return;
  }

  InterfacePtr<IPreflightOptions> applicationCurrent(QueryOptions(nullptr));
  InterfacePtr<IPreflightOptions> applicationCopy(CopyOfOptions(applicationCurrent.get()));
  // Starts from the application's current options and replaces just the three values it shares
  // with the dialog. Its own layer choice and check switches stay, since those in the dialog came
  // from the document.
  if (applicationCurrent && applicationCopy &&
      (dialogOptions->GetEmbeddedProfilePolicy() != applicationCurrent->GetEmbeddedProfilePolicy() ||
       dialogOptions->GetEmbedWorkingProfileInNewDocuments() !=
           applicationCurrent->GetEmbedWorkingProfileInNewDocuments() ||
       !SameName(dialogOptions->GetProfileName(), applicationCurrent->GetProfileName()))) {
    applicationCopy->SetEmbeddedProfilePolicy(dialogOptions->GetEmbeddedProfilePolicy());
    applicationCopy->SetEmbedWorkingProfileInNewDocuments(dialogOptions->GetEmbedWorkingProfileInNewDocuments());
    applicationCopy->SetProfileName(dialogOptions->GetProfileName());
    const ErrorCode result = PreflightCmdUtils::SetApplicationOptions(applicationCopy.get());
    ZmAssert(result == kSuccess && ErrorUtils::ZmGetGlobalErrorCode() == kSuccess,
             "ErrorUtils::ZmGetGlobalErrorCode () == kSuccess");
  }
  // The document keeps the profile it is checked with; only its own values
  // come from the dialog.
  if (documentCurrent) {
    // Example: the working profile is changed from "A" to "B" while the document uses "C". The
    // application gets "B", the copy goes back to "C", and with nothing else changed the
    // comparison below runs no command for the document.
    documentCopy->SetProfileName(documentCurrent->GetProfileName());
    documentCopy->SetEmbeddedProfilePolicy(documentCurrent->GetEmbeddedProfilePolicy());
    documentCopy->SetEmbedWorkingProfileInNewDocuments(documentCurrent->GetEmbedWorkingProfileInNewDocuments());
  }
  // A failed application command leaves the document untouched. This test relies on the error code
  // having been reset at the start.
  if (ErrorUtils::ZmGetGlobalErrorCode() != kSuccess) return;

  // Without the document's current options there is nothing to compare with, and no command is
  // run.
  if (documentCurrent && (documentCopy->GetIncludePasteboard() != documentCurrent->GetIncludePasteboard() ||
                          documentCopy->GetIncludeNonPrinting() != documentCurrent->GetIncludeNonPrinting() ||
                          documentCopy->GetLayerChoice() != documentCurrent->GetLayerChoice())) {
    const ErrorCode result = PreflightCmdUtils::SetDocumentOptions(document, documentCopy.get());
    ZmAssert(result == kSuccess && ErrorUtils::ZmGetGlobalErrorCode() == kSuccess,
             "ErrorUtils::ZmGetGlobalErrorCode () == kSuccess");
  }
}
