/*
 * Runs preflight for the open documents and keeps its stored data in step with them. Documents and
 * books are registered by database, and each opened document gets a process that checks it in
 * steps during idle time. Changes to profiles and options are collected as notes; a flush stores
 * the touched databases, tells observers, then has each process reconsider its work. A counter
 * silences notes while the engine loads or tears down its own data. One engine runs at a time: it
 * boots before use, and its destructor closes what is still open.
 */
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/PreflightEngineEntries.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/ICommandProcessor.h"
#include "host/core/CmdUtils.h"
#include "host/core/IObjectModel.h"
#include "host/core/ISession.h"
#include "host/core/ISubject.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "host/doc/ISelectionManager.h"
#include "host/preflight/IPreflightBookOptions.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "layoria/core/DataBase.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/StateFolder.h"
#include "layoria/core/SubjectRegistry.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/DocumentProcess.h"
#include "layoria/preflight/EngineDefaults.h"
#include "layoria/preflight/PreflightIdleTask.h"
#include "layoria/preflight/ProfileJson.h"
#include "layoria/preflight/ProfileList.h"

namespace layoria::preflight {

namespace {
// The running engine, or null. Boot sets it and the destructor clears it; it does not own the
// engine.
PreflightEngine* gCurrent = nullptr;

// The document's window comes to the front, its layout view shows the page
// and selects the item, or nothing for a problem of the page as a whole. A
// document without a window (open for packaging) is left as it is, and so
// is the page in view for an item on a master.
void ShowInLayout(IDataBase* db, const PreflightActionTarget& target) {
  InterfacePtr<IDocument> document(db->InstantiateAs<IDocument>(db->GetRootUID()));
  Utils<ILayoutUIUtils> layout;
  // A missing document, layout service or window makes the next pointer null in turn, so the one
  // test of |view| below covers them all.
  InterfacePtr<IDocumentPresentation> window(document && layout ? layout->QueryPresentation(document.get()) : nullptr);
  InterfacePtr<ILayoutView> view(window ? window->QueryLayoutView() : nullptr);
  if (!view) return;
  window->BringToFront();
  if (target.fPageIndex >= 0) view->ShowPage(target.fPageIndex);
  InterfacePtr<ISelectionManager> selection(view, IID_ISELECTIONMANAGER);
  if (!selection) return;
  // A frame ID of 0 stands for no frame, and then an old selection is cleared so that it is not
  // taken for the problem.
  if (target.fFrameID != 0) selection->SelectFrames({target.fFrameID});
  else selection->DeselectAll();
}
}  // namespace

// The way in for data objects that have just changed. Nothing is noted without an engine or while
// it loads, and an object that lives in no database has no place to report.
void NotePreflightChange(const IZmUnknown* impl, PreflightEngine::Change change) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || engine->IsLoading()) return;
  const UIDRef where = GetUIDRef(impl);
  if (where.GetDataBase()) engine->NoteChange(where.GetDataBase(), where.GetUID(), change);
}

PreflightEngine* PreflightEngine::Current() { return gCurrent; }

// When Boot fails, the unique_ptr destroys the half-made engine, so the destructor has to cope
// with members that were not set yet.
std::unique_ptr<PreflightEngine> PreflightEngine::Start(const EngineOptions& options, std::string* error) {
  if (gCurrent) {
    if (error) *error = "a preflight engine is already running";
    return nullptr;
  }
  std::unique_ptr<PreflightEngine> engine(new PreflightEngine());
  if (!engine->Boot(options, error)) return nullptr;
  return engine;
}

