/*
 * Converts profile names between their stored and shown forms, decides which profile applies, asks
 * before an embedded profile would be lost, and finds the file for a report. AppendSuffix and
 * StripSuffix are a pair: each caller must use the same suffix key both ways, and both rely on the
 * built-in names set in the constructor. GetPanelProfileName depends on that round trip and on the
 * order of the drop-down's entries. Documents are changed through PreflightCmdUtils commands,
 * after any question to the user.
 */
#include "preflightui/source/utils/PrivatePreflightUIUtils.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/UIDRef.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightReportWriter.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/dialog/CAlert.h"
#include "host/ui/dialog/DialogIDs.h"
#include "host/ui/dialog/FileDialogSpec.h"
#include "host/ui/dialog/ISaveFileDialog.h"
#include "host/ui/panel/IPanelMgr.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

CREATE_ZMINTERFACE(PrivatePreflightUIUtils, kPrivatePreflightUIUtilsImpl)

namespace {
constexpr const char* kEmbeddedSuffixKey = "kAppendToEmbeddedProfile";
constexpr const char* kWorkingSuffixKey = "kAppendToWorkingProfile";
// This key is both the profile's stored name and the key of its translation, so stored names are
// compared untranslated.
constexpr const char* kDefaultProfileKey = "kDefaultProfileName";

using namespace PreflightUIDocumentUtils;

// Asks OK or Cancel; true for OK.
bool Confirm(ZmString message) {
  // The alert answers with the number of the button, OK being 1; every other answer counts as a
  // refusal.
  return CAlert::ModalAlert(message, ZmString("OK"), ZmString("Cancel"), ZmString(), 1, 2, CAlert::kWarningIcon) == 1;
}

// A profile's name as the user reads it (a built-in name is a key).
WideString Shown(ZmString name) {
  // The parameter is a copy, so translating it leaves the caller's stored name as it was.
  name.Translate();
  return name;
}
}  // namespace

PrivatePreflightUIUtils::PrivatePreflightUIUtils(IZmUnknown* boss)
    : CZmUnknown<IPrivatePreflightUIUtils>(boss), fBuiltInNames{WideString(kDefaultProfileKey)} {}

PrivatePreflightUIUtils::~PrivatePreflightUIUtils() = default;

IPreflightProfile* PrivatePreflightUIUtils::QueryProfileByName(const IPreflightProfileList* list,
                                                               const ZmString& name) const {
  return list ? list->QueryProfileByName(name) : nullptr;
}

bool PrivatePreflightUIUtils::IsBuiltInProfile(const IPreflightProfileList* list, const ZmString& name) const {
  InterfacePtr<IPreflightProfile> profile(QueryProfileByName(list, name));
  // A name that the list does not hold is not built-in, even if it equals a built-in key.
  if (!profile) return false;
  const WideString stored = profile->GetName();
  return std::find(fBuiltInNames.begin(), fBuiltInNames.end(), stored) != fBuiltInNames.end();
}

void PrivatePreflightUIUtils::AppendSuffix(const ZmString& name, const char* suffixKey, ZmString& decorated) const {
  ZmString copy = name;
  InterfacePtr<IPreflightProfileList> profiles(QueryProfileList(nullptr));
  // Only a built-in name is translated; a user's own profile name is kept as typed. The
  // application's list decides this, even for a name that comes from a document.
  if (IsBuiltInProfile(profiles.get(), name)) copy.Translate();
  WideString text = copy;
  text.Append(ZmString::Translated(WideString(suffixKey)));
  // Marking the result as plain text is what lets StripSuffix recognize it later as a shown name
  // rather than a key.
  decorated = ZmString::Text(text);
}

void PrivatePreflightUIUtils::StripSuffix(const ZmString& decorated, const char* suffixKey, ZmString& name) const {
  ZmString copy = decorated;
  // An untranslated key cannot carry a suffix yet, so it goes straight to the comparison with the
  // built-in names.
  if (decorated.HasTranslated() || !copy.IsTranslatable()) {
    // Only a suffix that ends the text is the decoration: a name that holds
    // the suffix's words itself ("Proof (working)") keeps them.
    const WideString suffix = ZmString::Translated(WideString(suffixKey));
    // An empty suffix is ruled out because it would match the end of every text, and trailing
    // blanks would then be cut from an undecorated name.
    if (!suffix.empty() && decorated.EndsWith(suffix)) {
      // If the suffix is "(working)", "[Basic] (working)" goes from 17 characters to 8, and the
      // blank left at the end is then trimmed to give "[Basic]".
      copy.SetCharCount(decorated.CharCount() - suffix.CharCount());
      copy.StripWhiteSpace(WideString::kTrailing);
    }
  }
  // A built-in name as shown goes back to its key.
  const bool shown = copy.HasTranslated() || !copy.IsTranslatable();
  for (const WideString& key : fBuiltInNames) {
    // Shown text is compared with the translated name, an untranslated name with the key itself,
    // so both forms lead back to the key.
    if (WideString(copy) == (shown ? WideString(ZmString::Translated(key)) : key)) {
      copy = ZmString::Key(key);
      break;
    }
  }
  // The result is written last, so the caller may pass the same string for input and output.
  name = copy;
}

