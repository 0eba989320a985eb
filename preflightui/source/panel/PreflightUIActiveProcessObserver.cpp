/*
 * Keeps a panel's status row in step with the front document and its preflight process. Notices
 * from the process manager and the active context lead to ResolveProcess, directly or through
 * FollowFrontDocument, which first stores the front window and document. ResolveProcess stores the
 * process's ID and stamp and calls HandleProcessChange, which ends in UpdateStatusRow. These steps
 * hand state on through the panel data, so it must be written before the next step runs.
 */
#include "preflightui/source/panel/PreflightUIActiveProcessObserver.h"

#include "host/core/DebugAssert.h"
#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IActiveContext.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentList.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"

namespace {
// A missing session, application or document list counts as not open, so ResolveProcess then
// forgets the stored document.
bool IsOpen(const IDocument* document) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IDocumentList> documents(application, IID_IDOCUMENTLIST);
  return documents && documents->Location(document) >= 0;
}
}  // namespace

PreflightUIActiveProcessObserver::PreflightUIActiveProcessObserver(IZmUnknown* boss, InterfaceID attachID)
    : CObserver(boss, attachID) {}

PreflightUIActiveProcessObserver::~PreflightUIActiveProcessObserver() = default;

void PreflightUIActiveProcessObserver::AutoAttach() {
  // While this is set, FollowFrontDocument goes on even if the front window and document equal the
  // stored ones, and forces a row update.
  fAttaching = 1;
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  if (engine) AttachTo(engine.get(), IID_IPREFLIGHTPROCESSMANAGER);
  InterfacePtr<IActiveContext> context(QueryActiveContext());
  InterfacePtr<ISubject> iACSubj(context, IID_ISUBJECT);
  ZmAssert(iACSubj, "iACSubj");
  if (iACSubj) AttachTo(iACSubj.get(), IID_IACTIVECONTEXT);
  FollowFrontDocument();
  fAttaching = 0;
}

void PreflightUIActiveProcessObserver::AutoDetach() {
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  if (engine) DetachFrom(engine.get(), IID_IPREFLIGHTPROCESSMANAGER);
  InterfacePtr<IActiveContext> context(QueryActiveContext());
  if (context) DetachFrom(context.get(), IID_IACTIVECONTEXT);
  InterfacePtr<IPreflightUIPanelData> data(QueryPanelData());
  if (data) {
    // The panel data holds the document uncounted, so the pointer is dropped once this observer no
    // longer hears of changes.
    data->SetFrontPresentation(nullptr);
    data->SetDocument(nullptr);
  }
}

void PreflightUIActiveProcessObserver::Update(ChangeID theChange, ISubject*, ProtocolID protocol, void* changedBy) {
  switch (protocol) {
    case IID_IPREFLIGHTPROCESSMANAGER:
      // Which process the notice concerns is not checked: ResolveProcess looks up the stored
      // document's own process and stops when its ID and stamp are unchanged.
      if (theChange == kPreflightProcessChangedMsg || theChange == kPreflightProcessListChangedMsg) ResolveProcess();
      break;
    case IID_IACTIVECONTEXT:
      if (theChange == kActiveDocumentChangedMessage || theChange == kActiveViewChangedMessage)
        FollowFrontDocument();
      break;
    case IID_IPREFLIGHTOPTIONS: {
      // The sender must pass the options object as changedBy, since the cast is unchecked; a null
      // one, or no stored document, leaves the row alone.
      auto* options = static_cast<IPreflightOptions*>(changedBy);
      InterfacePtr<IPreflightUIPanelData> data(QueryPanelData());
      IDocument* iCurDoc = data ? data->GetDocument() : nullptr;
      Utils<ILayoutUIUtils> layout;
      ZmAssert(iCurDoc != nullptr && layout && iCurDoc == layout->GetFrontDocument(),
               "iCurDoc != nil && iCurDoc == Utils<ILayoutUIUtils> ()->GetFrontDocument ()");
      if (options && iCurDoc) ShowDocumentStatus(::GetDataBase(iCurDoc), !options->GetPreflightOff(), 6120);
      break;
    }
    default:
      break;
  }
}

