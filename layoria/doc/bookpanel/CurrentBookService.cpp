// ICurrentBookService of the utilities boss: the current book of the book
// utilities, with its documents and the book panel's selection.
#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookContentMgr.h"
#include "host/doc/IBookUtils.h"
#include "host/doc/ICurrentBookService.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/bookpanel/BookPanelImplIDs.h"

namespace layoria::doc {
namespace {

// Holds no book and no counts of its own: each query asks the book utilities again, so a change of
// current book shows at the next call. Two calls in a row may therefore answer for different
// books.
class CurrentBookService final : public CZmUnknown<ICurrentBookService> {
 public:
  explicit CurrentBookService(IZmUnknown* boss) : CZmUnknown<ICurrentBookService>(boss) {}

  IBook* GetBook() const override {
    Utils<IBookUtils> books;
    // Null when the utilities are unavailable or there is no current book.
    return books ? books->GetCurrentBook() : nullptr;
  }
  int32 GetDocumentCount() const override {
    InterfacePtr<IBookContentMgr> contents(GetBook(), IID_IBOOKCONTENTMGR);
    // Zero stands both for an empty book and for no content manager; call GetBook to tell a
    // missing book apart.
    return contents ? contents->GetContentCount() : 0;
  }
  int32 GetSelectedDocumentCount() const override {
    InterfacePtr<IBookContentMgr> contents(GetBook(), IID_IBOOKCONTENTMGR);
    return contents ? contents->CountSelectedContents() : 0;
  }
  UIDList GetSelectedDocuments() const override {
    InterfacePtr<IBookContentMgr> contents(GetBook(), IID_IBOOKCONTENTMGR);
    // Falls back to a default-constructed list.
    return contents ? contents->GetSelectedContents() : UIDList();
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(CurrentBookService, kCurrentBookServiceImpl);

}  // namespace layoria::doc