// The steps that can fail come first, before the engine becomes current or creates its application
// data. After those come the state, the default profile and, last, the idle task, so that no idle
// step meets an engine whose state is not loaded.
bool PreflightEngine::Boot(const EngineOptions& options, std::string* error) {
  ObjectModel* model = ObjectModel::Current();
  if (!model || !model->IsClassDefined(kPreflightManagerBoss) || !model->IsClassDefined(kPreflightProfileBoss)) {
    if (error) *error = "the preflight engine's classes are not defined (the host's resource file is not loaded)";
    return false;
  }
  ISession* session = GetExecutionContextSession();
  std::string folder = options.fStateFolder;
  // The caller's folder comes first, then the session's; without a session StateFolder picks one.
  if (folder.empty()) folder = session ? session->GetStateFolder() : StateFolder::Resolve("");
  if (folder.empty() || !StateFolder::Ensure(folder, error)) {
    if (error && error->empty()) *error = "no state folder for the preflight engine";
    return false;
  }
  fStateFile = StateFolder(folder).PathOf(kStateFileName);
  // The application database is the caller's, else the session's, else one the engine makes and
  // owns. fAppDBOfSession remembers the second case, because the destructor must then check that
  // the session still has it.
  fAppDB = options.fApplicationDataBase;
  if (!fAppDB && session) {
    fAppDB = session->GetApplicationDataBase();
    fAppDBOfSession = fAppDB != nullptr;
  }
  if (!fAppDB) {
    fOwnAppDB = std::make_unique<DataBase>(WideString("Application"));
    fAppDB = fOwnAppDB.get();
  }
  fManagerBoss.reset(::CreateObject(kPreflightManagerBoss, IID_IUNKNOWN));
  if (!fManagerBoss) {
    if (error) *error = "the preflight manager cannot be made";
    return false;
  }
  fFontAvailability = EngineDefaults::FontAvailability();
  fImageFacts = EngineDefaults::ImageFacts();
  fImageFactsDefault = true;
  fFontDetails = EngineDefaults::FontDetails();
  fGlyphCoverage = EngineDefaults::GlyphCoverage();
  // Current() answers from here on, so code run by the loading below can reach the engine, while
  // fLoading keeps what it changes from being noted.
  gCurrent = this;
  ++fLoading;
  // The database may already hold the data boss; a second one is not made.
  fAppDataUID = FindDataBoss(fAppDB, kPreflightApplicationDataBoss, 0);
  if (fAppDataUID == kInvalidUID) fAppDataUID = fAppDB->NewUID(kPreflightApplicationDataBoss);
  LoadApplicationState();
  EnsureDefaultProfile();
  --fLoading;
  fIdleTask = std::make_unique<PreflightIdleTask>(*this);
  IdleTasks::Install(fIdleTask.get());
  return true;
}

PreflightEngine::~PreflightEngine() {
  // Removed first, so that no idle step runs while the documents are being closed.
  if (fIdleTask) IdleTasks::Remove(fIdleTask.get());
  while (!fDocuments.empty()) CloseDocument(fDocuments.back()->fDataBase);
  fBooks.clear();
  fPending.clear();
  fPendingOrder.clear();
  // The application database may outlive the engine: take the engine's data
  // out of it (unless the session that owned it has gone first).
  const bool appDBAlive = fAppDB && !fOwnAppDB &&
                          (!fAppDBOfSession || (GetExecutionContextSession() &&
                                                GetExecutionContextSession()->GetApplicationDataBase() == fAppDB));
  if (appDBAlive) {
    // Deleting the profiles is not a change to announce or store.
    ++fLoading;
    if (InterfacePtr<IPreflightProfileList> list(QueryProfileList(fAppDB)); list) {
      // The UIDs are collected before anything is deleted, so the second loop does not depend on
      // the list while its profiles go away.
      std::vector<UID> profiles;
      for (int32 n = 0; n < list->GetProfileCount(); ++n) profiles.push_back(list->GetNthProfileUID(n));
      for (UID uid : profiles) {
        InterfacePtr<IPreflightProfile> profile(static_cast<IPreflightProfile*>(fAppDB->Instantiate(uid, IID_IPREFLIGHTPROFILE)));
        if (InterfacePtr<IPreflightRuleList> rules(profile ? profile->QueryRuleList() : nullptr); rules)
          rules->ClearRules();
        // The reference is let go before the object behind it is deleted.
        profile.reset();
        fAppDB->DeleteUID(uid);
      }
    }
    if (fAppDB->IsValidUID(fAppDataUID)) fAppDB->DeleteUID(fAppDataUID);
    // Undo steps recorded for this database could otherwise be replayed against profiles that are
    // gone.
    CmdUtils::GetCommandProcessor()->ClearHistory(fAppDB);
    --fLoading;
  }
  fManagerBoss.reset();
  if (gCurrent == this) gCurrent = nullptr;
  // Goes last, after the manager boss and the clean-up that may still look at the application
  // database.
  fOwnAppDB.reset();
}