IPreflightUIPanelData* PreflightUIActiveProcessObserver::QueryPanelData() const {
  return static_cast<IPreflightUIPanelData*>(GetBoss()->QueryInterface(IID_IPREFLIGHTUIPANELDATA));
}

// Callers hold the result as a plain pointer and do not release it, unlike QueryPanelData's, which
// goes into an InterfacePtr. It is null without a panel interface.
IControlView* PreflightUIActiveProcessObserver::FindPanelWidget(WidgetID widgetID) const {
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(widgetID) : nullptr;
}

void PreflightUIActiveProcessObserver::FollowFrontDocument() {
  InterfacePtr<IPreflightUIPanelData> data(QueryPanelData());
  if (!data) return;
  Utils<ILayoutUIUtils> layout;
  IDocumentPresentation* presentation = nullptr;
  IDocument* document = nullptr;
  if (layout) {
    InterfacePtr<ILayoutView> view(layout->QueryFrontView());
    presentation = view ? view->GetPresentation() : nullptr;
    document = layout->GetFrontDocument();
  }
  if (fAttaching || presentation != data->GetFrontPresentation() || document != data->GetDocument()) {
    // Another document has a status of its own even when neither has a
    // process; a panel being attached shows its row whatever it held before
    // (a new panel has only its resources' row, a hidden one heard nothing).
    const bool always = fAttaching || document != data->GetDocument();
    // The comparison above must precede these setters, which would make the documents equal, and
    // ResolveProcess must follow them, as it reads the document back. If just the window changed,
    // as with a second window on one document, the row is redone only for a new ID or stamp.
    data->SetFrontPresentation(presentation);
    data->SetDocument(document);
    ResolveProcess(always);
  }
}

void PreflightUIActiveProcessObserver::ResolveProcess(bool always) {
  InterfacePtr<IPreflightUIPanelData> data(QueryPanelData());
  if (!data) return;
  // The document is kept uncounted; when a session ends the host closes its
  // documents without telling the panels, and the engine then announces
  // that their processes went: a document no longer open is forgotten.
  if (data->GetDocument() && !IsOpen(data->GetDocument())) {
    data->SetDocument(nullptr);
    data->SetFrontPresentation(nullptr);
  }
  // Zero for both stands for no process. A closed document cleared above ends here too: stored
  // values of 12 and 3 then differ from 0 and 0, and the row is redone.
  uint32 processID = 0;
  uint32 stamp = 0;
  if (IDocument* document = data->GetDocument()) {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    InterfacePtr<IPreflightProcessManager> processes(engine ? engine->QueryProcessManager() : nullptr);
    if (processes) {
      const uint32 key = processes->GetDocumentProcessKey(::GetDataBase(document));
      InterfacePtr<IPreflightProcess> process(processes->QueryProcess(kPreflightDocumentProcessBoss, key));
      if (process) {
        processID = process->GetProcessID();
        stamp = process->GetStamp();
      }
    }
  }
  // Both values count: with ID 12 and stamp 3 stored, a process with 12 and 4 goes on, while 12
  // and 3 stops here unless the update is forced.
  if (!always && processID == data->GetProcessID() && stamp == data->GetProcessStamp()) return;
  // Stored before the call because HandleProcessChange finds the process through the ID in the
  // panel data.
  data->SetProcessID(processID);
  data->SetProcessStamp(stamp);
  HandleProcessChange();
}

bool PreflightUIActiveProcessObserver::HandleProcessChange() {
  InterfacePtr<IPreflightUIPanelData> data(QueryPanelData());
  bool complete = false;
  if (data && data->GetDocument()) {
    InterfacePtr<IPreflightProcess> process(data->QueryProcess());
    complete = process && process->GetProcessingState() == kPreflightResultsComplete;
  }
  UpdateStatusRow(complete);
  return complete;
}

