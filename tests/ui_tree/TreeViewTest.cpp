// A tree view over the test adapter's 10,000 nodes, driven as a person
// would and through its manager: rows only for what is in view, expanding
// and collapsing, re-rooting, the expander, double-clicks and the keys.
#include <gtest/gtest.h>

#include <functional>

#include "host/core/LocaleSetting.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IVisibleArea.h"
#include "host/ui/tree/LMTreeWidgetControlView.h"
#include "tests/ui_tree/TreeTestFixture.h"

namespace ui_tree_test {
namespace {

// Each test starts from a fresh tree window whose hidden root has 100 top-level nodes, with ids 1
// to 100. The child at zero-based position n of node p has the id p * 1000 + n, so 1000 is the
// first child of node 1 and 51007 the eighth of node 51. Rows are 20 points high throughout, which
// is what lets the tests turn scroll positions into row indexes and back.
class TreeViewTest : public TreeTest {
protected:
  // The view opens without content of its own choosing: ChangeRoot(false) makes the manager read
  // the root from the adapter. A failed ASSERT here ends the set-up, and GoogleTest then skips the
  // test body, so the bodies can use fWindow and the manager without checking them again.
  void SetUp() override {
    TreeTest::SetUp();
    fWindow = Open(kTreeView);
    ASSERT_TRUE(fWindow);
    TreeMgr()->ChangeRoot(false);
  }
  IPanorama* Panorama() const {
    auto* tree = dynamic_cast<LMTreeWidgetControlView*>(Widget(kTreeWID));
    return tree ? tree->GetPanorama() : nullptr;
  }
  // The panorama reports its offset negated, so the sign is turned here: an offset of -60 reads as
  // 60 points scrolled down. It needs the tree window to be open, since it goes straight through
  // Panorama().
  ZmReal ScrollY() const { return -Panorama()->GetScrollOffset_neg().Y(); }
  // The expander is looked up through the node's current row, so the answer holds only while that
  // row is in view. Callers check for nullptr, and ask again after the window is reopened.
  IControlView* Expander(int32 id) const {
    InterfacePtr<IPanelControlData> row(TreeMgr()->GetNodeWidget(Node(id)), IID_IPANELCONTROLDATA);
    return row ? row->FindWidget(kExpanderWidgetID) : nullptr;
  }
  // The first node whose row is in view.
  int32 FirstRowInView() const {
    // The cast drops the fraction, so a row cut by the top edge still counts as in view: at 997
    // points, 997 / 20 = 49.85 gives index 49.
    const int32 index = static_cast<int32>(ScrollY() / 20.0);
    return IDOf(TreeMgr()->GetNthDisplayedNode(index));
  }
  InterfacePtr<IWindow> fWindow;
};

// Follows one tree from its 100 top-level rows to all 10,000 nodes and back, checking at each
// stage that the number of row widgets depends on the height of the view and not on the number of
// nodes.
TEST_F(TreeViewTest, OnlyTheRowsInViewExistAndScrollingReusesThem) {
  InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
  EXPECT_EQ(mgr->GetNumDisplayedNodes(), 100);
  // 238 points of rows, 20 each: 12 rows reach into the view.
  EXPECT_EQ(RowsInScroller(), 12);
  EXPECT_EQ(RowText(1), "Node 1");
  // Node 13 would be the thirteenth row, from 240 to 260 points, just below the 238 points of the
  // view. It is a displayed node, yet it has no widget.
  EXPECT_EQ(mgr->GetNodeWidget(Node(13)), nullptr);

  // The second argument expands the whole subtree. The 9,900 nodes added to the first 100 are 90
  // parents with 110 children each; node 10 is one of those without children.
  mgr->ExpandNode(Node(0), true);
  ASSERT_EQ(mgr->GetNumDisplayedNodes(), 10000) << "every node shown";
  EXPECT_EQ(IDOf(mgr->GetNthDisplayedNode(1)), 1000);
  // Node 100 is the last displayed node, so nothing is listed beneath it even when everything is
  // expanded.
  EXPECT_EQ(IDOf(mgr->GetNthDisplayedNode(9999)), 100);
  // Taken after the expansion, so that the later difference counts only the rows made while
  // scrolling.
  const int32 createdBefore = TestWidgetMgr::CreatedRows();
  int32 most = 0;
  // The end lies at 200,000 - 238 = 199,762 points, which steps of 997 reach in 201 rounds. The
  // limit of 250 keeps the loop from running on if scrolling stops making progress.
  for (int32 step = 0; step < 250 && ScrollY() < 10000 * 20.0 - 238.0; ++step) {
    Panorama()->ScrollBy(ZmPoint(0.0, 997.0), true);  // not a whole number of rows
    most = std::max(most, mgr->GetNodeWidgetCount());
    // One row more than at the start, because the top row may now be cut. After the first step the
    // view begins 17 points into a row, and (17 + 238) / 20 = 12.75 touches 13 rows.
    ASSERT_LE(RowsInScroller(), 13) << "at " << ScrollY();
    const int32 first = FirstRowInView();
    ASSERT_NE(mgr->GetNodeWidget(Node(first)), nullptr) << "the first node in view has its row";
  }
  EXPECT_DOUBLE_EQ(ScrollY(), 10000 * 20.0 - 238.0) << "scrolled to the end";
  EXPECT_LE(most, 13 + 4) << "rows in view and a few kept for reuse";
  EXPECT_LE(TestWidgetMgr::CreatedRows() - createdBefore, 17) << "scrolling reuses rows instead of making them";
  EXPECT_NE(mgr->GetNodeWidget(Node(100)), nullptr);
  EXPECT_EQ(RowText(100), "Node 100");

  // The scroll position was near 199,762 and the content shrinks to 2,000 points, so the position
  // has to be pulled back to 2,000 - 238 = 1,762.
  mgr->CollapseNode(Node(0), true);
  EXPECT_EQ(mgr->GetNumDisplayedNodes(), 100);
  EXPECT_DOUBLE_EQ(ScrollY(), 100 * 20.0 - 238.0) << "the position stays inside the shorter content";
  // Node 5 was expanded by the recursive call above. The recursive collapse has to clear the state
  // of the nodes below as well, not just hide them.
  EXPECT_FALSE(mgr->IsNodeExpanded(Node(5)));
}

TEST_F(TreeViewTest, ExpandingAndCollapsingShowAndHideTheChildren) {
  InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
  struct Step {
    std::function<void()> act;
    int32 displayed;
    bool node1Expanded;
  };
  // The steps run in order on one tree, each starting from what the one before left. An expanded
  // parent adds its 110 children: 100 + 110 = 210 with one open, 320 with two. Collapsing node 1
  // without the second argument touches only that node, which is why node 2 still contributes its
  // 110.
  const Step steps[] = {
      {[&] { mgr->ExpandNode(Node(1)); }, 210, true},
      {[&] { mgr->ExpandNode(Node(10)); }, 210, true},  // node 10 has no children: nothing to expand
      {[&] { mgr->ExpandNode(Node(2)); }, 320, true},
      {[&] { mgr->CollapseNode(Node(1)); }, 210, false},
      {[&] { mgr->ExpandNode(Node(1)); }, 320, true},  // node 2 stayed expanded
      {[&] { mgr->CollapseNode(Node(0), true); }, 100, false},
      {[&] { mgr->ExpandNode(Node(1)); }, 210, true},  // a recursive collapse forgot node 2
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i].act();
    EXPECT_EQ(mgr->GetNumDisplayedNodes(), steps[i].displayed);
    EXPECT_EQ(mgr->IsNodeExpanded(Node(1)), steps[i].node1Expanded);
  }
  // Only node 1 is expanded at the end: it has index 0, its children have 1 to 110, and node 2
  // follows at 111. A node under a collapsed parent has no index, reported as -1.
  EXPECT_EQ(mgr->GetDisplayedIndex(Node(2)), 111);
  EXPECT_EQ(mgr->GetDisplayedIndex(Node(2005)), -1) << "collapsed away";
}

TEST_F(TreeViewTest, TheExpanderShowsOnlyForNodesWithChildrenAndTogglesThem) {
  // Twelve is the number of rows that reach into the unscrolled view, so every id in the loop has
  // a row. Node 10 has its expander too, but hidden.
  for (int32 id = 1; id <= 12; ++id) {
    SCOPED_TRACE(id);
    IControlView* expander = Expander(id);
    ASSERT_NE(expander, nullptr);
    EXPECT_EQ(expander->IsVisible(), id != 10);
  }
  // The point is worked out once and used for both clicks. Node 1 is the top row and its children
  // open below it, so its expander stays in place.
  ZmPoint point = WidgetUtils::GetVisibleBBox(Expander(1)).GetCenter();
  ASSERT_TRUE(fDriver->ClickAt(point));
  EXPECT_TRUE(TreeMgr()->IsNodeExpanded(Node(1)));
  // This is kept across the second click, and so also shows that the same expander widget goes on
  // serving node 1 when the node is collapsed.
  InterfacePtr<IBooleanControlData> state(Expander(1), IID_IBOOLEANCONTROLDATA);
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->GetBool()) << "the triangle points down";
  EXPECT_TRUE(Expander(1000) == nullptr || !Expander(1000)->IsVisible()) << "leaves have no expander";
  ASSERT_TRUE(fDriver->ClickAt(point));
  EXPECT_FALSE(TreeMgr()->IsNodeExpanded(Node(1)));
  EXPECT_FALSE(state->GetBool());
  EXPECT_TRUE(SelectedIDs().empty()) << "the expander does not select";
}