// ---- data bosses --------------------------------------------------------

UID PreflightEngine::FindDataBoss(IDataBase* db, ClassID cls, UID hint) const {
  if (!db) return kInvalidUID;
  // The hint saves a scan, but counts only if that UID still has the wanted class; otherwise the
  // first UID of the class is taken, or kInvalidUID if there is none.
  if (hint != kInvalidUID && db->GetClass(hint) == cls) return hint;
  for (UID uid : db->GetAllUIDs())
    if (db->GetClass(uid) == cls) return uid;
  return kInvalidUID;
}

// Picks the data boss class by the role of the database: application, open document or open book.
// A database in none of these roles gives null, as does a book whose options were not created yet.
// Callers hold the result in an InterfacePtr, which releases it.
IZmUnknown* PreflightEngine::QueryDataBoss(IDataBase* db) const {
  if (!db) return nullptr;
  UID uid = kInvalidUID;
  if (db == fAppDB)
    uid = FindDataBoss(db, kPreflightApplicationDataBoss, fAppDataUID);
  else if (DocumentEntry* entry = FindDocument(db))
    uid = FindDataBoss(db, kPreflightDocumentDataBoss, entry->fDataUID);
  else if (FindBook(db))
    uid = FindDataBoss(db, kPreflightBookDataBoss, 0);
  return uid != kInvalidUID ? db->Instantiate(uid, IID_IUNKNOWN) : nullptr;
}

IPreflightProfileList* PreflightEngine::QueryProfileList(IDataBase* db) const {
  // A book's data boss is used for book options alone, so a book has no profile list.
  if (FindBook(db)) return nullptr;
  InterfacePtr<IZmUnknown> boss(QueryDataBoss(db));
  return boss ? static_cast<IPreflightProfileList*>(boss->QueryInterface(IID_IPREFLIGHTPROFILELIST)) : nullptr;
}

IPreflightOptions* PreflightEngine::QueryOptions(IDataBase* db) const {
  if (FindBook(db)) return nullptr;
  InterfacePtr<IZmUnknown> boss(QueryDataBoss(db));
  return boss ? static_cast<IPreflightOptions*>(boss->QueryInterface(IID_IPREFLIGHTOPTIONS)) : nullptr;
}

IPreflightBookOptions* PreflightEngine::QueryBookOptions(IDataBase* db) const {
  if (!FindBook(db)) return nullptr;
  InterfacePtr<IZmUnknown> boss(QueryDataBoss(db));
  return boss ? static_cast<IPreflightBookOptions*>(boss->QueryInterface(IID_IPREFLIGHTBOOKOPTIONS)) : nullptr;
}

// A book gets its data boss on first need. An existing one is returned, so repeated calls do not
// add a second.
IPreflightBookOptions* PreflightEngine::CreateBookOptions(IDataBase* book) {
  if (!FindBook(book)) return nullptr;
  if (IPreflightBookOptions* existing = QueryBookOptions(book)) return existing;
  book->NewUID(kPreflightBookDataBoss);
  return QueryBookOptions(book);
}

// Tries the name, then the built-in profile, then the first in the list. With profiles A and B and
// no built-in one, asking for C gives A.
IPreflightProfile* PreflightEngine::QueryApplicationProfileOrDefault(const WideString& name) const {
  InterfacePtr<IPreflightProfileList> list(QueryProfileList(fAppDB));
  if (!list) return nullptr;
  if (IPreflightProfile* named = list->QueryProfileByName(name)) return named;
  if (IPreflightProfile* builtIn = list->QueryProfileByName(WideString(kDefaultProfileNameKey))) return builtIn;
  return list->QueryNthProfile(0);
}