void PreflightUIActiveProcessObserver::UpdateStatusRow(bool complete) {
  InterfacePtr<IPreflightUIPanelData> data(QueryPanelData());
  if (!data) return;
  IControlView* icon = FindPanelWidget(kPreflightUIStatusIconWID);
  if (complete) {
    InterfacePtr<IPreflightResults> results(data->QueryResults());
    // The root record gives the count for the whole tree. A count of 5 takes the plural key, whose
    // number is filled in after translation because the key itself has no place for it; 1 and 0
    // have keys of their own and need no number.
    const int32 errors = results ? results->CountErrors(results->GetRootRecordID()) : 0;
    ZmString text;
    if (errors >= 2) {
      text = ZmString("kTotalErrorStatusText");
      text.Translate();
      text.ReplaceStringParameters(WideString::FromNumber(errors));
    } else {
      text = ZmString(errors == 1 ? "kTotalErrorStatusText_OneError" : "kTotalErrorStatusText_NoErrors");
      text.Translate();
    }
    if (icon) icon->Enable(true);
    SetStatusIcon(errors > 0 ? kPreflightUIErrorsFoundIconRsrcID : kPreflightUINoErrorsIconRsrcID, true);
    SetStatusText(text, true);
    return;
  }
  IDocument* document = data->GetDocument();
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  IDataBase* db = document ? ::GetDataBase(document) : nullptr;
  // An engine that is gone, or that has let go of the document (it does so
  // for every document as it stops), has no answer: that is not preflight
  // off, and the row stays as it is.
  if (!engine || (db && !engine->HasPreflightData(db))) return;
  // Without a document the application's setting tells whether preflight is on.
  const bool on = engine->IsPreflightOn(db);
  // Reached with a process still running and with none found, since complete is false for both.
  // Passing false below keeps repeated process notices from redrawing an unchanged row.
  if (document && on) {
    SetStatusIcon(kPreflightUICheckingIconRsrcID, false);
    ZmString text("kTotalErrorStatusText_Checking");
    text.Translate();
    SetStatusText(text, false);
    return;
  }
  // Two cases remain: preflight off, and preflight on without a document, where db is null and the
  // row gets this icon with an empty text.
  ShowDocumentStatus(db, on, kPreflightUIOffIconRsrcID);
}

void PreflightUIActiveProcessObserver::ShowDocumentStatus(IDataBase* db, bool on, RsrcID iconID) {
  IControlView* icon = FindPanelWidget(kPreflightUIStatusIconWID);
  if (on) {
    if (icon) icon->Enable(true);
    Utils<ILayoutUIUtils> layout;
    IDocument* front = layout ? layout->GetFrontDocument() : nullptr;
    // For the front document only the enabling above is done; its icon and text are left to
    // UpdateStatusRow.
    if (front && ::GetDataBase(front) == db) return;
    SetStatusIcon(iconID, false);
    SetStatusText(ZmString(WideString(), ZmString::kNoTranslate), false);
    return;
  }
  if (icon) icon->Disable(true);
  SetStatusIcon(kPreflightUIOffIconRsrcID, false);
  ZmString text("kDocPreflightOff");
  text.Translate();
  SetStatusText(text, false);
}

void PreflightUIActiveProcessObserver::SetStatusIcon(RsrcID iconID, bool always) {
  IControlView* icon = FindPanelWidget(kPreflightUIStatusIconWID);
  if (!icon) return;
  if (!always && icon->GetRsrcID() == iconID) return;
  icon->SetRsrcID(iconID, true);
  icon->Invalidate();
}

void PreflightUIActiveProcessObserver::SetStatusText(const ZmString& text, bool always) {
  IControlView* view = FindPanelWidget(kPreflightUIStatusTextWID);
  InterfacePtr<ITextControlData> textData(view, IID_ITEXTCONTROLDATA);
  if (!textData) return;
  if (!always && WideString(textData->GetString()) == WideString(text)) return;
  textData->SetString(text, true, false);
}
