// The tree's panorama and its scroll bar kept in step: the bar follows what
// the rows do, and arrows, track, thumb and wheel scroll the rows; what the
// panorama and the bar announce.
#include <gtest/gtest.h>

#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "host/ui/tree/LMTreeWidgetControlView.h"
#include "tests/ui_tree/TreeTestFixture.h"

namespace ui_tree_test {
namespace {

// Opens the test view before every test and keeps its tree and scroll bar at hand, so a test can
// move one and read the other. Rows are 20 points high and the view at first shows 238 points of
// them.
class ScrollingTest : public TreeTest {
protected:
  void SetUp() override {
    TreeTest::SetUp();
    fWindow = Open(kTreeView);
    ASSERT_TRUE(fWindow);
    TreeMgr()->ChangeRoot(false);
    fTree = dynamic_cast<LMTreeWidgetControlView*>(Widget(kTreeWID));
    ASSERT_TRUE(fTree);
    fBar = InterfacePtr<IScrollBarData>(fTree->GetScrollBar(), IID_ISCROLLBARDATA);
    ASSERT_TRUE(fBar);
  }
  IPanorama* Panorama() const { return fTree->GetPanorama(); }
  // The offset goes negative as the rows move up, so its sign is turned: 30 points scrolled down
  // reads as 30 and compares directly with the bar's value.
  ZmReal ScrollY() const { return -Panorama()->GetScrollOffset_neg().Y(); }
  // A point of the bar: its arrows are 15 points square at the ends.
  ZmPoint BarPoint(ZmReal fromTop) const {
    const ZmRect box = fTree->GetScrollBar()->GetBBox();
    // A negative fromTop counts up from the bottom: -7 falls in the down arrow, -20 on the track 5
    // points above it.
    return ZmPoint(std::floor(box.CenterX()), fromTop < 0 ? box.Bottom() + fromTop : box.Top() + fromTop);
  }
  void ExpectInStep() const {
    EXPECT_EQ(fBar->GetValue(), static_cast<int32>(ScrollY()));
    // The row at the top edge: position 1762 gives 88.1, so row 88. It must have a widget, which
    // fails if the offset moved but the rows were not laid out there.
    const int32 first = static_cast<int32>(ScrollY() / 20.0);
    EXPECT_NE(TreeMgr()->GetNodeWidget(TreeMgr()->GetNthDisplayedNode(first)), nullptr) << "the rows followed";
  }

