/*
 * Owns the open documents of the session and takes them through opening, changing, saving and
 * closing. fDocuments owns the records in opening order, while fFrontToBack merely points at those
 * with a window, in stacking order, so a record must leave the second list before it is destroyed.
 * Open tells the listeners but broadcasts nothing; AnnounceOpened does that afterwards. In the
 * same way NoteModelChanged records a change and AnnounceContentChanged tells others. fQuiet mutes
 * the broadcasts when the session ends.
 */
#include "layoria/doc/objects/DocumentWorkspace.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/core/DebugAssert.h"
#include "host/core/IApplication.h"
#include "host/core/IObjectModel.h"
#include "host/core/ISession.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IActiveContext.h"
#include "host/doc/IDocument.h"
#include "host/doc/IPageList.h"
#include "layoria/core/Boss.h"
#include "layoria/core/BossLifecycle.h"
#include "layoria/core/DataBase.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/PageList.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/BookShelf.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/doc/objects/DocumentPresentation.h"
#include "layoria/doc/objects/FileErrors.h"
#include "layoria/doc/objects/LayoutView.h"

namespace fs = std::filesystem;

namespace layoria::doc {

// What the workspace keeps for one open document. Records live on the heap, so the pointers in
// fFrontToBack hold while fDocuments grows or shrinks around them.
struct DocumentWorkspace::Record {
  // The model outlives the database: bosses that die with the database may
  // still ask for it.
  std::unique_ptr<Document> fModel;
  std::unique_ptr<DataBase> fDataBase;
  // Refuses a save to the document's own file; a save under a file the caller names lifts it.
  bool fReadOnly = false;
  bool fClosing = false;
  // Goes up with each noted change and each written save. It starts at 1, so that 0 from
  // GetRevision means an unknown database.
  uint64 fRevision = 1;
  std::unique_ptr<PageList> fPageList;
  // The revision fPageList was built from; GetPageList rebuilds the list when the two differ.
  uint64 fPageListRevision = 0;
  InterfacePtr<IDocumentPresentation> fPresentation;  // null: no window
  // Tells windows apart in AnnounceActiveContext, where an address could be reused by a later
  // window.
  uint64 fWindowSerial = 0;

