// The open books of the running session: the host's side of IBook,
// IBookContentMgr, IBookList and the book utilities. Each open book is one
// DataBase whose root boss is kBookBoss, with one kBookContentBoss per
// document (UIDs 2, 3, ... in book order), and one model
// (layoria::doc::Book) that the shelf owns. The current book is the one
// opened or chosen last.
//
//   BookShelf* shelf = BookShelf::Current();
//   for (IDataBase* db : shelf->GetBooks()) { const Book* book = shelf->GetModel(db); ... }
//
// Like the document workspace, the shelf is made on first use while a
// session runs and ends with it (SessionKeeper).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/core/UID.h"
#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/objects/SessionKeeper.h"

class IBook;
class IDataBase;
class ISession;
class IZmUnknown;

namespace layoria::doc {

struct Book;

class LAYORIA_API BookShelf {
public:
  static BookShelf* Current();
  // The shelf if one exists, without making one.
  static BookShelf* Existing();
  static void EndSession();
  ~BookShelf();
  BookShelf(const BookShelf&) = delete;
  BookShelf& operator=(const BookShelf&) = delete;

  // Books, in the order they were opened.
  std::vector<IDataBase*> GetBooks() const;
  bool IsOpen(const IDataBase* db) const;
  IBook* GetBook(const IDataBase* db) const;  // not counted
  Book* GetModel(const IDataBase* db) const;
  IDataBase* FindBook(const std::filesystem::path& file) const;

  // Reads the whole file first; an open book is only made current.
  ErrorCode Open(const std::filesystem::path& file, IDataBase** opened, std::string* message);
  ErrorCode Save(IDataBase* db, std::string* message);
  ErrorCode Close(IDataBase* db);

  IDataBase* GetCurrentBook() const { return fCurrent; }
  bool SetCurrentBook(IDataBase* db);

  // The content bosses in book order.
  const std::vector<UID>& GetContents(const IDataBase* db) const;
  int32 IndexOfContent(const IDataBase* db, UID content) const;
  // The file of the |index|-th document (empty out of range).
  std::filesystem::path ContentFile(const IDataBase* db, int32 index) const;

  // Changes the model makes through the book's interfaces announce.
  void NoteSettingChanged(IDataBase* db);
  void NoteSelectionChanged(IDataBase* db);

  IZmUnknown* GetApplicationBoss() const { return fApplicationBoss; }
  ISession* GetSession() const { return fSession; }

private:
  friend class SessionKeeper<BookShelf>;
  struct Record;
  explicit BookShelf(ISession* session);
  Record* Find(const IDataBase* db) const;
  void CloseQuietly();
  void Broadcast(ChangeID change, IDataBase* db);
  void BroadcastOnBook(IDataBase* db, ChangeID change, ProtocolID protocol, void* changedBy);

  ISession* fSession;
  IZmUnknown* fApplicationBoss = nullptr;
  std::vector<std::unique_ptr<Record>> fBooks;
  IDataBase* fCurrent = nullptr;
  bool fQuiet = false;
};

}  // namespace layoria::doc