// Finds the profile a document is checked with. If its list holds X and Y, embedding is on and the
// chosen name is Z, the result is X with |embedded| true. With embedding off or an empty list, Z
// is looked up in the application's list and |embedded| stays false.
IPreflightProfile* PreflightEngine::QueryActiveProfile(IDataBase* document, bool* embedded) const {
  if (embedded) *embedded = false;
  InterfacePtr<IPreflightOptions> options(QueryOptions(document));
  if (!options) return QueryApplicationProfileOrDefault(WideString(kDefaultProfileNameKey));
  if (options->GetUseEmbeddedProfile() && document != fAppDB) {
    InterfacePtr<IPreflightProfileList> list(QueryProfileList(document));
    if (list && list->GetProfileCount() > 0) {
      const int32 index = list->GetProfileIndex(options->GetProfileName());
      if (embedded) *embedded = true;
      return list->QueryNthProfile(index >= 0 ? index : 0);
    }
  }
  return QueryApplicationProfileOrDefault(options->GetProfileName());
}

// ---- documents and books ------------------------------------------------

PreflightEngine::DocumentEntry* PreflightEngine::FindDocument(const IDataBase* db) const {
  for (const auto& entry : fDocuments)
    if (db && entry->fDataBase == db) return entry.get();
  return nullptr;
}

PreflightEngine::BookEntry* PreflightEngine::FindBook(const IDataBase* db) const {
  for (const auto& entry : fBooks)
    if (db && entry->fDataBase == db) return entry.get();
  return nullptr;
}

// Returns the document's key, or 0 when the database is missing, has no model, or already serves
// as the application or a book. Opening an open document again gives its existing key and changes
// nothing.
uint32 PreflightEngine::OpenDocument(IDataBase* db, doc::Document* model, bool isNew) {
  if (!db || !model || db == fAppDB || FindBook(db)) return 0;
  if (DocumentEntry* open = FindDocument(db)) return open->fKey;
  auto entry = std::make_unique<DocumentEntry>();
  entry->fDataBase = db;
  entry->fModel = model;
  entry->fKey = fNextDocumentKey++;
  // Opening is not a change of the document.
  const bool databaseWasModified = db->IsModified();
  const bool modelWasModified = model->modified;
  ++fLoading;
  entry->fDataUID = FindDataBoss(db, kPreflightDocumentDataBoss, 0);
  if (entry->fDataUID == kInvalidUID) entry->fDataUID = db->NewUID(kPreflightDocumentDataBoss);
  // The entry must be in the list before its state is loaded, because QueryDataBoss recognises a
  // document by its entry.
  fDocuments.push_back(std::move(entry));
  DocumentEntry& added = *fDocuments.back();
  LoadDocumentState(added, isNew);
  --fLoading;
  if (isNew) WriteDocumentState(added);
  db->SetModified(databaseWasModified);
  model->modified = modelWasModified;
  added.fProcess.reset(CreateObject2<IPreflightProcess>(kPreflightDocumentProcessBoss));
  // The engine needs the concrete class to attach, step and detach. A boss with another
  // implementation is dropped, which leaves the document open but without checks.
  if (DocumentProcess* process = dynamic_cast<DocumentProcess*>(added.fProcess.get())) {
    process->Attach(fNextProcessID++, added.fKey, db, model);
  } else {
    ZmAssertFail("PreflightEngine::OpenDocument: kPreflightDocumentProcessBoss has no process");
    added.fProcess.reset();
  }
  if (added.fProcess) {
    if (InterfacePtr<ISubject> subject(fManagerBoss.get(), IID_ISUBJECT); subject)
      subject->Change(kPreflightProcessListChangedMsg, IID_IPREFLIGHTPROCESSMANAGER, added.fProcess.get());
    Reconsider(added);
  }
  return added.fKey;
}

