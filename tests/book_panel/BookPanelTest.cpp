// The host's book panel: the current book's documents in book order (a
// missing one shown as missing, never left out), selection by clicks, the
// panel's menu that plug-ins add to, and what the current-book service
// answers for all of it.
#include <gtest/gtest.h>

#include <fstream>

#include "host/core/IDataBase.h"
#include "host/core/Utils.h"
#include "host/doc/BookPanelIDs.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookContentMgr.h"
#include "host/doc/IBookUtils.h"
#include "host/doc/ICurrentBookService.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "host/ui/panel/IPanelMgr.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/HostTest.h"

namespace book_panel_test {
namespace {

using Texts = std::vector<std::string>;

// Drives the panel as a user would: a book is written to the test's folder and opened through
// IBookUtils, the list is clicked and its widgets read through the UI driver, and the outcome is
// compared with what ICurrentBookService answers. The panel has to be active before ClickRow is
// called, because the click point is worked out from the list's box on screen.
class BookPanelTest : public testsupport::HostTest {
 protected:
  // A book of chapter-1, gone (no file) and chapter-2, in that order.
  std::string WriteBook() {
    // Just the two chapters get a file, so the gone.lydoc entry below points at nothing. It sits
    // in the middle so that a list that dropped it or moved it to the end would fail the order
    // check.
    for (const char* name : {"chapter-1", "chapter-2"})
      testsupport::DocumentBuilder(name).Text(1, "Hello").Save(fFolder.Path());
    const auto file = fFolder / "guide.lybook";
    std::ofstream(file) << R"({"format": "layoria-book", "version": 1, "documents": [
        {"path": "chapter-1.lydoc"}, {"path": "gone.lydoc"}, {"path": "chapter-2.lydoc"}],
        "pagination": "nextPage", "styleSource": 0, "preflightOptions": null, "print": {}})";
    return file.string();
  }
  IBook* OpenBook(const std::string& file) {
    // Stays null if the book does not open. The check here cannot end the test from a helper that
    // returns a value, so callers assert on the returned pointer.
    IBook* book = nullptr;
    EXPECT_EQ(Utils<IBookUtils>()->OpenBook(LYFile(file), &book), kSuccess);
    return book;
  }
  static bool ShowPanel() {
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    return panels && panels->MakePanelActive(kBookPanelWidgetID);
  }
  static WidgetReading Read(WidgetID widget) {
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    return driver->ReadWidget(widget);
  }
  static std::string TextOf(WidgetID widget) { return Read(widget).fText.GetUTF8String(); }
  static Texts Rows() {
    Texts rows;
    for (const WideString& item : Read(kBookPanelListWidgetID).fItems) rows.push_back(item.GetUTF8String());
    return rows;
  }
  // A click on the n-th row (-1: below the rows) of the list.
  static void ClickRow(int32 row, EventModifiers modifiers = kNoModifiers) {
    // Rows are taken to be 20 units high and are hit 10 below their top: row 2 is clicked at Top +
    // 50. A negative row clicks 4 above the bottom edge, which misses the rows only while the list
    // is taller than its contents.
    const ZmRect list = Read(kBookPanelListWidgetID).fBBox;
    const double y = row < 0 ? list.Bottom() - 4.0 : list.Top() + 10.0 + 20.0 * row;
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    // A failed assertion here leaves ClickRow, not the test that called it; the later selection
    // checks then fail as well.
    ASSERT_TRUE(driver->ClickAt(ZmPoint(list.Left() + 40.0, y), modifiers)) << driver->GetLastFailure();
  }
  // The book indexes of what the current-book service says is selected.
  static std::vector<int32> SelectedRows() {
    Utils<ICurrentBookService> books;
    InterfacePtr<IBookContentMgr> contents(books->GetBook(), IID_IBOOKCONTENTMGR);
    const UIDList selected = books->GetSelectedDocuments();
    std::vector<int32> rows;
    // Turns each UID into its position in the book, so that cases can name plain row numbers.
    for (int32 i = 0; i < selected.Length(); ++i) rows.push_back(contents->GetContentLocation(selected[i]));
    // The count and the list come from separate calls of the service and have to agree.
    EXPECT_EQ(static_cast<int32>(rows.size()), books->GetSelectedDocumentCount());
    EXPECT_EQ(selected.GetDataBase(), ::GetDataBase(books->GetBook()));
    return rows;
  }
};

TEST_F(BookPanelTest, ListsTheDocumentsInBookOrderWithAMissingOneShownAsMissing) {
  ASSERT_NE(OpenBook(WriteBook()), nullptr);
  ASSERT_TRUE(ShowPanel());
  EXPECT_EQ(TextOf(kBookPanelNameWidgetID), "guide.lybook");
  EXPECT_EQ(Rows(), (Texts{"chapter-1.lydoc", "gone.lydoc (missing)", "chapter-2.lydoc"}));
  EXPECT_EQ(TextOf(kBookPanelStatusWidgetID), "0 of 3 documents selected");
  Utils<ICurrentBookService> books;
  // The missing document counts as one of the three, in the service as in the status line.
  EXPECT_EQ(books->GetDocumentCount(), 3);
  EXPECT_EQ(books->GetSelectedDocumentCount(), 0);
}

