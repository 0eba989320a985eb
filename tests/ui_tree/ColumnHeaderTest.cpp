// The column header: dragging its dividers with the mouse in each resize
// mode, the minimum width, what it announces, its cells and its cursor.
#include <gtest/gtest.h>

#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/IColumnHeader.h"
#include "tests/ui_tree/TreeTestFixture.h"

namespace ui_tree_test {
namespace {

// Opens the window with the tree view for each test and takes the header from it. Both pointers
// are asserted in SetUp because the tests use them unchecked.
class ColumnHeaderTest : public TreeTest {
protected:
  void SetUp() override {
    TreeTest::SetUp();
    fWindow = Open(kTreeView);
    ASSERT_TRUE(fWindow);
    fHeader = InterfacePtr<IColumnHeader>(Widget(kHeaderWID), IID_ICOLUMNHEADER);
    ASSERT_TRUE(fHeader);
  }
  InterfacePtr<IWindow> fWindow;
  InterfacePtr<IColumnHeader> fHeader;
};

TEST_F(ColumnHeaderTest, TheResourceSetsTheColumnsAndTheCellsLieOverThem) {
  EXPECT_EQ(fHeader->GetColumnWidths(), (std::vector<int32>{220, 76}));
  EXPECT_EQ(fHeader->GetDividerWidth(), 6);
  EXPECT_EQ(fHeader->GetLeftOffset(), 1);
  EXPECT_EQ(fHeader->GetResizeMode(), IColumnHeader::kResizeNeighbour);
  EXPECT_EQ(fHeader->GetMinColumnWidth(), 40);
  // A cell starts after the left offset and the columns and dividers before it: 1 + 220 = 221 ends
  // the first, 221 + 6 = 227 starts the second, and 227 + 76 = 303 ends it.
  EXPECT_EQ(Widget(12)->GetFrame(), ZmRect(1, 0, 221, 24));
  EXPECT_EQ(Widget(13)->GetFrame(), ZmRect(227, 0, 303, 24));
  struct Hit {
    ZmReal x;
    int32 divider;
  };
  // A divider owns its left edge but not its right one: the first runs from 221 up to but not
  // including 227, and the last begins at 303, right after its column. The result -1 means no
  // divider.
  for (const Hit& hit : {Hit{0, -1}, Hit{220, -1}, Hit{221, 0}, Hit{226.9, 0}, Hit{227, -1}, Hit{303, 1}, Hit{310, -1}}) {
    SCOPED_TRACE(hit.x);
    EXPECT_EQ(fHeader->GetDividerAt(hit.x), hit.divider);
  }
  // Fewer columns than cells: the extra cell hides.
  fHeader->SetColumnWidths({150});
  EXPECT_FALSE(Widget(13)->IsVisible());
  fHeader->SetColumnWidths({150, 90});
  EXPECT_TRUE(Widget(13)->IsVisible());
  // The positions are worked out anew from the new widths: 1 + 150 + 6 = 157, and 157 + 90 = 247.
  EXPECT_EQ(Widget(13)->GetFrame(), ZmRect(157, 0, 247, 24));
}

TEST_F(ColumnHeaderTest, DraggingADividerResizesByTheModeAndAnnouncesOnceAtTheEnd) {
  Observe(kHeaderWID, IID_ICOLUMNHEADER);
  const std::string announcement = "change 5440 on 0x1405 from 10";
  struct Case {
    const char* name;
    IColumnHeader::ResizeMode mode;
    ZmReal fromX;
    ZmReal dx;
    std::vector<int32> widths;
  };
  // Neighbour mode keeps the sum of both columns at 296: a drag by 60 would give 280 and 16, so it
  // stops at 256 and 40. Following mode changes just the column left of the divider, as in 76 - 20
  // = 56, and the header's total width changes with it.
  const Case cases[] = {
      {"neighbour, wider", IColumnHeader::kResizeNeighbour, 223, 30, {250, 46}},
      {"neighbour, the last column keeps its minimum", IColumnHeader::kResizeNeighbour, 223, 60, {256, 40}},
      {"neighbour, narrower than the minimum", IColumnHeader::kResizeNeighbour, 223, -300, {40, 256}},
      {"following, wider", IColumnHeader::kResizeFollowing, 223, 30, {250, 76}},
      {"following, the last column", IColumnHeader::kResizeFollowing, 305, -20, {220, 56}},
      {"following, narrower than the minimum", IColumnHeader::kResizeFollowing, 223, -300, {40, 76}},
      {"none", IColumnHeader::kResizeNone, 223, 30, {220, 76}},
      {"neighbour, the last divider has no neighbour", IColumnHeader::kResizeNeighbour, 305, -20, {220, 76}},
      {"off the dividers", IColumnHeader::kResizeNeighbour, 100, 30, {220, 76}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fHeader->SetColumnWidths({220, 76});
    fHeader->SetResizeMode(c.mode);
    // Drops whatever the reset above may have logged, so that the check after the drag sees the
    // drag alone.
    TakeLog();
    // The x of 223 lies on the first divider, 305 on the last and 100 on neither; 12 is half the
    // header's height.
    const ZmPoint from(c.fromX, 12);
    // Half way the widths follow the mouse without a message.
    fDriver->MoveMouseTo(from);
    ASSERT_TRUE(fDriver->Drag(from, from + ZmPoint(c.dx, 0), kNoModifiers, 6));
    EXPECT_EQ(fHeader->GetColumnWidths(), c.widths);
    // A drag that leaves the widths as they were must not announce anything, which covers the last
    // three cases.
    const bool changed = c.widths != std::vector<int32>{220, 76};
    EXPECT_EQ(TakeLog(), changed ? std::vector<std::string>{announcement} : std::vector<std::string>{});
  }
}

TEST_F(ColumnHeaderTest, SettingTheWidthsAnnouncesOnlyWhenAsked) {
  Observe(kHeaderWID, IID_ICOLUMNHEADER);
  // The last argument asks for the message. The calls below pass false there and stay silent, yet
  // the cells must still be laid out again.
  fHeader->SetColumnWidths({100, 196}, true, true);
  EXPECT_EQ(TakeLog().size(), 1u);
  fHeader->SetColumnWidths({100, 196}, true, false);
  fHeader->SetDividerWidth(12, false, false);
  fHeader->SetLeftOffset(7, false, false);
  EXPECT_TRUE(TakeLog().empty());
  // With the new offset and divider the second cell starts at 7 + 100 + 12 = 119 and ends at 119 +
  // 196 = 315.
  EXPECT_EQ(Widget(13)->GetFrame(), ZmRect(119, 0, 315, 24)) << "the cells follow the offset and the divider";
}

// The cursor must agree with what a drag would do in the current mode, so the same point can show
// either cursor.
TEST_F(ColumnHeaderTest, TheCursorShowsWhereADividerCanBeDragged) {
  EXPECT_EQ(fDriver->GetCursorAt(ZmPoint(223, 12)).fCursorID, kResizeColumnCursorID);
  EXPECT_EQ(fDriver->GetCursorAt(ZmPoint(100, 12)).fCursorID, kArrowCursorID);
  EXPECT_EQ(fDriver->GetCursorAt(ZmPoint(305, 12)).fCursorID, kArrowCursorID) << "the last divider has no neighbour";
  fHeader->SetResizeMode(IColumnHeader::kResizeFollowing);
  // In following mode the last divider resizes the column on its left and needs no neighbour.
  EXPECT_EQ(fDriver->GetCursorAt(ZmPoint(305, 12)).fCursorID, kResizeColumnCursorID);
}

}  // namespace
}  // namespace ui_tree_test