// The process is told first, then the revision goes up. The revision is part of the signature, so
// going from 3 to 4 makes Restart see a different one even though profile and options are the
// same.
void PreflightEngine::DocumentChanged(IDataBase* db) {
  if (DocumentEntry* entry = FindDocument(db)) {
    if (DocumentProcess* process = entry->Process()) process->NoteDocumentChanged();
    ++entry->fRevision;
    Reconsider(*entry);
  }
}

void PreflightEngine::FramesChanged(IDataBase* db, const std::vector<uint32>& frameIDs) {
  if (DocumentEntry* entry = FindDocument(db)) {
    // As DocumentChanged, but the process learns which frames changed instead of just that
    // something did.
    if (DocumentProcess* process = entry->Process()) process->NoteFramesChanged(frameIDs);
    ++entry->fRevision;
    Reconsider(*entry);
  }
}

void PreflightEngine::CloseDocument(IDataBase* db) {
  auto it = std::find_if(fDocuments.begin(), fDocuments.end(), [&](const auto& e) { return e->fDataBase == db; });
  if (it == fDocuments.end()) return;
  // The entry leaves the list before observers hear of it, so they find the document closed, while
  // this pointer keeps the entry alive until the method ends.
  std::unique_ptr<DocumentEntry> entry = std::move(*it);
  fDocuments.erase(it);
  // Notes are held twice, in a set and in order, and must leave both, or a later flush would meet
  // a closed database.
  for (auto p = fPending.begin(); p != fPending.end();) p = p->fDataBase == db ? fPending.erase(p) : std::next(p);
  fPendingOrder.erase(std::remove_if(fPendingOrder.begin(), fPendingOrder.end(),
                                     [&](const PendingChange& c) { return c.fDataBase == db; }),
                      fPendingOrder.end());
  if (DocumentProcess* process = entry->Process()) {
    // Detached before the announcement, so observers get a process that has already let go of the
    // document.
    process->Detach();
    if (InterfacePtr<ISubject> subject(fManagerBoss.get(), IID_ISUBJECT); subject)
      subject->Change(kPreflightProcessListChangedMsg, IID_IPREFLIGHTPROCESSMANAGER, entry->fProcess.get());
  }
}

bool PreflightEngine::IsOpenDocument(const IDataBase* db) const { return FindDocument(db) != nullptr; }

doc::Document* PreflightEngine::GetDocumentModel(const IDataBase* db) const {
  DocumentEntry* entry = FindDocument(db);
  return entry ? entry->fModel : nullptr;
}

uint32 PreflightEngine::GetDocumentKey(const IDataBase* db) const {
  DocumentEntry* entry = FindDocument(db);
  return entry ? entry->fKey : 0;
}

// Keys are handed out by a counter and not given back on closing, so the key of a closed document
// finds null here and not another document.
IDataBase* PreflightEngine::GetDocumentByKey(uint32 key) const {
  for (const auto& entry : fDocuments)
    if (entry->fKey == key) return entry->fDataBase;
  return nullptr;
}

// A copy, which stays valid when a document is closed during a walk over it.
std::vector<IDataBase*> PreflightEngine::GetOpenDocuments() const {
  std::vector<IDataBase*> documents;
  for (const auto& entry : fDocuments) documents.push_back(entry->fDataBase);
  return documents;
}

void PreflightEngine::OpenBook(IDataBase* db, doc::Book* model) {
  if (!db || !model || db == fAppDB || FindDocument(db) || FindBook(db)) return;
  auto entry = std::make_unique<BookEntry>();
  entry->fDataBase = db;
  entry->fModel = model;
  // Added before its options are read: a book with bad options is still open, just without them,
  // and a warning is recorded.
  fBooks.push_back(std::move(entry));
  // A book without stored options gets no data boss until CreateBookOptions makes one.
  if (!model->preflightOptions.is_object()) return;
  BookOptionValues values;
  std::string error;
  if (!ProfileJson::BookOptionsFromJson(model->preflightOptions, "/preflightOptions", &values, &error)) {
    fWarnings.push_back((model->file.empty() ? model->name : model->file.string()) + ": " + error +
                        "; the book's preflight options are left out");
    return;
  }
  const bool databaseWasModified = db->IsModified();
  // As for a document, filling in the stored options is neither noted nor left as a modification.
  ++fLoading;
  db->NewUID(kPreflightBookDataBoss);
  InterfacePtr<IPreflightBookOptions> options(QueryBookOptions(db));
  if (auto* impl = dynamic_cast<BookOptions*>(options.get())) impl->SetValues(values);
  --fLoading;
  db->SetModified(databaseWasModified);
}