void PrivatePreflightUIUtils::AppendEmbeddedSuffix(const ZmString& name, ZmString& decorated) const {
  AppendSuffix(name, kEmbeddedSuffixKey, decorated);
}

void PrivatePreflightUIUtils::StripEmbeddedSuffix(const ZmString& decorated, ZmString& name) const {
  StripSuffix(decorated, kEmbeddedSuffixKey, name);
}

void PrivatePreflightUIUtils::AppendWorkingSuffix(const ZmString& name, ZmString& decorated) const {
  AppendSuffix(name, kWorkingSuffixKey, decorated);
}

void PrivatePreflightUIUtils::StripWorkingSuffix(const ZmString& decorated, ZmString& name) const {
  StripSuffix(decorated, kWorkingSuffixKey, name);
}

void PrivatePreflightUIUtils::GetPanelProfileName(ZmString& name, bool16& isWorking, bool16& isEmbedded) const {
  // The outputs are cleared first so that the early return below leaves them defined.
  name = ZmString();
  isWorking = false;
  isEmbedded = false;
  InterfacePtr<IPanelControlData> panel(
      static_cast<IPanelControlData*>(PanelUtils::QueryPanelByWidgetID(kPreflightUIPanelWID, IID_IPANELCONTROLDATA)));
  IControlView* dropDown = panel ? panel->FindWidget(kPreflightUIProfileDropDownWID) : nullptr;
  InterfacePtr<IDropDownListController> controller(dropDown, IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> items(dropDown, IID_ISTRINGLISTCONTROLDATA);
  if (!controller || !items) return;
  const int32 index = controller->GetSelected();
  // An index outside the list, such as a negative one for no selection, gives an empty name.
  const ZmString text = index >= 0 && index < items->Length() ? items->GetString(index) : ZmString();
  IDataBase* front = GetFrontDocumentDataBase();
  // Entry 0 stands for the working profile. Without a front document whatever is chosen counts as
  // working, so isWorking can be true while the name is empty.
  if (!front || index == 0) {
    isWorking = true;
    StripWorkingSuffix(text, name);
    return;
  }
  name = text;
  InterfacePtr<IPreflightManager> engine(QueryEngine());
  // Entry 1 is taken as the embedded profile only while the engine has data for the front
  // document. Whoever fills the drop-down must keep these two positions.
  if (engine && engine->HasPreflightData(front) && index == 1) {
    isEmbedded = true;
    StripEmbeddedSuffix(text, name);
  }
}

ErrorCode PrivatePreflightUIUtils::EmbedProfileInDocument(IPreflightProfileList* documentProfiles,
                                                          IPreflightProfile* profile) {
  if (!documentProfiles) return kInvalidParameterError;
  if (documentProfiles->GetProfileCount() > 0) {
    InterfacePtr<IPreflightProfile> embedded(documentProfiles->QueryNthProfile(0));
    InterfacePtr<IPreflightProfile> namesake(embedded ? QueryApplicationProfile(embedded->GetName()) : nullptr);
    // Only names are compared: an application profile of the same name is enough to skip the
    // question, whatever its contents.
    if (embedded && !namesake) {
      // Embedding another profile would lose the one the document carries.
      ZmString message("kEmbeddingHasUnembedProfileDoesNotExist");
      message.ReplaceStringParameters(Shown(embedded->GetName()));
      if (!Confirm(message)) return kCancel;
    }
  }
  // With no profile given, kSuccess means that the user agreed or that no question was needed;
  // nothing has been embedded.
  if (!profile) return kSuccess;
  return PreflightCmdUtils::EmbedProfile(::GetUIDRef(profile), documentProfiles->GetProfileDataBase());
}

ErrorCode PrivatePreflightUIUtils::UnembedProfileFromDocument(IPreflightProfileList* documentProfiles,
                                                              IPreflightProfile* embedded) {
  if (!documentProfiles) return kInvalidParameterError;
  if (embedded) {
    InterfacePtr<IPreflightProfile> namesake(QueryApplicationProfile(embedded->GetName()));
    if (namesake && !Confirm(ZmString("kSameProfileNameUnembedingNotSaved"))) return kCancel;
  }
  // kUnembedKeep is passed with or without a namesake; the question above only decides whether to
  // go on.
  return PreflightCmdUtils::UnembedProfile(documentProfiles->GetProfileDataBase(), PreflightCmdUtils::kUnembedKeep);
}

IPreflightProfile* PrivatePreflightUIUtils::QueryActiveProfile(IDataBase* document, bool fallBack) {
  IPreflightProfile* answer = nullptr;
  if (document) {
    InterfacePtr<IPreflightOptions> options(QueryOptions(document));
    InterfacePtr<IPreflightProfileList> embedded(QueryProfileList(document));
    // A document without options does not borrow the application's; it goes on to the built-in
    // profile below.
    if (options) {
      const ZmString name = options->GetProfileName();
      const int32 index = embedded ? embedded->GetProfileIndex(name) : -1;
      const bool hasEmbedded = embedded && embedded->GetProfileCount() > 0;
      // A name that is not embedded has index -1, which std::max turns into 0, the first embedded
      // profile. That happens only with fallBack set and at least one profile embedded; otherwise
      // the name is looked up among the application profiles.
      if (options->GetUseEmbeddedProfile() && (index >= 0 || (fallBack && hasEmbedded)))
        answer = embedded->QueryNthProfile(std::max(index, 0));
      else
        answer = QueryApplicationProfile(name);
    }
  } else {
    InterfacePtr<IPreflightOptions> options(QueryOptions(nullptr));
    if (options) answer = QueryApplicationProfile(options->GetProfileName());
  }
  // Null here means that there were no options or that the named profile was not found, and the
  // built-in profile takes its place. The returned pointer carries a reference that the caller
  // must release.
  if (answer) return answer;
  answer = QueryApplicationProfile(WideString(kDefaultProfileKey));
  ZmAssert(answer, "QueryActiveProfileFromActiveSelection, Default profile does not exist or not at expected location.");
  return answer;
}

IPreflightProfile* PrivatePreflightUIUtils::QueryActiveProfileFromActiveSelection(bool16& fallBack) const {
  // fallBack is only read, although it is passed by reference.
  return QueryActiveProfile(GetFrontDocumentDataBase(), fallBack != 0);
}

bool PrivatePreflightUIUtils::IsPreflightOn(IDataBase* db) const {
  InterfacePtr<IPreflightManager> engine(QueryEngine());
  // Without an engine, preflight counts as off.
  return engine && engine->IsPreflightOn(db);
}

void PrivatePreflightUIUtils::TogglePreflight(IDataBase* db) {
  InterfacePtr<IPreflightOptions> options(db ? QueryOptions(db) : nullptr);
  if (!options) return;
  // The present "off" flag serves as the new "on" value: off (true) switches on, not off (false)
  // switches off. The flag is the document's own, and a null database has already returned above.
  PreflightCmdUtils::SetPreflightOn(db, options->GetPreflightOff());
}

bool PrivatePreflightUIUtils::ChooseReportFile(const IPreflightResults* results, const WideString& baseName,
                                               bool16 isBook, const ZmString& profileName, LYFile* reportFile) {
  InterfacePtr<IPreflightReportWriter> writer(results, IID_IPREFLIGHTREPORTWRITER);
  if (!writer) return false;
  LYFile defaultFile;
  std::vector<IPreflightReportWriter::FileType> fileTypes;
  // This one call supplies both the proposed file and the types that become the dialog's filters,
  // so a failure ends before a dialog is made.
  if (writer->GetDefaultReportFile(baseName, isBook != 0, profileName, &defaultFile, &fileTypes) != kSuccess)
    return false;
  if (fileTypes.empty()) {
    ZmAssertFail("fileTypes.size() > 0");
    return false;
  }
  InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
  if (!dialog) return false;
  // Each pair holds the filter's label second, so its members are passed in reverse order.
  for (const IPreflightReportWriter::FileType& type : fileTypes)
    dialog->AddFilter(ZmString::Text(type.second), type.first);
  dialog->SetTitle(ZmString::Translated(WideString("kPreflightSaveReportTitle")));
  dialog->SetDefaultFolder(defaultFile.GetFolder());
  dialog->SetProposedName(defaultFile.GetName());
  dialog->SetOptions(FileDialogSpec::kAppendFilterExtension);
  if (!dialog->DoDialog()) return false;
  const LYFile chosen = dialog->GetChosenFile();
  // A folder that cannot take the report is told now, before anyone writes.
  if (!chosen.GetFolder().CanCreateFiles()) {
    ZmString message("kPreflightReportFolderNotWritable");
    message.ReplaceStringParameters(chosen.GetFolder().GetPath());
    CAlert::ErrorAlert(message);
    // To the caller this looks the same as a cancel; the dialog is not opened again for another
    // folder.
    return false;
  }
  ZmAssert(reportFile != nullptr, "pReportFile != nil");
  if (!reportFile) return false;
  *reportFile = chosen;
  // reportFile is set only on this path, so after false it still holds what the caller put there.
  return true;
}
