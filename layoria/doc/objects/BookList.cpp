// IBookList of the session's boss: the open books in the order they were opened.
#include "host/core/CZmUnknown.h"
#include "host/doc/IBookList.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/objects/BookShelf.h"

namespace layoria::doc {
namespace {

// A view of the shelf with no list of its own, so it follows books as they open and close.
class BookList final : public CZmUnknown<IBookList> {
public:
  explicit BookList(IZmUnknown* boss) : CZmUnknown<IBookList>(boss) {}

  int32 GetBookCount() const override {
    BookShelf* shelf = BookShelf::Current();
    return shelf ? static_cast<int32>(shelf->GetBooks().size()) : 0;
  }
  // The index counts the books that are not closing, so it is good only until the list changes:
  // with A, B and C open, closing A moves B from index 1 to 0.
  IBook* GetNthBook(int32 index) const override {
    BookShelf* shelf = BookShelf::Current();
    if (!shelf) return nullptr;
    std::vector<IDataBase*> books = shelf->GetBooks();
    return index >= 0 && index < static_cast<int32>(books.size())
               ? shelf->GetBook(books[static_cast<std::size_t>(index)])
               : nullptr;
  }
  // A file that is not open gives a null database, which GetBook() turns into a null book.
  IBook* FindBook(const LYFile& file) const override {
    BookShelf* shelf = BookShelf::Current();
    return shelf && !file.IsEmpty() ? shelf->GetBook(shelf->FindBook(file.GetFileSystemPath())) : nullptr;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookList, kBookListImpl);

}  // namespace layoria::doc