void PreflightEngine::CloseBook(IDataBase* db) {
  fBooks.erase(std::remove_if(fBooks.begin(), fBooks.end(), [&](const auto& e) { return e->fDataBase == db; }),
               fBooks.end());
}

bool PreflightEngine::IsOpenBook(const IDataBase* db) const { return FindBook(db) != nullptr; }

doc::Book* PreflightEngine::GetBookModel(const IDataBase* db) const {
  BookEntry* entry = FindBook(db);
  return entry ? entry->fModel : nullptr;
}

// ---- processes and idle time --------------------------------------------

DocumentProcess* PreflightEngine::FindProcess(const IDataBase* db) const {
  DocumentEntry* entry = FindDocument(db);
  return entry ? entry->Process() : nullptr;
}

std::vector<DocumentProcess*> PreflightEngine::GetProcesses() const {
  std::vector<DocumentProcess*> processes;
  for (const auto& entry : fDocuments)
    if (entry->Process()) processes.push_back(entry->Process());
  return processes;
}

// Text that stands for what a check depends on: the active profile, whether it is embedded, the
// options and the document's revision, as in "{...}|embedded|{...}|4". It is built from contents,
// so changing an option and changing it back gives the same text as before.
std::string PreflightEngine::SignatureOf(DocumentEntry& entry) const {
  bool embedded = false;
  InterfacePtr<IPreflightProfile> profile(QueryActiveProfile(entry.fDataBase, &embedded));
  InterfacePtr<IPreflightOptions> options(QueryOptions(entry.fDataBase));
  return ProfileJson::ToJson(ProfileJson::FromProfile(profile.get())).dump() + (embedded ? "|embedded|" : "|") +
         ProfileJson::OptionsToJson(Options::ValuesOf(options.get())).dump() + "|" + std::to_string(entry.fRevision);
}

// Brings the process in line with the current options and profile. A document without options is
// treated like one with preflight switched off.
void PreflightEngine::Reconsider(DocumentEntry& entry) {
  DocumentProcess* process = entry.Process();
  if (!process) return;
  InterfacePtr<IPreflightOptions> options(QueryOptions(entry.fDataBase));
  if (!options || options->GetPreflightOff())
    process->TurnOff();
  else
    process->Restart(SignatureOf(entry));
}

// Settled means that no process has work left and that no change waits for a flush.
bool PreflightEngine::IsSettled() const {
  for (const auto& entry : fDocuments)
    if (entry->Process() && entry->Process()->HasWork()) return false;
  return fPendingOrder.empty();
}

// One idle step: changes are flushed first so that the processes work with current profiles and
// options, then each one with work takes a step. Returns true while there is more to do.
bool PreflightEngine::Idle() {
  FlushChanges();
  // Held while they step: an observer may close a document meanwhile.
  std::vector<InterfacePtr<IPreflightProcess>> processes;
  for (const auto& entry : fDocuments) processes.push_back(entry->fProcess);
  for (const auto& held : processes) {
    // The cast holds because OpenDocument keeps a process only after finding it to be a
    // DocumentProcess; an entry without one gives null.
    auto* process = static_cast<DocumentProcess*>(held.get());
    if (process && process->HasWork()) process->Step(*this);
  }
  SubjectRegistry::FlushLazyNotifications();
  return !IsSettled();
}

