/*
 * Keeps the open books as records, each pairing a model read from disk with a database whose
 * bosses stand for the book and its documents. Open loads a file and adds a record, Save writes
 * the model back, and Close takes the record out again. Lookups go by database pointer through
 * Find, which still finds a record that is closing, while GetBooks, IsOpen and FindBook leave it
 * out. fCurrent follows opening and closing, and fQuiet mutes the broadcasts once the shelf closes
 * its books at the end of the session.
 */
#include "layoria/doc/objects/BookShelf.h"

#include <algorithm>

#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookContentMgr.h"
#include "layoria/core/Boss.h"
#include "layoria/core/DataBase.h"
#include "layoria/doc/BookFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/doc/objects/FileErrors.h"

namespace fs = std::filesystem;

namespace layoria::doc {

struct BookShelf::Record {
  // Members are destroyed in reverse order, so the model outlives the database and its bosses.
  std::unique_ptr<Book> fModel;
  std::unique_ptr<DataBase> fDataBase;
  // Entry i belongs to document i of the model and has the UID i + 2.
  std::vector<UID> fContents;
  bool fClosing = false;
};

LAYORIA_RUN_REGISTRY(SessionKeeper<BookShelf>, RunRank::kBooks);

namespace {
// Brings different spellings of one file to the same form, resolving links as far as the path
// exists. It reports no error: if a step fails, the path is only tidied lexically.
fs::path Canonical(const fs::path& file) {
  std::error_code ec;
  fs::path absolute = fs::absolute(file, ec);
  if (ec) return file.lexically_normal();
  fs::path canonical = fs::weakly_canonical(absolute, ec);
  return ec ? absolute.lexically_normal() : canonical;
}
}  // namespace

BookShelf* BookShelf::Current() { return SessionKeeper<BookShelf>::Current(); }

BookShelf* BookShelf::Existing() { return SessionKeeper<BookShelf>::Existing(); }

void BookShelf::EndSession() { SessionKeeper<BookShelf>::EndSession(); }

BookShelf::BookShelf(ISession* session) : fSession(session) {
  InterfacePtr<IApplication> application(session->QueryApplication());
  fApplicationBoss = Boss::From(application.get());
}

BookShelf::~BookShelf() { CloseQuietly(); }

void BookShelf::CloseQuietly() {
  // From here on Broadcast and BroadcastOnBook return at once; the listeners are still told.
  fQuiet = true;
  fCurrent = nullptr;
  while (!fBooks.empty()) {
    Record* record = fBooks.back().get();
    record->fClosing = true;
    IDataBase* db = record->fDataBase.get();
    DocumentListener::ForEach([&](DocumentListener& listener) { listener.BookClosing(db); });
    // Looked for again by address, since a listener may have changed the list during the call.
    auto it = std::find_if(fBooks.begin(), fBooks.end(), [&](const auto& r) { return r.get() == record; });
    if (it == fBooks.end()) continue;
    std::unique_ptr<Record> closing = std::move(*it);
    fBooks.erase(it);
  }
}

// Gives null for a null or unknown database. A closing record is still returned, so a caller that
// needs an open book checks fClosing itself.
BookShelf::Record* BookShelf::Find(const IDataBase* db) const {
  if (!db) return nullptr;
  for (const auto& record : fBooks)
    if (record->fDataBase.get() == db) return record.get();
  return nullptr;
}

std::vector<IDataBase*> BookShelf::GetBooks() const {
  std::vector<IDataBase*> books;
  for (const auto& record : fBooks)
    if (!record->fClosing) books.push_back(record->fDataBase.get());
  return books;
}

bool BookShelf::IsOpen(const IDataBase* db) const {
  Record* record = Find(db);
  return record && !record->fClosing;
}

IBook* BookShelf::GetBook(const IDataBase* db) const {
  Record* record = Find(db);
  if (!record) return nullptr;
  InterfacePtr<IBook> book(
      static_cast<IBook*>(record->fDataBase->Instantiate(record->fDataBase->GetRootUID(), IID_IBOOK)));
  return book.get();  // the database keeps the boss alive
}

Book* BookShelf::GetModel(const IDataBase* db) const {
  Record* record = Find(db);
  return record ? record->fModel.get() : nullptr;
}

IDataBase* BookShelf::FindBook(const fs::path& file) const {
  if (file.empty()) return nullptr;
  // Both sides are canonical, so "./atlas.book" finds a book opened as "atlas.book" from the same
  // folder.
  fs::path wanted = Canonical(file);
  for (const auto& record : fBooks)
    if (!record->fClosing && Canonical(record->fModel->file) == wanted) return record->fDataBase.get();
  return nullptr;
}

ErrorCode BookShelf::Open(const fs::path& file, IDataBase** opened, std::string* message) {
  if (opened) *opened = nullptr;
  // A book that is already open is not read again, which keeps the unsaved changes in its model.
  if (IDataBase* open = FindBook(file)) {
    SetCurrentBook(open);
    if (opened) *opened = open;
    return kSuccess;
  }
  // Loaded before any record exists, so a file that cannot be read leaves the shelf as it was.
  auto model = std::make_unique<Book>();
  try {
    *model = BookFile::Load(file);
  } catch (const DocumentFileError& e) {
    if (message) *message = e.what();
    return FileErrors::CodeOf(e);
  } catch (const std::exception& e) {
    if (message) *message = file.string() + ": cannot open: " + e.what();
    return kFileError;
  }
  model->modified = false;

  auto record = std::make_unique<Record>();
  record->fModel = std::move(model);
  record->fDataBase = std::make_unique<DataBase>(WideString(record->fModel->name));
  // Made outside the undo records: opening a book is not undone.
  constexpr UID kRootUID = 1;
  if (!record->fDataBase->RecreateBoss(kRootUID, kBookBoss)) {
    if (message) *message = "the book class kBookBoss is not defined";
    return kFailure;
  }
  record->fDataBase->SetRootUID(kRootUID);
  for (std::size_t i = 0; i < record->fModel->documents.size(); ++i) {
    // With the root at 1, documents 0, 1 and 2 get the UIDs 2, 3 and 4.
    const UID content = kRootUID + 1 + static_cast<UID>(i);
    if (!record->fDataBase->RecreateBoss(content, kBookContentBoss)) {
      if (message) *message = "the book content class kBookContentBoss is not defined";
      return kFailure;
    }
    record->fContents.push_back(content);
  }
  // Both pointers stay good after the move below, which passes on the ownership of the record but
  // does not move what it points to.
  IDataBase* db = record->fDataBase.get();
  Book* book = record->fModel.get();
  fBooks.push_back(std::move(record));
  DocumentListener::ForEach([&](DocumentListener& listener) { listener.BookOpened(db, book); });
  // A listener may have closed the book, so the record is looked up afresh; `db` is compared
  // there, not followed.
  Record* added = Find(db);
  if (!added) {
    if (message) *message = file.string() + ": closed while it was being opened";
    return kFailure;
  }
  // Whatever the listeners changed while they heard of the book does not count as unsaved work.
  added->fDataBase->SetModified(false);
  added->fModel->modified = false;
  Broadcast(kAfterOpenBookMessage, db);
  SetCurrentBook(db);
  if (opened) *opened = db;
  return kSuccess;
}

ErrorCode BookShelf::Save(IDataBase* db, std::string* message) {
  Record* record = Find(db);
  if (!record || record->fClosing) {
    if (message) *message = "the book is not open";
    return kDocNotOpenError;
  }
  try {
    BookFile::Save(*record->fModel, record->fModel->file);
  } catch (const DocumentFileError& e) {
    if (message) *message = e.what();
    return FileErrors::CodeOf(e);
  } catch (const std::exception& e) {
    if (message) *message = record->fModel->file.string() + ": cannot save: " + e.what();
    return kFileError;
  }
  // Reached only when the write succeeded; a failed save leaves the database's modified mark
  // alone.
  record->fDataBase->SetModified(false);
  Broadcast(kAfterSaveBookMessage, db);
  return kSuccess;
}

ErrorCode BookShelf::Close(IDataBase* db) {
  Record* record = Find(db);
  if (!record) return kDocNotOpenError;
  // An observer or listener that asks again during the close gets success, and the record is not
  // taken out twice.
  if (record->fClosing) return kSuccess;
  record->fClosing = true;
  // Sent while the record is still in the list, so GetBook can hand observers the interface of the
  // closing book.
  Broadcast(kBeforeCloseBookMessage, db);
  DocumentListener::ForEach([&](DocumentListener& listener) { listener.BookClosing(db); });
  auto it = std::find_if(fBooks.begin(), fBooks.end(), [&](const auto& r) { return r.get() == record; });
  std::unique_ptr<Record> closing = std::move(*it);
  fBooks.erase(it);
  if (fCurrent == db) {
    fCurrent = nullptr;
    // The last opened of the remaining books takes over: with A, B and C open and B current,
    // closing B makes C current.
    IDataBase* next = fBooks.empty() ? nullptr : fBooks.back()->fDataBase.get();
    if (next) {
      SetCurrentBook(next);
    } else if (!fQuiet) {
      // No book is left, so observers receive null as the new current book.
      if (InterfacePtr<ISubject> subject(fSession, IID_ISUBJECT); subject)
        subject->Change(kCurrentBookChangedMessage, IID_IBOOKLIST, nullptr);
    }
  }
  // The database and model go last, after observers have heard which book is current now.
  closing.reset();
  return kSuccess;
}

// Returns false for a null, unknown or closing book. Choosing the book that is current already
// succeeds without a broadcast.
bool BookShelf::SetCurrentBook(IDataBase* db) {
  if (!IsOpen(db)) return false;
  if (fCurrent == db) return true;
  fCurrent = db;
  Broadcast(kCurrentBookChangedMessage, db);
  return true;
}

// The reference points into the record and ends with the book; an unknown database gets a shared
// empty list.
const std::vector<UID>& BookShelf::GetContents(const IDataBase* db) const {
  static const std::vector<UID> kNone;
  Record* record = Find(db);
  return record ? record->fContents : kNone;
}

int32 BookShelf::IndexOfContent(const IDataBase* db, UID content) const {
  const std::vector<UID>& contents = GetContents(db);
  auto it = std::find(contents.begin(), contents.end(), content);
  return it == contents.end() ? -1 : static_cast<int32>(it - contents.begin());
}

fs::path BookShelf::ContentFile(const IDataBase* db, int32 index) const {
  Record* record = Find(db);
  if (!record || index < 0 || index >= static_cast<int32>(record->fModel->documents.size())) return {};
  return record->fModel->documents[static_cast<std::size_t>(index)].Resolve(record->fModel->Folder());
}

// Marks both the database and the model as modified before observers hear of it.
void BookShelf::NoteSettingChanged(IDataBase* db) {
  Record* record = Find(db);
  if (!record) return;
  record->fDataBase->SetModified(true);
  record->fModel->modified = true;
  BroadcastOnBook(db, kBookChangedMessage, IID_IBOOK, GetBook(db));
}

// Leaves the modified marks alone, as choosing documents in the book does not alter it.
void BookShelf::NoteSelectionChanged(IDataBase* db) {
  if (!Find(db)) return;
  InterfacePtr<IBookContentMgr> contents(GetBook(db), IID_IBOOKCONTENTMGR);
  BroadcastOnBook(db, kBookSelectionChangedMessage, IID_IBOOKCONTENTMGR, contents.get());
}

// Goes out on the session's subject, for observers of the list of books; BroadcastOnBook uses the
// subject of the one book's root boss.
void BookShelf::Broadcast(ChangeID change, IDataBase* db) {
  if (fQuiet) return;
  if (InterfacePtr<ISubject> subject(fSession, IID_ISUBJECT); subject)
    subject->Change(change, IID_IBOOKLIST, GetBook(db));
}

void BookShelf::BroadcastOnBook(IDataBase* db, ChangeID change, ProtocolID protocol, void* changedBy) {
  Record* record = Find(db);
  if (fQuiet || !record) return;
  InterfacePtr<ISubject> subject(
      static_cast<ISubject*>(record->fDataBase->Instantiate(record->fDataBase->GetRootUID(), IID_ISUBJECT)));
  if (subject) subject->Change(change, protocol, changedBy);
}

}  // namespace layoria::doc
