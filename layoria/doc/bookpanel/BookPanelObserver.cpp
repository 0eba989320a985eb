// The book panel's observer: while the panel is shown it follows the books
// opening, closing and becoming current, and the current book's documents
// and selection, and shows them again: the book's name, a row per document
// (what the list's string data holds is what its rows show) and how many
// documents are selected, as the current-book service answers.
#include "host/core/CObserver.h"
#include "host/core/IDataBase.h"
#include "host/core/ISession.h"
#include "host/core/LocaleSetting.h"
#include "host/core/Utils.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookList.h"
#include "host/doc/ICurrentBookService.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/bookpanel/BookPanelImplIDs.h"
#include "layoria/doc/bookpanel/BookPanelRows.h"

namespace layoria::doc {
namespace {

class BookPanelObserver final : public CObserver {
 public:
  explicit BookPanelObserver(IZmUnknown* boss) : CObserver(boss) {}

  void AutoAttach() override {
    if (ISession* session = GetExecutionContextSession()) AttachTo(session, IID_IBOOKLIST);
    Follow(CurrentBook());
    Refresh();
  }
  void AutoDetach() override {
    Follow(nullptr);
    if (ISession* session = GetExecutionContextSession()) DetachFrom(session, IID_IBOOKLIST);
  }
  void Update(ChangeID change, ISubject*, ProtocolID protocol, void* changedBy) override {
    if (protocol == IID_IBOOKLIST && change == kBeforeCloseBookMessage && changedBy &&
        ::GetDataBase(static_cast<IBook*>(changedBy)) == fBook)
      Follow(nullptr);  // its objects go with it
    else if (protocol == IID_IBOOKLIST)
      Follow(CurrentBook());
    Refresh();
  }

 private:
  static IBook* CurrentBook() {
    Utils<ICurrentBookService> books;
    return books ? books->GetBook() : nullptr;
  }

  // Whether |db| is still an open book's (a book closed while the host
  // stops tells no one, and its objects are gone).
  static bool IsOpen(const IDataBase* db) {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IBookList> open(session, IID_IBOOKLIST);
    for (int32 i = 0; open && i < open->GetBookCount(); ++i)
      if (IBook* book = open->GetNthBook(i); book && ::GetDataBase(book) == db) return true;
    return false;
  }

  // Attaches to |book|'s subject (and leaves the one followed before).
  void Follow(IBook* book) {
    IDataBase* db = book ? ::GetDataBase(book) : nullptr;
    if (db == fBook) return;
    if (fBook && IsOpen(fBook)) {
      InterfacePtr<IZmUnknown> root(fBook->Instantiate(fBook->GetRootUID(), IID_IUNKNOWN));
      if (root) {
        DetachFrom(root.get(), IID_IBOOK);
        DetachFrom(root.get(), IID_IBOOKCONTENTMGR);
      }
    }
    fBook = db;
    if (book) {
      AttachTo(book, IID_IBOOK);
      AttachTo(book, IID_IBOOKCONTENTMGR);
    }
  }

  void Refresh() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return;
    Utils<ICurrentBookService> books;
    IBook* book = books ? books->GetBook() : nullptr;
    const auto rows = BookPanelRows::Of(book);

    // Read right to left, the texts start at the right.
    const ZmJustification reading = LocaleSetting::IsRightToLeft() ? kJustifyRight : kJustifyLeft;
    for (WidgetID text : {kBookPanelNameWidgetID, kBookPanelStatusWidgetID})
      if (IControlView* view = panel->FindWidget(text); view && view->GetJustification() != reading)
        view->SetJustification(reading);

    InterfacePtr<ITextControlData> name(panel->FindWidget(kBookPanelNameWidgetID), IID_ITEXTCONTROLDATA);
    if (name) name->SetString(book ? ZmString::Text(book->GetBookName()) : ZmString("kBookPanelNoBook"), true, false);

    IControlView* listView = panel->FindWidget(kBookPanelListWidgetID);
    InterfacePtr<IStringListControlData> list(listView, IID_ISTRINGLISTCONTROLDATA);
    if (list) {
      std::vector<ZmString> items;
      items.reserve(rows.size());
      for (const auto& row : rows) items.push_back(ZmString::Text(BookPanelRows::ShownText(row)));
      list->SetStrings(items, false, false);
    }
    if (listView) listView->Invalidate();

    InterfacePtr<ITextControlData> status(panel->FindWidget(kBookPanelStatusWidgetID), IID_ITEXTCONTROLDATA);
    if (status) {
      ZmString text(book ? "kBookPanelStatus" : "");
      if (book) {
        text.Translate();
        WideString selected, all;
        selected.AppendNumber(books->GetSelectedDocumentCount());
        all.AppendNumber(books->GetDocumentCount());
        text.ReplaceStringParameters(selected, all);
      }
      status->SetString(text, true, false);
    }
  }

  IDataBase* fBook = nullptr;  // the book whose subject is followed
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookPanelObserver, kBookPanelObserverImpl);

}  // namespace layoria::doc