// Returns the steps taken. A result equal to |maxSteps| may mean the work is unfinished, so ask
// IsSettled; with 0 the changes are flushed and no step is run.
int32 PreflightEngine::RunUntilSettled(int32 maxSteps) {
  int32 steps = 0;
  FlushChanges();
  while (!IsSettled() && steps < maxSteps) {
    Idle();
    ++steps;
  }
  return steps;
}

// False when the document has been closed since the target was made. The record is filled in
// before the layout moves, and its count goes up by one, so going twice to the same place can be
// told from going once.
bool PreflightEngine::Navigate(const PreflightActionTarget& target) {
  IDataBase* db = GetDocumentByKey(target.fDocumentKey);
  if (!db) return false;
  fLastNavigation = NavigationRecord{db, target.fPageIndex, target.fMasterIndex, target.fFrameID,
                                     fLastNavigation.fCount + 1};
  ShowInLayout(db, target);
  if (fNavigationHandler) fNavigationHandler(fLastNavigation);
  return true;
}

// ---- change notes -------------------------------------------------------

void PreflightEngine::NoteChange(IDataBase* db, UID uid, Change change) {
  // Notes made while loading are dropped, not put off.
  if (fLoading || !db) return;
  if (db != fAppDB && !FindDocument(db) && !FindBook(db)) return;  // a dialog's working copies
  PendingChange pending{db, uid, change};
  // The set filters repeats and the vector keeps the order: three changes of one document's
  // options between flushes leave one entry, at the place of the first.
  if (fPending.insert(pending).second) fPendingOrder.push_back(pending);
}

// |uid| may be a profile or one of its rules, and either way the profile's UID comes back. It is
// kInvalidUID when no profile in the list has it, as for a rule that has been taken out.
UID PreflightEngine::ProfileOwning(IDataBase* db, UID uid) const {
  InterfacePtr<IPreflightProfileList> list(QueryProfileList(db));
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    const UID profileUID = list->GetNthProfileUID(n);
    if (profileUID == uid) return profileUID;
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    InterfacePtr<IPreflightRuleList> rules(profile ? profile->QueryRuleList() : nullptr);
    for (int32 r = 0; rules && r < rules->GetRuleCount(); ++r)
      if (rules->GetNthRuleUID(r) == uid) return profileUID;
  }
  return kInvalidUID;
}

