/*
 * Writes the front document's preflight report: it finds the results, works out the profile name
 * to print, asks for a file and hands everything to the engine's writer. The results come from the
 * Preflight panel when its data can be reached, otherwise from the document's own process once
 * that is complete. CanSaveReport and SaveReport share this lookup, but SaveReport repeats it
 * because the state may have changed in between.
 */
#include "preflightui/source/utils/PreflightUIReportSaver.h"

#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightReportWriter.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightTypes.h"
#include "host/ui/panel/IPanelMgr.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

namespace PreflightUIReportSaver {

namespace {
IPreflightUIPanelData* QueryShownPanelData() {
  return static_cast<IPreflightUIPanelData*>(
      PanelUtils::QueryPanelByWidgetID(kPreflightUIPanelWID, IID_IPREFLIGHTUIPANELDATA));
}

// The front document's process while its results are complete (new reference).
IPreflightProcess* QueryCompleteFrontProcess() {
  IDataBase* front = PreflightUIDocumentUtils::GetFrontDocumentDataBase();
  InterfacePtr<IPreflightManager> engine(PreflightUIDocumentUtils::QueryEngine());
  InterfacePtr<IPreflightProcessManager> processes(engine && front ? engine->QueryProcessManager() : nullptr);
  if (!processes) return nullptr;
  IPreflightProcess* process = processes->QueryProcess(kPreflightDocumentProcessBoss, processes->GetDocumentProcessKey(front));
  // The process is held in a raw pointer that owns a reference, so an incomplete one has to be
  // released by hand before null is returned.
  if (process && process->GetProcessingState() != kPreflightResultsComplete) {
    process->Release();
    return nullptr;
  }
  return process;
}
}  // namespace

IPreflightResults* QueryReportResults() {
  // A panel that can be reached decides alone: if it has no results the answer is null, and the
  // document's process is not tried.
  if (InterfacePtr<IPreflightUIPanelData> data(QueryShownPanelData()); data) {
    InterfacePtr<IPreflightResults> results(data->QueryResults());
    // forget passes the reference on to the caller; otherwise the smart pointer would release it
    // on return.
    return data->HasResults() ? results.forget() : nullptr;
  }
  InterfacePtr<IPreflightProcess> process(QueryCompleteFrontProcess());
  return process ? process->QueryResults() : nullptr;
}

bool CanSaveReport() {
  InterfacePtr<IPreflightResults> results(QueryReportResults());
  return results != nullptr;
}

ErrorCode SaveReport() {
  InterfacePtr<IPreflightResults> results(QueryReportResults());
  InterfacePtr<IPreflightReportWriter> writer(results, IID_IPREFLIGHTREPORTWRITER);
  Utils<IPrivatePreflightUIUtils> utils;
  Utils<ILayoutUIUtils> layout;
  IDocument* front = layout ? layout->GetFrontDocument() : nullptr;
  // The writer is an interface of the results object, so this test also covers missing results.
  // The caller gets kCancel, the same as when the user cancels.
  if (!writer || !utils || !front) return kCancel;
  const WideString documentName = front->GetName();
  ZmString profileName;
  bool16 isWorking = false, isEmbedded = false;
  utils->GetPanelProfileName(profileName, isWorking, isEmbedded);
  if (profileName.empty()) {
    // Without the panel: the profile the document is checked with.
    bool16 fallBack = true;
    // With fallBack true, an embedded profile that the options name but the document lacks is
    // replaced by the document's first one.
    InterfacePtr<IPreflightProfile> active(utils->QueryActiveProfileFromActiveSelection(fallBack));
    if (active) profileName = active->GetName();
  }
  // A built-in profile's name is a key, so it is translated before a suffix is added to it.
  profileName.Translate();
  WideString shownProfile = profileName;
  // GetPanelProfileName has already taken off the drop-down's suffix, so the report's own wording
  // is added to the bare name.
  if (isEmbedded) shownProfile.Append(ZmString::Translated(WideString("kPreflightBookDocProfileEmbeddedSuffix")));
  const ZmString reportProfile = ZmString::Text(shownProfile);
  LYFile file;
  if (!utils->ChooseReportFile(results.get(), documentName, false, reportProfile, &file)) return kCancel;
  return writer->WriteReport(documentName, false, reportProfile, file, true);
}

}  // namespace PreflightUIReportSaver
