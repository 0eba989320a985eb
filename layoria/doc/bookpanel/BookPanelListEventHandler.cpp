// Clicks in the book panel's list select documents of the current book: a
// click selects the document under it alone, Control adds or removes it,
// Shift selects every document from the last one clicked to it; a click
// below the rows selects none. The book keeps the selection and announces
// it; the panel follows the announcement.
#include <algorithm>

#include "host/core/IDataBase.h"
#include "host/core/UIDList.h"
#include "host/core/Utils.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookContentMgr.h"
#include "host/doc/ICurrentBookService.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEvent.h"
#include "host/ui/LMControlEventHandler.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/bookpanel/BookPanelImplIDs.h"
#include "layoria/doc/bookpanel/BookPanelRows.h"

namespace layoria::doc {
namespace {

class BookPanelListEventHandler final : public LMControlEventHandler {
 public:
  explicit BookPanelListEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    if (!IsViewActive()) return LMControlEventHandler::LButtonDn(e);
    Utils<ICurrentBookService> books;
    IBook* book = books ? books->GetBook() : nullptr;
    InterfacePtr<IBookContentMgr> contents(book, IID_IBOOKCONTENTMGR);
    if (!contents) return true;
    const auto rows = BookPanelRows::Of(book);
    const int32 count = static_cast<int32>(rows.size());
    const int32 hit = BookPanelRows::RowAt(ViewPoint(e).Y(), count);
    const EventModifiers modifiers = e->GetModifiers();
    UIDList selection(::GetDataBase(book));
    if (hit < 0) {
      fAnchor = -1;
    } else if ((modifiers & kShiftModifier) && fAnchor >= 0 && fAnchor < count) {
      for (int32 i = std::min(fAnchor, hit); i <= std::max(fAnchor, hit); ++i) selection.Append(rows[i].fContent);
    } else if (modifiers & kControlModifier) {
      for (int32 i = 0; i < count; ++i)
        if (rows[i].fSelected != (i == hit)) selection.Append(rows[i].fContent);
      fAnchor = hit;
    } else {
      selection.Append(rows[hit].fContent);
      fAnchor = hit;
    }
    contents->SetSelectedContents(selection);
    return true;
  }

 private:
  int32 fAnchor = -1;  // the row of the last plain or Control click
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookPanelListEventHandler, kBookPanelListEventHandlerImpl);

}  // namespace layoria::doc