// Turns notes into messages on the data boss's subject. The sets keep one batch from repeating
// itself: edits of three rules in one profile lead to the same owner and so to one profile
// message.
void PreflightEngine::Broadcast(const std::vector<PendingChange>& changes) {
  std::set<std::pair<IDataBase*, UID>> profilesAnnounced;
  std::set<IDataBase*> optionsAnnounced, embeddedAnnounced;
  // A profile added in this batch is announced as an addition only.
  for (const PendingChange& change : changes)
    if (change.fChange == Change::kProfileAdded) profilesAnnounced.insert({change.fDataBase, change.fUID});
  for (const PendingChange& change : changes) {
    IDataBase* db = change.fDataBase;
    // Looked up again for each note, because an observer told of an earlier one may have closed
    // the database.
    InterfacePtr<IZmUnknown> boss(QueryDataBoss(db));
    InterfacePtr<ISubject> subject(boss.get(), IID_ISUBJECT);
    if (!subject) continue;
    const bool isDocument = FindDocument(db) != nullptr;
    auto announceProfile = [&](UID profile) {
      // A UID of zero is sent as a null reference, for a change not tied to a single profile.
      if (!profilesAnnounced.insert({db, profile}).second) return;
      UIDRef ref(db, profile);
      subject->Change(kPreflightProfileChangedMsg, IID_IPREFLIGHTPROFILE, profile ? &ref : nullptr);
    };
    auto announceEmbedded = [&]() {
      // Sent once per batch and for documents alone, on the data boss and also on the document's
      // root object, so that observers of the document itself hear of it.
      if (!isDocument || !embeddedAnnounced.insert(db).second) return;
      subject->Change(kPreflightEmbeddedProfileChangedMsg, IID_IPREFLIGHTPROFILELIST, db);
      if (db->GetRootUID() != kInvalidUID) {
        InterfacePtr<ISubject> documentSubject(static_cast<ISubject*>(db->Instantiate(db->GetRootUID(), IID_ISUBJECT)));
        if (documentSubject) documentSubject->Change(kPreflightEmbeddedProfileChangedMsg, IID_IPREFLIGHTPROFILELIST, db);
      }
    };
    auto announceOptions = [&]() {
      if (!optionsAnnounced.insert(db).second) return;
      if (FindBook(db)) {
        InterfacePtr<IPreflightBookOptions> options(boss.get(), IID_IPREFLIGHTBOOKOPTIONS);
        if (options) subject->Change(kPreflightBookOptionsChangedMsg, IID_IPREFLIGHTBOOKOPTIONS, options.get());
      } else {
        InterfacePtr<IPreflightOptions> options(boss.get(), IID_IPREFLIGHTOPTIONS);
        if (options) subject->Change(kPreflightOptionsChangedMsg, IID_IPREFLIGHTOPTIONS, options.get());
      }
    };
    switch (change.fChange) {
      case Change::kProfile:
        // Without an owner nothing is sent: the rule or profile is no longer in the list.
        if (const UID owner = ProfileOwning(db, change.fUID); owner != kInvalidUID) {
          announceProfile(owner);
          if (isDocument) announceEmbedded();
        }
        break;
      case Change::kProfileAdded:
      case Change::kProfileRemoved: {
        // The reference is built from the noted UID without a lookup, since a removed profile is
        // no longer in the list.
        UIDRef ref(db, change.fUID);
        subject->Change(change.fChange == Change::kProfileAdded ? kPreflightProfileAddedMsg : kPreflightProfileRemovedMsg,
                        IID_IPREFLIGHTPROFILELIST, &ref);
        announceEmbedded();
        break;
      }
      case Change::kOptions:
      case Change::kBookOptions: announceOptions(); break;
      // The whole state may have been replaced, so the list, the profiles and the options are
      // announced without naming a single profile.
      case Change::kEverything:
        subject->Change(kPreflightProfileListChangedMsg, IID_IPREFLIGHTPROFILELIST, nullptr);
        announceProfile(kInvalidUID);
        announceEmbedded();
        announceOptions();
        break;
    }
  }
}

// Stores first, then announces, then reconsiders. Notes that observers add go into the next round;
// after 16 rounds what is left waits for the next flush, so observers that keep answering each
// other cannot hold this up for good.
void PreflightEngine::FlushChanges() {
  if (fFlushing) return;  // the outer flush picks up what this one would
  ++fFlushing;
  // Observers may change more while they are told; a few rounds settle that.
  for (int round = 0; round < 16 && !fPendingOrder.empty(); ++round) {
    // Taken out before any work, and the set is emptied with it, so that a change made by an
    // observer can be noted anew even if it equals one being announced.
    std::vector<PendingChange> changes = std::move(fPendingOrder);
    fPendingOrder.clear();
    fPending.clear();
    // Saving goes by database, not by note: five notes in two databases make two writes.
    std::set<IDataBase*> touched;
    for (const PendingChange& change : changes) touched.insert(change.fDataBase);
    for (IDataBase* db : touched) {
      if (db == fAppDB)
        SaveApplicationState();
      else if (DocumentEntry* entry = FindDocument(db))
        WriteDocumentState(*entry);
      else if (BookEntry* book = FindBook(db))
        WriteBookState(*book);
    }
    // The state is written by now, so an observer that reads it sees the new values. Afterwards
    // all open documents are reconsidered, not just the touched ones, because a change to an
    // application profile can reach a document that has no note of its own.
    Broadcast(changes);
    // Observers may close documents while they are told: look each up again.
    for (IDataBase* db : GetOpenDocuments())
      if (DocumentEntry* entry = FindDocument(db)) Reconsider(*entry);
  }
  --fFlushing;
}

}  // namespace layoria::preflight