TEST_F(BookPanelTest, ClicksSelectDocumentsAndTheServiceAnswersThem) {
  struct Click {
    int32 fRow;
    EventModifiers fModifiers;
  };
  struct Case {
    const char* fName;
    std::vector<Click> fClicks;
    std::vector<int32> fSelected;
  };
  // Each case is a chain of clicks. For "control removes": row 0 gives {0}, control on row 2 gives
  // {0, 2}, control on row 0 again leaves {2}.
  const Case cases[] = {
      {"a click", {{2, kNoModifiers}}, {2}},
      {"another click", {{0, kNoModifiers}, {2, kNoModifiers}}, {2}},
      {"shift extends from the last click", {{0, kNoModifiers}, {2, kShiftModifier}}, {0, 1, 2}},
      {"control adds", {{0, kNoModifiers}, {2, kControlModifier}}, {0, 2}},
      {"control removes", {{0, kNoModifiers}, {2, kControlModifier}, {0, kControlModifier}}, {2}},
      {"the missing one too", {{1, kNoModifiers}}, {1}},
      {"below the rows: none", {{0, kNoModifiers}, {-1, kNoModifiers}}, {}},
  };
  ASSERT_NE(OpenBook(WriteBook()), nullptr);
  ASSERT_TRUE(ShowPanel());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    // Book and panel are shared by the whole loop, so the selection of the case before is cleared
    // first by a click below the rows.
    ClickRow(-1);
    for (const Click& click : c.fClicks) ClickRow(click.fRow, click.fModifiers);
    EXPECT_EQ(SelectedRows(), c.fSelected);
    EXPECT_EQ(TextOf(kBookPanelStatusWidgetID), std::to_string(c.fSelected.size()) + " of 3 documents selected");
  }
}

TEST_F(BookPanelTest, FollowsTheCurrentBookAndSaysWhenThereIsNone) {
  // Shown before a book is open, so the rows expected further down can appear only if the panel
  // follows the change by itself.
  ASSERT_TRUE(ShowPanel());
  EXPECT_EQ(TextOf(kBookPanelNameWidgetID), "No book is open");
  EXPECT_TRUE(Rows().empty());
  Utils<ICurrentBookService> books;
  EXPECT_EQ(books->GetBook(), nullptr);
  EXPECT_EQ(books->GetDocumentCount(), 0);
  EXPECT_EQ(books->GetSelectedDocuments().Length(), 0);

  IBook* book = OpenBook(WriteBook());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Rows().size(), 3u);
  // The book's own selection (as a script or another panel sets it) shows too.
  InterfacePtr<IBookContentMgr> contents(book, IID_IBOOKCONTENTMGR);
  // Index 1 is gone.lydoc. No click is involved, so the status line can change only if the panel
  // listens to the book.
  contents->SetSelectedContents(UIDList(::GetDataBase(book), contents->GetNthContent(1)));
  EXPECT_EQ(TextOf(kBookPanelStatusWidgetID), "1 of 3 documents selected");
  EXPECT_EQ(Read(kBookPanelListWidgetID).fItems.size(), 3u);

  ASSERT_EQ(Utils<IBookUtils>()->CloseBook(book), kSuccess);
  EXPECT_EQ(TextOf(kBookPanelNameWidgetID), "No book is open");
  EXPECT_TRUE(Rows().empty());
  // With no book the status line is empty rather than "0 of 0".
  EXPECT_EQ(TextOf(kBookPanelStatusWidgetID), "");
}

TEST_F(BookPanelTest, PlugInsAddActionsToThePanelsMenu) {
  ASSERT_NE(OpenBook(WriteBook()), nullptr);
  ASSERT_TRUE(ShowPanel());
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  actions->AddMenuItem(ActionUtils::PanelMenuName(kBookPanelWidgetID), 0x9C03, kInvalidClass,
                       ZmString("Book Preflight...", ZmString::kNoTranslate));
  InterfacePtr<IDialogDriver> dialogs(DialogDriverUtils::QueryDialogDriver());
  ASSERT_TRUE(dialogs->OpenPanelMenu(kBookPanelWidgetID)) << dialogs->GetLastFailure();
  // Read while the menu is still open; the entries are kept in a local vector and checked after it
  // is closed.
  const std::vector<MenuItemReading> items = dialogs->ReadOpenMenu();
  dialogs->CloseMenu();
  // Exactly one entry: the panel's menu holds nothing but what was added here.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].fActionID, 0x9C03u);
  EXPECT_EQ(items[0].fLabel.GetUTF8String(), "Book Preflight...");
}

}  // namespace
}  // namespace book_panel_test
