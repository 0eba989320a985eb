// IBook of kBookBoss: the book's name, file and settings, as the shelf keeps
// them for the boss's database.
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IBook.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/objects/BookShelf.h"

namespace layoria::doc {
namespace {

// Holds no copy of the settings. Each call looks the model up again by database, so a getter falls
// back to a default once the shelf no longer has the book.
class BookImpl final : public CZmUnknown<IBook> {
public:
  explicit BookImpl(IZmUnknown* boss) : CZmUnknown<IBook>(boss) {}

  WideString GetBookName() const override {
    const Book* model = Model();
    return model ? WideString(model->name) : WideString();
  }
  LYFile GetBookFile() const override {
    const Book* model = Model();
    return model && !model->file.empty() ? LYFile(model->file) : LYFile();
  }
  int32 GetPaginationOption() const override {
    const Book* model = Model();
    return model ? static_cast<int32>(model->pagination) : kNextPage;
  }
  // True means the option now holds, even if it held before; setting the same value again neither
  // marks the book modified nor announces anything.
  bool SetPaginationOption(int32 option) override {
    Book* model = Model();
    if (!model || option < kNextPage || option > kEvenPage) return false;
    if (static_cast<int32>(model->pagination) == option) return true;
    model->pagination = static_cast<BookPagination>(option);
    // The shelf needs no null check here, because Model() could not have found a model without
    // one. The announcement follows the assignment so that observers read the new value.
    BookShelf::Current()->NoteSettingChanged(::GetDataBase(this));
    return true;
  }
  int32 GetStyleSourceIndex() const override {
    const Book* model = Model();
    return model ? model->styleSource : 0;
  }

private:
  Book* Model() const {
    BookShelf* shelf = BookShelf::Current();
    return shelf ? shelf->GetModel(::GetDataBase(this)) : nullptr;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookImpl, kBookImpl);

}  // namespace layoria::doc
