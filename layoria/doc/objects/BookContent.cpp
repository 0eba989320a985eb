// IBookContent of kBookContentBoss: one document of a book, found by the
// boss's place among the book's contents.
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IBookContent.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/objects/BookShelf.h"

namespace layoria::doc {
namespace {

// Keeps no state of its own: each call asks the current shelf for the boss's index again, so no
// answer is held over from an earlier call.
class BookContent final : public CZmUnknown<IBookContent> {
public:
  explicit BookContent(IZmUnknown* boss) : CZmUnknown<IBookContent>(boss) {}

  LYFile GetContentFile() const override {
    BookShelf* shelf = BookShelf::Current();
    if (!shelf) return LYFile();
    std::filesystem::path file = shelf->ContentFile(::GetDataBase(this), Index());
    // An empty path from the shelf means no file, and the caller gets a default LYFile.
    return file.empty() ? LYFile() : LYFile(file);
  }
  WideString GetShortName() const override { return GetContentFile().GetName(); }
  // Gives the path text as the book entry holds it, where GetContentFile gives the file the shelf
  // works out.
  WideString GetStoredPath() const override {
    const BookEntry* entry = Entry();
    return entry ? WideString(entry->path) : WideString();
  }
  bool IsSelected() const override {
    const BookEntry* entry = Entry();
    return entry && entry->selected;
  }

private:
  int32 Index() const {
    BookShelf* shelf = BookShelf::Current();
    return shelf ? shelf->IndexOfContent(::GetDataBase(this), ::GetUID(this)) : -1;
  }
  const BookEntry* Entry() const {
    BookShelf* shelf = BookShelf::Current();
    const Book* model = shelf ? shelf->GetModel(::GetDataBase(this)) : nullptr;
    int32 index = Index();
    // The index is -1 without a shelf, and the sign is tested before the cast below, which would
    // turn -1 into a huge position. The returned pointer goes into the model's vector, so use it
    // at once.
    if (!model || index < 0 || index >= static_cast<int32>(model->documents.size())) return nullptr;
    return &model->documents[static_cast<std::size_t>(index)];
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookContent, kBookContentImpl);

}  // namespace layoria::doc
