// IBookUtils of the utilities boss: opening, saving and closing books, and
// the current book.
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/core/ErrorUtils.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/objects/BookShelf.h"

namespace layoria::doc {
namespace {

// Checks the arguments, leaves the work to the shelf and keeps the text of the last failure.
// Opening, saving and closing clear that text first; the queries and SetCurrentBook() leave it
// alone.
class BookUtils final : public CZmUnknown<IBookUtils> {
public:
  explicit BookUtils(IZmUnknown* boss) : CZmUnknown<IBookUtils>(boss) {}

  // On success the book is also the current one, since the shelf makes it so. The pointer handed
  // out is not counted, and it is null after a failure.
  ErrorCode OpenBook(const LYFile& file, IBook** book) override {
    fLastError.clear();
    if (book) *book = nullptr;
    BookShelf* shelf = BookShelf::Current();
    if (!shelf) return Fail(kFailure, "no session is running");
    if (file.IsEmpty()) return Fail(kInvalidParameterError, "no book file to open");
    IDataBase* opened = nullptr;
    std::string message;
    ErrorCode error = shelf->Open(file.GetFileSystemPath(), &opened, &message);
    if (error != kSuccess) return Fail(error, message);
    if (book) *book = shelf->GetBook(opened);
    return kSuccess;
  }
  ErrorCode SaveBook(IBook* book) override {
    fLastError.clear();
    BookShelf* shelf = BookShelf::Current();
    if (!shelf || !book) return Fail(kDocNotOpenError, "the book is not open");
    std::string message;
    ErrorCode error = shelf->Save(::GetDataBase(book), &message);
    return error == kSuccess ? kSuccess : Fail(error, message);
  }
  ErrorCode CloseBook(IBook* book) override {
    fLastError.clear();
    BookShelf* shelf = BookShelf::Current();
    // IsOpen() is asked first because the shelf's Close() reports success for a book that is
    // already closing; here such a book counts as not open.
    if (!shelf || !book || !shelf->IsOpen(::GetDataBase(book))) return Fail(kDocNotOpenError, "the book is not open");
    return shelf->Close(::GetDataBase(book));
  }
  WideString GetLastErrorMessage() const override { return WideString(fLastError); }

  IBook* GetCurrentBook() const override {
    BookShelf* shelf = BookShelf::Current();
    // With no current book the shelf looks up a null database and returns null.
    return shelf ? shelf->GetBook(shelf->GetCurrentBook()) : nullptr;
  }
  bool SetCurrentBook(IBook* book) override {
    BookShelf* shelf = BookShelf::Current();
    return shelf && book && shelf->SetCurrentBook(::GetDataBase(book));
  }
  IBook* FindOpenBook(const LYFile& file) const override {
    BookShelf* shelf = BookShelf::Current();
    return shelf && !file.IsEmpty() ? shelf->GetBook(shelf->FindBook(file.GetFileSystemPath())) : nullptr;
  }

private:
  // Records the text, sets the global error code and returns the same code, so that a caller can
  // fail in one statement. Successful calls do not reset the global code.
  ErrorCode Fail(ErrorCode error, const std::string& message) {
    fLastError = message;
    ErrorUtils::ZmSetGlobalErrorCode(error);
    return error;
  }
  // Kept as UTF-8 text from the shelf and turned into a WideString when asked for.
  std::string fLastError;
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookUtils, kBookUtilsImpl);

}  // namespace layoria::doc