  InterfacePtr<IWindow> fWindow;
  LMTreeWidgetControlView* fTree = nullptr;
  InterfacePtr<IScrollBarData> fBar;
};

TEST_F(ScrollingTest, TheBarShowsTheRowsRangeAndFollowsTheirChanges) {
  EXPECT_EQ(fBar->GetMinimum(), 0);
  EXPECT_EQ(fBar->GetMaximum(), 2000);  // 100 rows of 20
  EXPECT_EQ(fBar->GetThumbSize(), 238);
  EXPECT_EQ(fBar->GetValue(), 0);
  EXPECT_EQ(fBar->GetArrowStep(), 20);
  // A page is the view less one row, 238 - 20.
  EXPECT_EQ(fBar->GetPageStep(), 218);
  EXPECT_TRUE(fTree->GetScrollBar()->IsEnabled());
  EXPECT_TRUE(fBar->IsVertical());

  TreeMgr()->ExpandNode(Node(1));
  EXPECT_EQ(fBar->GetMaximum(), 4200);
  TreeMgr()->ScrollToNode(Node(1100), ITreeViewMgr::kScrollToTop);
  ExpectInStep();
  // Node 1 is row 0 and its children start at row 1, so child 100 is row 101. The end lies at 4200
  // - 238 = 3962, so the row can reach the top.
  EXPECT_EQ(fBar->GetValue(), 101 * 20);

  // Content that fits: the bar is off, and the wheel is left to others.
  TestTreeData::Get().fTopCount = 5;
  TreeMgr()->ChangeRoot(true);
  EXPECT_FALSE(fTree->GetScrollBar()->IsEnabled());
  EXPECT_EQ(fBar->GetValue(), 0);
  EXPECT_EQ(ScrollY(), 0.0);
}

TEST_F(ScrollingTest, ArrowsTrackThumbAndWheelScrollTheRows) {
  Observe(kTreeScrollBarWidgetID, IID_ISCROLLBARDATA);
  struct Step {
    const char* what;
    std::function<void()> act;
    ZmReal position;
    const char* barData;  // what the bar announced ("" for nothing)
  };
  // Each step starts where the one before ended: an arrow or a wheel notch moves 20, the track
  // moves a page of 218. The wheel over the tree moves the bar without an announcement; over the
  // bar it makes the bar announce its change.
  const Step steps[] = {
      {"the down arrow", [&] { fDriver->ClickAt(BarPoint(-7)); }, 20, "0->20 v"},
      {"the track below the thumb", [&] { fDriver->ClickAt(BarPoint(-20)); }, 238, "20->238 v"},
      {"the up arrow", [&] { fDriver->ClickAt(BarPoint(7)); }, 218, "238->218 v"},
      {"the track above the thumb", [&] { fDriver->ClickAt(BarPoint(17)); }, 0, "218->0 v"},
      {"the up arrow at the top", [&] { fDriver->ClickAt(BarPoint(7)); }, 0, ""},
      {"the wheel towards the user", [&] { fDriver->WheelOver(kTreeWID, -3); }, 60, ""},
      {"the wheel away", [&] { fDriver->Wheel(fTree->GetBBox().GetCenter(), 1); }, 40, ""},
      {"the wheel over the bar", [&] { fDriver->Wheel(BarPoint(100), -1); }, 60, "40->60 v"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // The text keeps the last announcement, so without this a silent step would be compared with
    // an earlier step's text.
    LastScrollData().clear();
    step.act();
    EXPECT_DOUBLE_EQ(ScrollY(), step.position);
    EXPECT_EQ(LastScrollData(), step.barData);
    ExpectInStep();
  }

  // The thumb follows the mouse: the track is 238 - 30 points, the thumb
  // 238 / 2000 of it, and the span 2000 - 238.
  Panorama()->ScrollTo_neg(ZmPoint(0, 0));
  const ZmReal track = 238.0 - 30.0;
  const ZmReal thumb = track * 238.0 / 2000.0;
  // The thumb at the top starts below the 15 point arrow and is 24.752 long; this is its middle.
  const ZmPoint grab = BarPoint(15 + thumb / 2.0);
  ASSERT_TRUE(fDriver->Drag(grab, grab + ZmPoint(0, 50)));
  // The thumb can travel 208 - 24.752 = 183.248 points for 1762 of value, so 50 points give
  // 480.77, rounded to 481.
  EXPECT_EQ(fBar->GetValue(), static_cast<int32>(std::lround(50.0 * (2000 - 238) / (track - thumb))));
  ExpectInStep();
  ASSERT_TRUE(fDriver->Drag(grab + ZmPoint(0, 50), grab + ZmPoint(0, 5000)));
  EXPECT_EQ(fBar->GetValue(), 2000 - 238) << "never beyond the end";
  EXPECT_DOUBLE_EQ(ScrollY(), 2000 - 238);
}

TEST_F(ScrollingTest, ThePanoramaAnnouncesItsChangesAndKeepsInsideItsContent) {
  Observe(kTreeScrollerWidgetID, IID_IPANORAMA);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<ChangeID> changes;
    ZmReal position;
  };
  // The steps build on each other. A rect ending at 320 needs a scroll of 320 - 238 = 82. The
  // taller view shows 338 points. Collapsing at 82 moves nothing, but collapsing at 4200 - 338 =
  // 3862 leaves the position past the new end, so a scroll to 1662 follows the bounds change. The
  // TakeLog inside the last step drops the messages of its preparation.
  const Step steps[] = {
      {"scroll by", [&] { Panorama()->ScrollBy(ZmPoint(0, 30)); }, {kPanoramaScrolledMessage}, 30},
      {"scroll to, beyond the end", [&] { Panorama()->ScrollTo_neg(ZmPoint(0, -5000)); }, {kPanoramaScrolledMessage}, 1762},
      {"scroll by, nothing left", [&] { Panorama()->ScrollBy(ZmPoint(0, 10)); }, {}, 1762},
      {"reset", [&] { Panorama()->ResetPanorama(); }, {kPanoramaResetMessage}, 0},
      {"more content", [&] { TreeMgr()->ExpandNode(Node(1)); }, {kPanoramaBoundsChangedMessage}, 0},
      {"a rect into view", [&] { Panorama()->ScrollRectIntoView(ZmRect(0, 300, 10, 320)); }, {kPanoramaScrolledMessage}, 82},
      {"a taller view", [&] { fWindow->SetContentSize(320, 364); }, {kPanoramaViewChangedMessage}, 82},
      {"less content", [&] { TreeMgr()->CollapseNode(Node(1)); }, {kPanoramaBoundsChangedMessage}, 82},
      {"to the end", [&] { Panorama()->ScrollTo_neg(ZmPoint(0, -5000)); }, {kPanoramaScrolledMessage}, 2000 - 338},
      {"more, then less again", [&] { TreeMgr()->ExpandNode(Node(1)); Panorama()->ScrollTo_neg(ZmPoint(0, -5000)); TakeLog(); TreeMgr()->CollapseNode(Node(1)); },
       {kPanoramaBoundsChangedMessage, kPanoramaScrolledMessage}, 2000 - 338},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    TakeLog();
    step.act();
    std::vector<std::string> expected;
    for (ChangeID change : step.changes)
      expected.push_back("change " + std::to_string(change) + " on 0x612 from " + std::to_string(kTreeScrollerWidgetID));
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_DOUBLE_EQ(ScrollY(), step.position);
    ExpectInStep();
  }
}

TEST_F(ScrollingTest, TheBarKeepsItsValueInsideItsRangeWithoutAnnouncing) {
  Observe(kTreeScrollBarWidgetID, IID_ISCROLLBARDATA);
  fBar->SetValue(500, true, false);
  EXPECT_TRUE(TakeLog().empty()) << "quietly";
  fBar->SetMaximum(600);
  // 500 lies past the new end, so the value is pulled back to 362.
  EXPECT_EQ(fBar->GetValue(), 600 - 238);
  fBar->SetThumbSize(700);
  // A thumb longer than the range leaves 0 as the one possible value.
  EXPECT_EQ(fBar->GetValue(), 0);
  EXPECT_TRUE(TakeLog().empty()) << "range changes announce nothing";
  fBar->SetMaximum(2000);
  fBar->SetThumbSize(238);
  fBar->SetValue(100);
  EXPECT_EQ(LastScrollData(), "0->100 v");
  EXPECT_DOUBLE_EQ(ScrollY(), 100.0) << "the tree follows its bar";
  fBar->SetValue(100);
  // The log was last emptied before the first SetValue(100), so the one entry is from that call.
  EXPECT_EQ(TakeLog().size(), 1u) << "the same value again is no change";
}

}  // namespace
}  // namespace ui_tree_test
