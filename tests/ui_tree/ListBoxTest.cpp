// The tree-based list box over its string list: rows for the items, the
// selection by index with both announcements, following the strings when
// they change, the per-item text and type-ahead.
#include <gtest/gtest.h>

#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/IListBoxController.h"
#include "tests/ui_tree/TreeTestFixture.h"

namespace ui_tree_test {
namespace {

// Holds two interfaces of the same list widget: the tests change the items through fStrings and
// watch the effect through fList and the rows.
class ListBoxTest : public TreeTest {
protected:
  void SetUp() override {
    TreeTest::SetUp();
    fWindow = Open(kListView);
    ASSERT_TRUE(fWindow);
    fList = InterfacePtr<IListBoxController>(Widget(kListWID), IID_ILISTBOXCONTROLLER);
    fStrings = InterfacePtr<IStringListControlData>(Widget(kListWID), IID_ISTRINGLISTCONTROLDATA);
    ASSERT_TRUE(fList && fStrings);
  }
  // The texts the rows of list |id| show, top to bottom.
  std::vector<std::string> Rows(WidgetID id = kListWID) const {
    InterfacePtr<ITreeViewMgr> mgr(Widget(id), IID_ITREEVIEWMGR);
    std::vector<std::string> rows;
    // Without a tree manager the loop does not run and the result is empty.
    for (int32 i = 0; mgr && i < mgr->GetNumDisplayedNodes(); ++i) {
      InterfacePtr<IPanelControlData> row(mgr->GetNodeWidget(mgr->GetNthDisplayedNode(i)), IID_IPANELCONTROLDATA);
      // A node that has no row widget at the moment still adds an entry, with a default string, so
      // the result keeps one entry per displayed node and its indexes stay those of the items.
      InterfacePtr<ITextControlData> text(row ? row->FindWidget(kTreeNodeNameWidgetID) : nullptr, IID_ITEXTCONTROLDATA);
      ZmString shown = text ? text->GetString() : ZmString();
      // Translates a local copy; the string held by the row is left as it is.
      shown.Translate();
      rows.push_back(shown.GetUTF8String());
    }
    return rows;
  }
  ZmPoint ItemPoint(int32 index, WidgetID id = kListWID) const {
    InterfacePtr<ITreeViewMgr> mgr(Widget(id), IID_ITREEVIEWMGR);
    // The centre of the visible part of the row, so a click there hits the row even if it is
    // partly cut off. The item must have a row widget, and the point holds just until the rows
    // move.
    return WidgetUtils::GetVisibleBBox(mgr->GetNodeWidget(mgr->GetNthDisplayedNode(index))).GetCenter();
  }
  using Rows_t = std::vector<std::string>;
  InterfacePtr<IWindow> fWindow;
  InterfacePtr<IListBoxController> fList;
  InterfacePtr<IStringListControlData> fStrings;
};

TEST_F(ListBoxTest, TheRowsShowTheItemsByTheControllersText) {
  EXPECT_EQ(Rows(), (Rows_t{"Basic", "Print", "Digital publishing", "Proof", "Press"}));
  // This list shows text made for each item, with a number that counts from 1 although the indexes
  // count from 0.
  EXPECT_EQ(Rows(kNamedListWID), (Rows_t{"Item 1 (a)", "Item 2 (b)", "Item 3 (c)"}));
  // With nothing selected the index is -1.
  EXPECT_EQ(fList->GetSelected(), -1);
}

// A change of selection is announced twice, first by the tree and then by the list, and the log
// must show them in that order.
TEST_F(ListBoxTest, ClicksAndCallsSelectByIndexWithBothAnnouncements) {
  Observe(kListWID, IID_ITREEVIEWCONTROLLER);
  Observe(kListWID, IID_ISTRINGLISTCONTROLDATA);
  const std::string tree = "change 1899 on 0x1403 from 20";
  const std::string list = "change 1902 on 0x6A4 from 20";
  const std::string cleared = "change 1903 on 0x6A4 from 20";
  struct Step {
    const char* what;
    // The action runs inside the loop, so ItemPoint finds the row where it is at that step and not
    // where it was when the table was built.
    std::function<void()> act;
    std::vector<int32> selected;
    Rows_t log;
  };
  // The steps build on one another: each starts from the selection the previous one left, so their
  // order matters. A quiet select still changes the selection, while index 9 in a list of five
  // changes nothing and logs nothing.
  const Step steps[] = {
      {"a click", [&] { fDriver->ClickAt(ItemPoint(1)); }, {1}, {tree, list}},
      {"select, adding in multiple selection", [&] { fList->Select(3); }, {1, 3}, {tree, list}},
      {"select quietly", [&] { fList->Select(4, true, false); }, {1, 3, 4}, {}},
      {"deselect", [&] { fList->Deselect(3); }, {1, 4}, {tree, list}},
      {"control-click toggles", [&] { fDriver->ClickAt(ItemPoint(1), kControlModifier); }, {4}, {tree, list}},
      {"deselect all", [&] { fList->DeselectAll(); }, {}, {tree, cleared}},
      {"an index out of range", [&] { fList->Select(9); }, {}, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Empties the log so that the comparison below covers this step alone.
    TakeLog();
    step.act();
    EXPECT_EQ(fList->GetSelectedItems(), step.selected);
    EXPECT_EQ(TakeLog(), step.log);
  }
  // The selection is empty here after the last steps, so the anchor is kept independently of it.
  fList->SetAnchorItem(2);
  EXPECT_EQ(fList->GetAnchorItem(), 2);
}

TEST_F(ListBoxTest, TheListFollowsItsStringsAndKeepsTheSelectedPlaces) {
  fList->Select(1);
  fList->Select(3);
  // A rename as a dialog does it while the user types: remove and insert,
  // without telling anyone.
  fStrings->RemoveString(1, false, false);
  fStrings->AddString(ZmString("Printing", ZmString::kNoTranslate), 1, false, false);
  // The selection is read after both calls. Item 1 went and came back in the same place, so it
  // counts as still selected.
  EXPECT_EQ(fList->GetSelectedItems(), (std::vector<int32>{1, 3}));
  EXPECT_EQ(Rows(), (Rows_t{"Basic", "Printing", "Digital publishing", "Proof", "Press"}));

  // The higher index goes first. Removing 3 first would move the last item down to 3 and leave
  // nothing at 4.
  fStrings->RemoveString(4, false, false);
  fStrings->RemoveString(3, false, false);
  EXPECT_EQ(fList->GetSelectedItems(), std::vector<int32>{1}) << "a selected item that went is no longer selected";
  EXPECT_EQ(Rows().size(), 3u);

  // While updating, the rows wait for the end.
  fList->BeginUpdate();
  fStrings->Clear(false, false);
  fStrings->AddString(ZmString("One", ZmString::kNoTranslate));
  fStrings->AddString(ZmString("Two", ZmString::kNoTranslate));
  // The strings already number two, but the rows still show the old three until EndUpdate.
  EXPECT_EQ(Rows().size(), 3u);
  fList->EndUpdate();
  EXPECT_EQ(Rows(), (Rows_t{"One", "Two"}));
  // Place 1 was selected before the clear and exists again at the end of the update, so it stays
  // selected; the emptied list in between did not cost it the selection.
  EXPECT_EQ(fList->GetSelectedItems(), std::vector<int32>{1});
}

TEST_F(ListBoxTest, TypingALetterSelectsTheNextItemStartingWithIt) {
  // Gives the search a known start: the first item is selected.
  ASSERT_TRUE(fDriver->ClickAt(ItemPoint(0)));
  struct Key {
    UTF32TextChar c;
    int32 selected;
  };
  // The search begins after the selected item, ignores case and wraps round: from Basic, p finds
  // Print at 1, then Proof at 3, then Press at 4, then Print again. A letter that matches nothing,
  // like x, leaves the selection alone.
  for (const Key& key : {Key{U'p', 1}, Key{U'P', 3}, Key{U'p', 4}, Key{U'p', 1}, Key{U'd', 2}, Key{U'x', 2}}) {
    SCOPED_TRACE(static_cast<char>(key.c));
    fDriver->PressKey(kVirtualCharKey, kNoModifiers, key.c);
    EXPECT_EQ(fList->GetSelected(), key.selected);
  }
  // The arrow key goes on from the item the typing selected, from 2 to 3.
  fDriver->PressKey(kVirtualDownArrowKey);
  EXPECT_EQ(fList->GetSelected(), 3);
}

TEST_F(ListBoxTest, AnItemOutOfViewIsScrolledIntoView) {
  for (int32 i = 0; i < 20; ++i) fStrings->AddString(ZmString("Extra " + std::to_string(i), ZmString::kNoTranslate));
  // Five items are there from the start, so index 22 is "Extra 17", far below the first view.
  fList->ScrollItemIntoView(22);
  InterfacePtr<ITreeViewMgr> mgr(Widget(kListWID), IID_ITREEVIEWMGR);
  // The tree counts all 5 + 20 items as displayed, whether or not they have a row widget.
  EXPECT_EQ(mgr->GetNumDisplayedNodes(), 25);
  EXPECT_NE(mgr->GetNodeWidget(mgr->GetNthDisplayedNode(22)), nullptr);
  // The first row has lost its widget, which proves that the list scrolled and did not simply make
  // rows for everything.
  EXPECT_EQ(mgr->GetNodeWidget(mgr->GetNthDisplayedNode(0)), nullptr);
}

}  // namespace
}  // namespace ui_tree_test