// A double-click selects the row as well as toggling it, so the selection is checked along with
// the expansion. The count of 100 for node 10 relies on node 3 having been collapsed again by the
// second double-click.
TEST_F(TreeViewTest, ADoubleClickTogglesANodeWithChildren) {
  ASSERT_TRUE(fDriver->DoubleClickAt(RowPoint(3)));
  EXPECT_TRUE(TreeMgr()->IsNodeExpanded(Node(3)));
  EXPECT_EQ(SelectedIDs(), std::vector<int32>{3});
  ASSERT_TRUE(fDriver->DoubleClickAt(RowPoint(3)));
  EXPECT_FALSE(TreeMgr()->IsNodeExpanded(Node(3)));
  ASSERT_TRUE(fDriver->DoubleClickAt(RowPoint(10)));
  EXPECT_EQ(TreeMgr()->GetNumDisplayedNodes(), 100) << "a node without children stays as it is";
  EXPECT_EQ(SelectedIDs(), std::vector<int32>{10});
}

// Each case builds the same expanded, selected and scrolled tree, changes the data or nothing at
// all, and re-roots. An unforced change to the same root keeps the state and refills the rows;
// force drops the state and makes the rows anew; another root drops the state but reuses the rows.
TEST_F(TreeViewTest, ReRootingKeepsOrStartsOverByRootAndForce) {
  Observe(kTreeWID, IID_ITREEVIEWCONTROLLER);
  struct Case {
    const char* name;
    std::function<void()> change;
    bool force;
    bool keepsExpansion;
    std::vector<int32> selected;
    bool keepsScroll;
    bool newRows;
  };
  // In the second case four children leave ids 1000 to 1003, so the selected 1005 is gone while 3
  // survives. Node 1002 still exists, which lets the scroll position and the first row in view
  // stay as they were.
  const Case cases[] = {
      {"same root", [] { TestTreeData::Get().fLabel = "Item"; }, false, true, {1005, 3}, true, false},
      {"same root, a selected node gone", [] { TestTreeData::Get().fChildCount = 4; }, false, true, {3}, true, false},
      {"same root, forced", [] {}, true, false, {}, false, true},
      {"another root", [] { TestTreeData::Get().fRootID = -1; }, false, false, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test data is shared by all cases, so it is put back first. The forced re-rooting then
    // clears the expansion, selection and scrolling of the case before.
    TestTreeData::Get() = TestTreeData();
    InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
    mgr->ChangeRoot(true);
    mgr->ExpandNode(Node(1));
    TreeController()->SetSelectionMode(ITreeViewController::kMultipleSelection);
    TreeController()->SelectNodes({Node(1005), Node(3)}, false, false);
    // Sixty points are three rows: node 1, 1000 and 1001 move out at the top and 1002 becomes the
    // first row. Node 1005 at index 6 stays in view, as the next check requires.
    Panorama()->ScrollBy(ZmPoint(0.0, 60.0));
    ASSERT_NE(mgr->GetNodeWidget(Node(1005)), nullptr);
    const int32 madeBefore = TestWidgetMgr::CreatedRows();
    // Empties the log, so that what is read after ChangeRoot comes from the re-rooting alone.
    TakeLog();

    c.change();
    mgr->ChangeRoot(c.force);
    EXPECT_EQ(mgr->IsNodeExpanded(Node(1)), c.keepsExpansion);
    EXPECT_EQ(SelectedIDs(), c.selected);
    EXPECT_EQ(ScrollY(), c.keepsScroll ? 60.0 : 0.0);
    EXPECT_TRUE(TakeLog().empty()) << "re-rooting announces no selection change";
    EXPECT_EQ(FirstRowInView(), c.keepsScroll ? 1002 : 1);
    // The label is compared as well as the id, since a reused row could stand for the right node
    // and still show its old text. In the first case it must read "Item 1.3".
    EXPECT_EQ(RowText(FirstRowInView()), TestTreeData::Get().fLabel + (c.keepsScroll ? " 1.3" : " 1"))
        << "the rows are filled again";
    const int32 made = TestWidgetMgr::CreatedRows() - madeBefore;
    if (c.newRows) EXPECT_GE(made, 12) << "every row is made anew";
    else EXPECT_EQ(made, 0) << "the rows are reused";
  }
}

// Walks one controller through its three modes. An announcement needs both a real change of the
// selection and a call that did not ask for silence.
TEST_F(TreeViewTest, TheControllerSelectsByItsModeAndAnnouncesOnlyWhatItIsAskedTo) {
  Observe(kTreeWID, IID_ITREEVIEWCONTROLLER);
  InterfacePtr<ITreeViewController> c = TreeController();
  const std::string change = "change 1899 on 0x1403 from 11";
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int32> selected;
    int32 announcements;
  };
  // The order matters, as every step builds on the selection before it. Adding the list of 7 and 5
  // to {2, 5} changes it by one node and announces once for the whole list. Going to single mode
  // reduces {2, 7} to {7}, which is itself a change and is announced.
  const Step steps[] = {
      {"select", [&] { c->Select(Node(1)); }, {1}, 1},
      {"select another, quietly", [&] { c->Select(Node(2), false); }, {2}, 0},
      {"select the same again", [&] { c->Select(Node(2)); }, {2}, 0},
      {"deselect one that is not selected", [&] { c->Deselect(Node(3)); }, {2}, 0},
      {"multiple mode", [&] { c->SetSelectionMode(ITreeViewController::kMultipleSelection); }, {2}, 0},
      {"select adds", [&] { c->Select(Node(5)); }, {2, 5}, 1},
      {"select a list, extending", [&] { c->SelectNodes({Node(7), Node(5)}, true); }, {2, 5, 7}, 1},
      {"deselect", [&] { c->Deselect(Node(5)); }, {2, 7}, 1},
      {"single mode keeps the last", [&] { c->SetSelectionMode(ITreeViewController::kSingleSelection); }, {7}, 1},
      {"deselect all, quietly", [&] { c->DeselectAll(false); }, {}, 0},
      {"deselect all again", [&] { c->DeselectAll(); }, {}, 0},
      {"no selection refuses", [&] { c->SetSelectionMode(ITreeViewController::kNoSelection); c->Select(Node(1)); }, {}, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(SelectedIDs(), step.selected);
    // The vector constructor repeats the message as often as asked, so a count of 0 expects an
    // empty log.
    EXPECT_EQ(TakeLog(), std::vector<std::string>(step.announcements, change));
  }
}

TEST_F(TreeViewTest, ClicksSelectWithControlTogglingAndShiftExtending) {
  Observe(kTreeWID, IID_ITREEVIEWCONTROLLER);
  TreeController()->SetSelectionMode(ITreeViewController::kMultipleSelection);
  struct Click {
    int32 id;
    EventModifiers modifiers;
    std::vector<int32> selected;
  };
  // A shift-click replaces the selection with the range from the anchor, so node 3 drops out and 5
  // to 8 remain. The control-click on 6 then takes that one row out of the range.
  const Click clicks[] = {
      {3, kNoModifiers, {3}},
      {5, kControlModifier, {3, 5}},
      {8, kShiftModifier, {5, 6, 7, 8}},  // from the anchor, the last control-clicked row
      {6, kControlModifier, {5, 7, 8}},
      {2, kNoModifiers, {2}},
      {2, kNoModifiers, {2}},
  };
  for (const Click& click : clicks) {
    SCOPED_TRACE(click.id);
    // Clearing at the start of each round leaves just the last click's messages in the log for the
    // check after the loop.
    TakeLog();
    ASSERT_TRUE(fDriver->ClickAt(RowPoint(click.id), click.modifiers));
    EXPECT_EQ(SelectedIDs(), click.selected);
  }
  EXPECT_TRUE(TakeLog().empty()) << "clicking the selected row again changes nothing";
  InterfacePtr<IEventHandler> treeHandler(Widget(kTreeWID), IID_IEVENTHANDLER);
  EXPECT_EQ(fWindow->GetKeyFocus(), treeHandler.get()) << "a click gives the tree the keyboard focus";
}

TEST_F(TreeViewTest, KeysMoveTheSelectionAndExpandAndCollapse) {
  ASSERT_TRUE(fDriver->ClickAt(RowPoint(1)));
  struct Key {
    VirtualKey key;
    int32 selected;
    bool node1Expanded;
  };
  // The keys continue from the click on node 1, each from the state the last one left. The view
  // holds 11 whole rows (238 / 20 = 11.9), so a page is 10 rows: 1 to 11, 11 to 21, and back. End
  // reaches node 100, the last displayed node.
  const Key keys[] = {
      {kVirtualDownArrowKey, 2, false},
      {kVirtualDownArrowKey, 3, false},
      {kVirtualUpArrowKey, 2, false},
      {kVirtualUpArrowKey, 1, false},
      {kVirtualUpArrowKey, 1, false},           // already at the top
      {kVirtualRightArrowKey, 1, true},         // expands
      {kVirtualRightArrowKey, 1000, true},      // then goes to the first child
      {static_cast<VirtualKey>(kVirtualNumpad0Key + 2), 1001, true},  // the keypad's down
      {kVirtualLeftArrowKey, 1, true},          // to the parent
      {kVirtualLeftArrowKey, 1, false},         // collapses
      {kVirtualEndKey, 100, false},
      {kVirtualHomeKey, 1, false},
      {kVirtualPageDownKey, 11, false},         // a view of rows less one
      {kVirtualPageDownKey, 21, false},
      {kVirtualPageUpKey, 11, false},
      {kVirtualLeftArrowKey, 11, false},        // a top-level node has no parent row
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(k.key);
    ASSERT_TRUE(fDriver->PressKey(k.key));
    EXPECT_EQ(SelectedIDs(), std::vector<int32>{k.selected});
    EXPECT_EQ(TreeMgr()->IsNodeExpanded(Node(1)), k.node1Expanded);
    // Rows exist only in or near the view, so having a widget is the sign that the selection was
    // followed by scrolling. For End this means going from the first row to the hundredth.
    EXPECT_NE(TreeMgr()->GetNodeWidget(Node(k.selected)), nullptr) << "the selected row is scrolled into view";
  }
  // Modifiers other than shift leave the keys to others.
  ASSERT_TRUE(fDriver->PressKey(kVirtualDownArrowKey, kControlModifier));
  EXPECT_EQ(SelectedIDs(), std::vector<int32>{11});
}

// Shift moves the far end of the range while the anchor stays at node 4: two steps down give 4 to
// 6, and one step up shrinks it to 4 and 5. The plain Down then selects the row below the anchor,
// 5, and not the row below the far end, which would be 6.
TEST_F(TreeViewTest, ShiftWithTheArrowsExtendsInMultipleSelection) {
  TreeController()->SetSelectionMode(ITreeViewController::kMultipleSelection);
  ASSERT_TRUE(fDriver->ClickAt(RowPoint(4)));
  fDriver->PressKey(kVirtualDownArrowKey, kShiftModifier);
  fDriver->PressKey(kVirtualDownArrowKey, kShiftModifier);
  EXPECT_EQ(SelectedIDs(), (std::vector<int32>{4, 5, 6}));
  fDriver->PressKey(kVirtualUpArrowKey, kShiftModifier);
  EXPECT_EQ(SelectedIDs(), (std::vector<int32>{4, 5}));
  fDriver->PressKey(kVirtualDownArrowKey);
  EXPECT_EQ(SelectedIDs(), std::vector<int32>{5}) << "without shift the anchor moves on";
}

TEST_F(TreeViewTest, ScrollToNodeRevealsTheNodeWhereAsked) {
  InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
  const NodeID target = Node(51007);  // the eighth child of node 51, collapsed away
  const ZmReal view = 238.0;
  struct Case {
    ITreeViewMgr::ScrollToPosition where;
    std::function<ZmReal(const ZmRect&)> expected;
  };
  // Target 51007 has index 58 once node 51 is open, so its rectangle runs from 1,160 to 1,180. The
  // expected positions are 1,160 for the top, 1,180 - 238 = 942 for the bottom and 1,170 - 119 =
  // 1,051 for the centre.
  const Case cases[] = {
      {ITreeViewMgr::kScrollToTop, [](const ZmRect& r) { return r.Top(); }},
      {ITreeViewMgr::kScrollToBottom, [&](const ZmRect& r) { return r.Bottom() - view; }},
      {ITreeViewMgr::kScrollToCenter, [&](const ZmRect& r) { return r.CenterY() - view / 2.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    mgr->ScrollToNode(target, c.where);
    // ScrollToNode opens the parent itself. The first case shows this, as the later ones find node
    // 51 already expanded.
    EXPECT_TRUE(mgr->IsNodeExpanded(Node(51)));
    // GetNodeRect is called after the scrolling, when the node is displayed. The rectangle is in
    // content coordinates, so it compares directly with the scroll position.
    EXPECT_DOUBLE_EQ(ScrollY(), c.expected(mgr->GetNodeRect(target)));
    EXPECT_NE(mgr->GetNodeWidget(target), nullptr);
  }
  // Into view: no move while it is shown whole, the least move otherwise.
  const ZmReal before = ScrollY();
  mgr->ScrollToNode(target, ITreeViewMgr::kScrollIntoView);
  EXPECT_DOUBLE_EQ(ScrollY(), before);
  mgr->ScrollToNode(Node(51000), ITreeViewMgr::kScrollIntoView);
  EXPECT_DOUBLE_EQ(ScrollY(), mgr->GetNodeRect(Node(51000)).Top());
}

TEST_F(TreeViewTest, RowsAreMirroredInARightToLeftInterface) {
  IControlView* expander = Expander(1);
  ASSERT_NE(expander, nullptr);
  EXPECT_LT(expander->GetFrame().Left(), 20.0);
  // The locale is set before the window is opened again, so that the new views are laid out under
  // it. The pointer to the old expander belongs to the closed window and is fetched anew below.
  LocaleSetting::ScopedLocale hebrew(LocaleSetting::kHebrew);
  fWindow->Close();
  fWindow = Open(kTreeView);
  TreeMgr()->ChangeRoot(false);
  TreeMgr()->ExpandNode(Node(1));
  IControlView* row = TreeMgr()->GetNodeWidget(Node(1000));
  expander = Expander(1);
  ASSERT_TRUE(row && expander);
  EXPECT_GT(expander->GetFrame().Left(), TreeMgr()->GetNodeWidget(Node(1))->GetFrame().Width() - 20.0)
      << "the expander sits at the right";
  // Mirrored, the indent of one level, 16 points, comes off the right edge of the row instead of
  // being added at the left.
  EXPECT_NEAR(row->GetFrame().Right(), TreeMgr()->GetNodeWidget(Node(1))->GetFrame().Right() - 16.0, 1e-6)
      << "a child is indented from the right";
  auto* tree = dynamic_cast<LMTreeWidgetControlView*>(Widget(kTreeWID));
  EXPECT_LT(tree->GetScrollBar()->GetFrame().Left(), tree->GetScroller()->GetFrame().Left())
      << "the scroll bar is on the left";
}

}  // namespace
}  // namespace ui_tree_test

namespace ui_tree_test {
namespace {

// These tests alter the adapter's data behind an open tree and then tell the manager. The order
// counts: the data changes first, because the manager's calls read it when they refill rows or
// rebuild the shape.
class TreeChangesTest : public TreeTest {
protected:
  void SetUp() override {
    TreeTest::SetUp();
    fWindow = Open(kTreeView);
    ASSERT_TRUE(fWindow);
    TreeMgr()->ChangeRoot(false);
  }
  InterfacePtr<IWindow> fWindow;
};

TEST_F(TreeChangesTest, ChangedNodesAreFilledAgainAloneOrWithTheirSubtree) {
  InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
  mgr->ExpandNode(Node(1));
  // Changing the label alone does not alter the rows on screen. Each row shows the new text once a
  // call to NodeChanged covers its node, which is why 1001 keeps "Node 1.2" for now.
  TestTreeData::Get().fLabel = "Item";
  mgr->NodeChanged(Node(1000));
  EXPECT_EQ(RowText(1000), "Item 1.1");
  EXPECT_EQ(RowText(1001), "Node 1.2") << "only the node asked for";
  mgr->NodeChanged(Node(1), true);
  EXPECT_EQ(RowText(1), "Item 1");
  EXPECT_EQ(RowText(1005), "Item 1.6") << "and its subtree";
  mgr->NodeChanged(mgr->GetRootNode(), true);
  EXPECT_EQ(RowText(1), "Item 1");
}

TEST_F(TreeChangesTest, AddedAndDeletedNodesChangeTheShapeAndADeletedSelectionIsAnnounced) {
  Observe(kTreeWID, IID_ITREEVIEWCONTROLLER);
  InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
  mgr->ExpandNode(Node(1));
  // Selected quietly, so the single message in the log later can only come from the deletion. Node
  // 1105 lies below the view, and needs no row to be selected.
  TreeController()->Select(Node(1105), false);
  // With 100 children the ids end at 1099. Although one node is reported deleted, the count falls
  // from 210 to 200, not 209: the children are counted from the adapter again.
  TestTreeData::Get().fChildCount = 100;
  mgr->NodeDeleted(Node(1105));
  EXPECT_EQ(mgr->GetNumDisplayedNodes(), 200);
  EXPECT_TRUE(SelectedIDs().empty());
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"change 1899 on 0x1403 from 11"});
  TestTreeData::Get().fChildCount = 110;
  mgr->NodeAdded(Node(1105));
  EXPECT_EQ(mgr->GetNumDisplayedNodes(), 210);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TreeChangesTest, AChildTheAdapterLeavesOutIsNotShown) {
  // The position is counted from zero, so 2 leaves out node 3. The nodes after it close up and
  // node 4 takes index 2, with no gap in the displayed list.
  TestTreeData::Get().fLeftOut = 2;
  TreeMgr()->ChangeRoot(false);
  EXPECT_EQ(TreeMgr()->GetNumDisplayedNodes(), 99);
  EXPECT_EQ(TreeMgr()->GetDisplayedIndex(Node(3)), -1);
  EXPECT_EQ(IDOf(TreeMgr()->GetNthDisplayedNode(2)), 4);
}

TEST_F(TreeChangesTest, ClearingEmptiesTheViewUntilTheNextRoot) {
  InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
  TreeController()->Select(Node(2));
  mgr->ClearTree();
  EXPECT_EQ(mgr->GetNumDisplayedNodes(), 0);
  EXPECT_EQ(RowsInScroller(), 0);
  // This count also takes in rows kept for reuse, so clearing must give those up too and not
  // merely empty the scroller.
  EXPECT_EQ(mgr->GetNodeWidgetCount(), 0);
  EXPECT_TRUE(SelectedIDs().empty());
  mgr->ChangeRoot(false);
  EXPECT_EQ(mgr->GetNumDisplayedNodes(), 100);
  EXPECT_EQ(RowText(1), "Node 1");
}

// The view's 118 points less the insets leave 115 for rows, and 115 / 20 = 5.75 gives five whole
// ones. The width, 200 - 2 - 15 = 183, agrees with the visible area, which runs from 1 to 184.
TEST_F(TreeChangesTest, APlugInTreeNamesItsScrollerWhoseInsetsFrameTheRows) {
  fWindow->Close();
  fWindow = Open(kInsetTreeView);
  ASSERT_TRUE(fWindow);
  auto* tree = dynamic_cast<TestTreeView*>(Widget(kInsetTreeWID));
  ASSERT_NE(tree, nullptr);
  auto* scroller = dynamic_cast<TestScrollerView*>(tree->GetScroller());
  ASSERT_NE(scroller, nullptr) << "the scroller is of the class the tree names";
  InterfacePtr<ITreeViewMgr> mgr(tree, IID_ITREEVIEWMGR);
  mgr->ChangeRoot(false);
  // 118 points high, less the insets 2 and 1: rows from y = 2, five whole.
  EXPECT_EQ(mgr->GetNodeWidget(Node(1))->GetFrame().Top(), 2.0);
  EXPECT_EQ(mgr->GetNumRowsInView(), 5);
  InterfacePtr<ITreeViewWidgetMgr> wm(tree, IID_ITREEVIEWWIDGETMGR);
  EXPECT_EQ(wm->GetTreeViewWidth(), 200.0 - 2.0 - 15.0);
  InterfacePtr<IVisibleArea> area(scroller, IID_IVISIBLEAREA);
  ASSERT_TRUE(area);
  EXPECT_EQ(area->GetVisibleArea(), ZmRect(1, 3, 184, 118)) << "in the window, inside the insets";
  // A distance far beyond the content, which must be cut to the end: 2,000 points of rows less the
  // 115 visible put the last position at 1,885.
  tree->GetPanorama()->ScrollTo_neg(ZmPoint(0, -1e6));
  EXPECT_EQ(-tree->GetPanorama()->GetScrollOffset_neg().Y(), 100 * 20.0 - 115.0);
  const ZmRect last = mgr->GetNodeWidget(Node(100))->GetFrame();
  EXPECT_EQ(last.Bottom(), 118.0 - 1.0) << "the last row ends at the bottom inset";
}

}  // namespace
}  // namespace ui_tree_test