  IDocument* GetIDocument() const {
    InterfacePtr<IDocument> document(
        static_cast<IDocument*>(fDataBase->Instantiate(fDataBase->GetRootUID(), IID_IDOCUMENT)));
    return document.get();  // the database keeps the boss alive
  }
  // Null when the document has no window or the window has been detached.
  ILayoutView* View() const {
    auto* presentation = dynamic_cast<DocumentPresentation*>(fPresentation.get());
    return presentation ? presentation->GetLayoutView() : nullptr;
  }
};

LAYORIA_RUN_REGISTRY(SessionKeeper<DocumentWorkspace>, RunRank::kDocuments);

namespace {
// Books and documents close with the session: when its application boss
// goes (the session is still there, its utilities are not), or at the
// latest with the session's boss. (The application closes them before
// either, while its engines still run.)
[[maybe_unused]] const bool gListening = [] {
  BossLifecycle::AddDyingListener([](Boss* dying) {
    const ClassID cls = dying->GetClass();
    if (cls != kApplicationBoss && cls != kSessionBoss) return;
    // Existing is used because Current could make a new workspace while the session is going away.
    DocumentWorkspace* workspace = SessionKeeper<DocumentWorkspace>::Existing();
    BookShelf* shelf = BookShelf::Existing();
    // The session's boss ends things in any case, an application boss only if the workspace or the
    // shelf was made for that very one.
    bool ours = cls == kSessionBoss ||
                (workspace && workspace->GetApplicationBoss() == static_cast<IZmUnknown*>(dying)) ||
                (shelf && shelf->GetApplicationBoss() == static_cast<IZmUnknown*>(dying));
    if (ours) DocumentWorkspace::EndSession();
  });
  return true;
}();

// Covers the graphic links of master and page frames and the word-list files, which are resolved
// against `folder`.
void MakePathsAbsolute(Document& model, const fs::path& folder) {
  auto absolute = [&](std::string& path) {
    // Empty and absolute paths stay as they are. With the folder "/jobs/map", "../art/a.png"
    // becomes "/jobs/art/a.png".
    if (!path.empty() && fs::path(path).is_relative()) path = (folder / path).lexically_normal().string();
  };
  for (MasterPage& master : model.masters)
    for (Frame& frame : master.frames)
      if (frame.graphic) absolute(frame.graphic->link.path);
  for (Page& page : model.pages)
    for (Frame& frame : page.frames)
      if (frame.graphic) absolute(frame.graphic->link.path);
  for (UserDictionary& dictionary : model.dictionaries)
    if (dictionary.file) absolute(*dictionary.file);
}

// Makes paths comparable without throwing. Parts that do not exist yet are accepted, and a failing
// step falls back to lexical tidying.
fs::path Canonical(const fs::path& file) {
  std::error_code ec;
  fs::path absolute = fs::absolute(file, ec);
  if (ec) return file.lexically_normal();
  fs::path canonical = fs::weakly_canonical(absolute, ec);
  return ec ? absolute.lexically_normal() : canonical;
}

}  // namespace

DocumentWorkspace* DocumentWorkspace::Current() { return SessionKeeper<DocumentWorkspace>::Current(); }

void DocumentWorkspace::EndSession() {
  // Books end first, so listeners hear of their closing while the documents are still open.
  BookShelf::EndSession();
  SessionKeeper<DocumentWorkspace>::EndSession();
}

DocumentWorkspace::DocumentWorkspace(ISession* session) : fSession(session) {
  InterfacePtr<IApplication> application(session->QueryApplication());
  fApplicationBoss = Boss::From(application.get());
}

DocumentWorkspace::~DocumentWorkspace() { CloseQuietly(); }

void DocumentWorkspace::CloseQuietly() {
  // Set before anything closes: in contrast to Close, no observer is told and no next window is
  // announced, but the listeners still hear of each document.
  fQuiet = true;
  while (!fDocuments.empty()) {
    Record* record = fDocuments.back().get();
    // Taken out of the stacking order first, so a listener that asks for the front window is not
    // given this one.
    fFrontToBack.erase(std::remove(fFrontToBack.begin(), fFrontToBack.end(), record), fFrontToBack.end());
    record->fClosing = true;
    IDataBase* db = record->fDataBase.get();
    DocumentListener::ForEach([&](DocumentListener& listener) { listener.DocumentClosing(db); });
    // View and window hold uncounted pointers to the database and must let go before it is
    // destroyed.
    if (auto* presentation = dynamic_cast<DocumentPresentation*>(record->fPresentation.get())) {
      if (auto* view = dynamic_cast<LayoutView*>(presentation->GetLayoutView())) view->Detach();
      presentation->Detach();
    }
    auto it = std::find_if(fDocuments.begin(), fDocuments.end(), [&](const auto& r) { return r.get() == record; });
    if (it == fDocuments.end()) continue;  // a listener closed it meanwhile
    std::unique_ptr<Record> closing = std::move(*it);
    fDocuments.erase(it);
  }
  fFrontToBack.clear();
}

// ---- lookups ---------------------------------------------------------------

DocumentWorkspace::Record* DocumentWorkspace::Find(const IDataBase* db) const {
  // The pointer is compared, not followed, so a database that has gone is simply not found.
  // Closing records are found; callers check fClosing where it matters.
  if (!db) return nullptr;
  for (const auto& record : fDocuments)
    if (record->fDataBase.get() == db) return record.get();
  return nullptr;
}

std::vector<IDataBase*> DocumentWorkspace::GetDocuments() const {
  std::vector<IDataBase*> documents;
  for (const auto& record : fDocuments)
    if (!record->fClosing) documents.push_back(record->fDataBase.get());
  return documents;
}

int32 DocumentWorkspace::CountDocuments() const { return static_cast<int32>(GetDocuments().size()); }

IDataBase* DocumentWorkspace::GetNthDocument(int32 index) const {
  std::vector<IDataBase*> documents = GetDocuments();
  return index >= 0 && index < static_cast<int32>(documents.size()) ? documents[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

bool DocumentWorkspace::IsOpen(const IDataBase* db) const {
  Record* record = Find(db);
  return record && !record->fClosing;
}

IDocument* DocumentWorkspace::GetDocument(const IDataBase* db) const {
  Record* record = Find(db);
  // Works for a closing document too, since observers of the close still ask for its interface.
  return record ? record->GetIDocument() : nullptr;
}

Document* DocumentWorkspace::GetModel(const IDataBase* db) const {
  Record* record = Find(db);
  return record ? record->fModel.get() : nullptr;
}

Document* DocumentWorkspace::ModelOf(const IDocument* document) {
  DocumentWorkspace* workspace = Current();
  // The database is reached through the document itself, which therefore must still be alive.
  return workspace && document ? workspace->GetModel(::GetDataBase(document)) : nullptr;
}

const PageList* DocumentWorkspace::GetPageList(const IDataBase* db) {
  Record* record = Find(db);
  if (!record) return nullptr;
  // Built on demand and kept until the revision moves: a list made at revision 4 is replaced on
  // the first call after a change to 5. The old list is destroyed then, so callers should not hold
  // on to the pointer.
  if (!record->fPageList || record->fPageListRevision != record->fRevision) {
    record->fPageList = std::make_unique<PageList>(*record->fModel);
    record->fPageListRevision = record->fRevision;
  }
  return record->fPageList.get();
}

IDataBase* DocumentWorkspace::FindDocument(const fs::path& file) const {
  if (file.empty()) return nullptr;
  // Untitled documents have no file and never match. A closing document does not match either, so
  // opening its file during the close loads it anew.
  fs::path wanted = Canonical(file);
  for (const auto& record : fDocuments)
    if (!record->fClosing && !record->fModel->file.empty() && Canonical(record->fModel->file) == wanted)
      return record->fDataBase.get();
  return nullptr;
}

bool DocumentWorkspace::IsReadOnly(const IDataBase* db) const {
  Record* record = Find(db);
  return record && record->fReadOnly;
}

uint64 DocumentWorkspace::GetRevision(const IDataBase* db) const {
  Record* record = Find(db);
  return record ? record->fRevision : 0;
}

// ---- opening -----------------------------------------------------------------

std::string DocumentWorkspace::NextUntitledName() { return "Untitled-" + std::to_string(++fUntitledCount); }

// Returns a document that is open already, or builds a record and lets the listeners see it.
// Failures come back in the result, and up to the point where the record joins fDocuments they
// leave the workspace's documents unchanged.
DocumentWorkspace::OpenResult DocumentWorkspace::Open(const OpenRequest& request) {
  OpenResult result;
  // An untitled or separate copy is wanted as a document of its own, even if the same file is
  // open.
  if (!request.fFile.empty() && !request.fUntitled && !request.fSeparate) {
    if (IDataBase* open = FindDocument(request.fFile)) {
      result.fDataBase = open;
      result.fReused = true;
      if (request.fWindow) {
        Record* record = Find(open);
        // The document may have been opened without a window before.
        if (!record->fPresentation) OpenWindow(*record);
        // OpenWindow may just have put the record in front, so it is removed before it is inserted
        // and appears once.
        fFrontToBack.erase(std::remove(fFrontToBack.begin(), fFrontToBack.end(), record), fFrontToBack.end());
        // If no window could be made, the record stays out of the stacking order.
        if (record->fPresentation) fFrontToBack.insert(fFrontToBack.begin(), record);
        ShowWindow(*record);
      }
      return result;
    }
  }

  auto model = std::make_unique<Document>();
  if (request.fFile.empty()) {
    *model = Document::NewDefault(NextUntitledName());
    result.fNew = true;
  } else {
    try {
      *model = DocumentFile::Load(request.fFile);
    } catch (const DocumentFileError& e) {
      result.fError = FileErrors::CodeOf(e);
      result.fMessage = e.what();
      return result;
    } catch (const std::exception& e) {
      result.fError = kFileError;
      result.fMessage = request.fFile.string() + ": cannot open: " + e.what();
      return result;
    }
    if (request.fUntitled) {
      // Without a folder of its own, its relative links and word lists
      // would name nothing: they keep naming the same files.
      MakePathsAbsolute(*model, model->Folder());
      // Without a file, Save asks for a target and FindDocument passes the document by, so the
      // file it came from can be opened beside it.
      model->file.clear();
      model->name = NextUntitledName();
    }
  }
  // A name in the request wins over the file's; an untitled number drawn above is used up all the
  // same.
  if (!request.fName.empty()) model->name = request.fName;
  model->modified = false;

  auto record = std::make_unique<Record>();
  record->fModel = std::move(model);
  // Read-only protects a file, so it is dropped for a document that has none.
  record->fReadOnly = request.fReadOnly && !record->fModel->file.empty();
  record->fDataBase = std::make_unique<DataBase>(WideString(record->fModel->name));
  // Made outside the undo records: opening is not undone, and a command
  // that happens to be running must not take the new database along.
  constexpr UID kRootUID = 1;
  if (!record->fDataBase->RecreateBoss(kRootUID, kDocBoss)) {
    result.fError = kFailure;
    result.fMessage = "the document class kDocBoss is not defined";
    return result;
  }
  record->fDataBase->SetRootUID(kRootUID);
  // Taken before the record is moved into the list; both objects stay where they are.
  IDataBase* db = record->fDataBase.get();
  Document* opened = record->fModel.get();
  fDocuments.push_back(std::move(record));
  // The window is set up before the listeners are called but shown after them, so engines know the
  // document by the time it appears.
  if (request.fWindow) OpenWindow(*fDocuments.back());

  const bool isNew = result.fNew;
  DocumentListener::ForEach([&](DocumentListener& listener) { listener.DocumentOpened(db, opened, isNew); });
  // What the listeners set up (the preflight engine's data) is not a change.
  if (Record* added = Find(db)) {
    added->fDataBase->SetModified(false);
    added->fModel->modified = false;
    result.fDataBase = db;
    if (request.fWindow) ShowWindow(*added);
  } else {
    result.fError = kFailure;  // a listener closed it again
    result.fMessage = request.fFile.string() + ": closed while it was being opened";
  }
  return result;
}

void DocumentWorkspace::AnnounceOpened(const OpenResult& result, ICommand* command) {
  // A reused document was announced when it was first opened. IsOpen also leaves out one that has
  // closed since.
  if (!result.fReused && IsOpen(result.fDataBase))
    BroadcastOnApplication(result.fNew ? kAfterNewDocMessage : kAfterOpenDocMessage, command);
  AnnounceActiveContext();
}

// Puts the record in front without looking for an older entry, so it is meant for a record that
// has no presentation yet. The host window itself appears with ShowWindow.
bool DocumentWorkspace::OpenWindow(Record& record) {
  InterfacePtr<IDocumentPresentation> presentation(CreateObject2<IDocumentPresentation>(kDocumentPresentationBoss));
  InterfacePtr<ILayoutView> view(CreateObject2<ILayoutView>(kLayoutViewBoss));
  auto* window = dynamic_cast<DocumentPresentation*>(presentation.get());
  auto* layout = dynamic_cast<LayoutView*>(view.get());
  // The casts also give null when an object could not be created, so this covers a missing class
  // as well as a foreign implementation.
  if (!window || !layout) {
    ZmAssertFail("DocumentWorkspace: kDocumentPresentationBoss or kLayoutViewBoss is not defined");
    return false;
  }
  // The view is attached while `view` still holds it; the next step hands that reference to the
  // window.
  layout->Attach(record.fDataBase.get(), presentation.get());
  window->Attach(record.fDataBase.get(), std::move(view));
  record.fPresentation = std::move(presentation);
  record.fWindowSerial = fNextWindowSerial++;
  fFrontToBack.insert(fFrontToBack.begin(), &record);
  return true;
}

void DocumentWorkspace::ShowWindow(Record& record) {
  if (auto* presentation = dynamic_cast<DocumentPresentation*>(record.fPresentation.get())) presentation->ShowWindow();
}

// ---- saving and closing -------------------------------------------------------

ErrorCode DocumentWorkspace::Save(IDataBase* db, const fs::path* asFile, bool verify, std::string* message) {
  Record* record = Find(db);
  if (!record || record->fClosing) {
    if (message) *message = "the document is not open";
    return kDocNotOpenError;
  }
  Document& model = *record->fModel;
  fs::path target = asFile ? *asFile : model.file;
  if (target.empty()) {
    if (message) *message = model.name + ": the document has no file yet; save it under a file";
    return kDocNoFileError;
  }
  // Applies when no file is given; saving a read-only document elsewhere is allowed.
  if (!asFile && record->fReadOnly) {
    if (message) *message = target.string() + ": the document was opened read-only; save it under another file";
    return kDocReadOnlyError;
  }
  // Compared after the write, so observers hear of a new name only if the save brought one.
  const std::string oldName = model.name;
  try {
    DocumentFile::Save(model, target);
  } catch (const DocumentFileError& e) {
    if (message) *message = e.what();
    return FileErrors::CodeOf(e);
  } catch (const std::exception& e) {
    if (message) *message = target.string() + ": cannot save: " + e.what();
    return kFileError;
  }
  // A save counts as a new revision, which makes GetPageList build its list again.
  ++record->fRevision;
  record->fDataBase->SetName(WideString(model.name));
  if (asFile) record->fReadOnly = false;
  if (verify) {
    std::ifstream in(model.file, std::ios::binary);
    std::ostringstream written;
    written << in.rdbuf();
    // Compares the bytes on disk with the text the model gives now; a file that cannot be opened
    // for reading fails as well.
    if (!in || written.str() != DocumentFile::ToText(model)) {
      // The file on disk is not what the document holds: it still needs saving.
      model.modified = true;
      record->fDataBase->SetModified(true);
      if (message) *message = model.file.string() + ": the saved file does not read back as written";
      // Leaves before the listeners and observers are told, so nobody hears of a save that did not
      // verify.
      return kDocVerifyError;
    }
  }
  // The marks are cleared after the optional check, as a failed check has to leave the document
  // modified.
  record->fDataBase->SetModified(false);
  model.modified = false;

  DocumentListener::ForEach([&](DocumentListener& listener) { listener.DocumentSaved(db); });
  // The document's own observers are told first, then those of the application.
  IDocument* document = record->GetIDocument();
  if (model.name != oldName) BroadcastOnDocument(*record, kDocumentNameChangedMessage, IID_IDOCUMENT, document);
  BroadcastOnDocument(*record, kAfterSaveDocMessage, IID_IDOCUMENT, document);
  BroadcastOnApplication(kAfterSaveDocMessage, document);
  return kSuccess;
}

// Asks no question and writes nothing: unsaved changes are lost with the record. A caller that
// wants to save must do so first.
ErrorCode DocumentWorkspace::Close(IDataBase* db) {
  Record* record = Find(db);
  if (!record) return kDocNotOpenError;
  if (record->fClosing) return kSuccess;  // asked again while it closes
  // From now on IsOpen, GetDocuments and FindDocument leave the document out, while GetDocument
  // and GetModel still reach it.
  record->fClosing = true;
  IDocument* document = record->GetIDocument();
  BroadcastOnDocument(*record, kBeforeCloseDocMessage, IID_IDOCUMENT, document);
  BroadcastOnApplication(kBeforeCloseDocMessage, document);
  // The next window comes to the front while the document still exists,
  // so that observers can let go of it.
  fFrontToBack.erase(std::remove(fFrontToBack.begin(), fFrontToBack.end(), record), fFrontToBack.end());
  AnnounceActiveContext();
  // The listeners come after the broadcasts here, so an engine still knows the document while
  // observers hear that it is closing.
  DocumentListener::ForEach([&](DocumentListener& listener) { listener.DocumentClosing(db); });

  if (auto* presentation = dynamic_cast<DocumentPresentation*>(record->fPresentation.get())) {
    // The view is detached first, because the window drops its reference to the view in its own
    // Detach.
    if (auto* view = dynamic_cast<LayoutView*>(presentation->GetLayoutView())) view->Detach();
    presentation->Detach();
  }
  auto it = std::find_if(fDocuments.begin(), fDocuments.end(), [&](const auto& r) { return r.get() == record; });
  std::unique_ptr<Record> closing = std::move(*it);
  fDocuments.erase(it);
  closing.reset();
  // The document is gone by now, so there is no object to name as the cause.
  BroadcastOnApplication(kAfterCloseDocMessage, nullptr);
  return kSuccess;
}

void DocumentWorkspace::SetName(IDataBase* db, const std::string& name) {
  Record* record = Find(db);
  // The same name again causes no broadcast. A new one leaves the modified marks as they are.
  if (!record || record->fModel->name == name) return;
  record->fModel->name = name;
  record->fDataBase->SetName(WideString(name));
  BroadcastOnDocument(*record, kDocumentNameChangedMessage, IID_IDOCUMENT, record->GetIDocument());
}

bool DocumentWorkspace::IsModified(const IDataBase* db) const {
  Record* record = Find(db);
  // Either mark is enough, since the database and the model can each be marked without the other.
  return record && (record->fDataBase->IsModified() || record->fModel->modified);
}

void DocumentWorkspace::SetModified(IDataBase* db, bool modified) {
  if (Record* record = Find(db)) {
    record->fDataBase->SetModified(modified);
    record->fModel->modified = modified;
  }
}

// ---- changes of the model -----------------------------------------------------

void DocumentWorkspace::NoteModelChanged(IDataBase* db) {
  // Must come before AnnounceContentChanged; otherwise a listener that asks for the page list gets
  // the one from before the change.
  if (Record* record = Find(db)) {
    ++record->fRevision;
    record->fDataBase->SetModified(true);
    record->fModel->modified = true;
  }
}

// Tells the view, then the listeners, then the observers. It neither raises the revision nor marks
// the document as modified.
void DocumentWorkspace::AnnounceContentChanged(IDataBase* db, bool pagesChanged, bool pageNamesChanged,
                                               const std::vector<uint32>* frameIDs) {
  Record* record = Find(db);
  if (!record || record->fClosing) return;
  // The view and the selection keep to what the document still has.
  if (ILayoutView* view = record->View()) {
    int32 page = view->GetCurrentPageIndex();
    // If a change leaves three pages while the view shows index 4, the view moves to index 2, the
    // last page.
    if (page >= static_cast<int32>(record->fModel->pages.size()))
      view->ShowPage(static_cast<int32>(record->fModel->pages.size()) - 1);
    // The window shows the page as it is now.
    if (auto* layout = dynamic_cast<LayoutView*>(view)) layout->Changed();
  }
  DocumentListener::ForEach([&](DocumentListener& listener) {
    // A frame list says that nothing but those frames changed; null stands for a change of any
    // kind.
    if (frameIDs)
      listener.FramesChanged(db, *frameIDs);
    else
      listener.DocumentChanged(db);
  });
  if (!Find(db)) return;  // a listener closed it
  BroadcastOnDocument(*record, kDocumentChangedMessage, IID_IDOCUMENT, record->GetIDocument());
  InterfacePtr<IPageList> pages(
      static_cast<IPageList*>(record->fDataBase->Instantiate(record->fDataBase->GetRootUID(), IID_IPAGELIST)));
  // The two messages are independent, as page names can change while the pages themselves stay.
  if (pagesChanged) BroadcastOnDocument(*record, kPageListChangedMessage, IID_IPAGELIST, pages.get());
  if (pageNamesChanged) BroadcastOnDocument(*record, kPageNumberingChangedMessage, IID_IPAGENUMBERING, pages.get());
}

// ---- windows ----------------------------------------------------------------

std::vector<IDocumentPresentation*> DocumentWorkspace::GetPresentations() const {
  std::vector<IDocumentPresentation*> windows;
  for (Record* record : fFrontToBack) windows.push_back(record->fPresentation.get());
  return windows;
}

IDocumentPresentation* DocumentWorkspace::GetFrontPresentation() const {
  return fFrontToBack.empty() ? nullptr : fFrontToBack.front()->fPresentation.get();
}

IDocumentPresentation* DocumentWorkspace::GetPresentation(const IDataBase* db) const {
  Record* record = Find(db);
  // The window of a closing document is no longer handed out.
  return record && !record->fClosing ? record->fPresentation.get() : nullptr;
}

IDataBase* DocumentWorkspace::GetFrontDocument() const {
  return fFrontToBack.empty() ? nullptr : fFrontToBack.front()->fDataBase.get();
}

ILayoutView* DocumentWorkspace::GetFrontView() const {
  return fFrontToBack.empty() ? nullptr : fFrontToBack.front()->View();
}

bool DocumentWorkspace::BringToFront(IDataBase* db) {
  Record* record = Find(db);
  if (!record || record->fClosing) return false;
  // Gives a window to a document that was opened without one, and fails if none can be made.
  if (!record->fPresentation && !OpenWindow(*record)) return false;
  fFrontToBack.erase(std::remove(fFrontToBack.begin(), fFrontToBack.end(), record), fFrontToBack.end());
  fFrontToBack.insert(fFrontToBack.begin(), record);
  ShowWindow(*record);
  // Comes after the reordering, because it compares the new front record with what was announced
  // last.
  AnnounceActiveContext();
  return true;
}

// ---- broadcasts -------------------------------------------------------------

void DocumentWorkspace::BroadcastOnApplication(ChangeID change, void* changedBy) {
  if (fQuiet || !fApplicationBoss) return;
  if (InterfacePtr<ISubject> subject(fApplicationBoss, IID_ISUBJECT); subject)
    subject->Change(change, IID_IDOCUMENT, changedBy);
}

void DocumentWorkspace::BroadcastOnDocument(const Record& record, ChangeID change, ProtocolID protocol,
                                            void* changedBy) {
  if (fQuiet) return;
  InterfacePtr<ISubject> subject(
      static_cast<ISubject*>(record.fDataBase->Instantiate(record.fDataBase->GetRootUID(), IID_ISUBJECT)));
  if (subject) subject->Change(change, protocol, changedBy);
}

void DocumentWorkspace::AnnounceActiveContext() {
  if (fQuiet) return;
  Record* front = fFrontToBack.empty() ? nullptr : fFrontToBack.front();
  // Serials are compared instead of pointers, which a later database could reuse; 0 stands for no
  // front document.
  const uint64 document = front ? front->fDataBase->GetSerial() : 0;
  const uint64 view = front ? front->fWindowSerial : 0;
  const bool documentChanged = document != fAnnouncedDocument;
  const bool viewChanged = view != fAnnouncedView;
  // Calls that leave the same document and window in front are silent, so callers may announce
  // freely.
  if (!documentChanged && !viewChanged) return;
  // Noted first: an observer that brings another window forward announces
  // that change itself, and this one is not repeated after it.
  fAnnouncedDocument = document;
  fAnnouncedView = view;
  InterfacePtr<ISubject> subject(fSession, IID_ISUBJECT);
  InterfacePtr<IActiveContext> context(fSession, IID_IACTIVECONTEXT);
  if (!subject) return;
  if (documentChanged) subject->Change(kActiveDocumentChangedMessage, IID_IACTIVECONTEXT, context.get());
  // Say the view goes from 3 to 5 and an observer of the first message brings window 7 forward.
  // That inner call notes and announces 7, so the message for 5 is dropped here.
  if (viewChanged && fAnnouncedView == view)
    subject->Change(kActiveViewChangedMessage, IID_IACTIVECONTEXT, context.get());
}

// ---- hooks ------------------------------------------------------------------

template <class Hook>
void DocumentWorkspace::SetHook(Hook DocumentWorkspace::*hook, Hook value) {
  // Hooks are members of the workspace: they end with the session, and one set while there is no
  // workspace is dropped.
  if (DocumentWorkspace* workspace = Current()) workspace->*hook = std::move(value);
}

template <class Hook>
const Hook& DocumentWorkspace::GetHook(Hook DocumentWorkspace::*hook) {
  // Lets callers get a reference even without a workspace; an empty hook must be tested before it
  // is called.
  static const Hook kNone;
  const DocumentWorkspace* workspace = Current();
  return workspace ? workspace->*hook : kNone;
}

void DocumentWorkspace::SetSaveChangesQuestion(SaveChangesQuestion question) {
  SetHook(&DocumentWorkspace::fQuestion, std::move(question));
}
const DocumentWorkspace::SaveChangesQuestion& DocumentWorkspace::GetSaveChangesQuestion() {
  return GetHook(&DocumentWorkspace::fQuestion);
}
void DocumentWorkspace::SetSaveFileChooser(SaveFileChooser chooser) {
  SetHook(&DocumentWorkspace::fChooser, std::move(chooser));
}
const DocumentWorkspace::SaveFileChooser& DocumentWorkspace::GetSaveFileChooser() {
  return GetHook(&DocumentWorkspace::fChooser);
}
void DocumentWorkspace::SetErrorReporter(ErrorReporter reporter) {
  SetHook(&DocumentWorkspace::fReporter, std::move(reporter));
}
void DocumentWorkspace::ReportError(const std::string& message) {
  // Without a reporter the message is dropped.
  if (const ErrorReporter& reporter = GetHook(&DocumentWorkspace::fReporter)) reporter(message);
}

}  // namespace layoria::doc
