// The list's scroll bars and its panorama, tied both ways on the fixed range
// 0 to 10000: a bar is enabled only while there is something to scroll,
// its value and thumb follow the position, its steps are the panorama's in
// bar units, and a moved bar scrolls the list.
#include <gtest/gtest.h>

#include "host/core/IObserver.h"
#include "host/core/ISubject.h"
#include "tests/lists/ListTestFixture.h"

namespace liststest {
namespace {

class ScrollBarSyncTest : public ListTest {
protected:
  // 100 rows of 10 points (1000) in a view 200 high: 800 to scroll.
  void OpenTall() { OpenList(ListSpec().Rows(100).RowHeight(10).Size(300, 200)); }
  InterfacePtr<IScrollBarData> Vertical() const { return Bar(kVerticalBarWID); }
  bool Enabled(WidgetID bar) const { return Widget(bar)->IsEnabled(); }
  int32 Span(const IScrollBarData* bar) const { return bar->GetMaximum() - bar->GetMinimum() - bar->GetThumbSize(); }
  void ScrollTo(ZmReal y) { Panorama()->ScrollTo_neg(ZmPoint(0, -y)); }
};

TEST_F(ScrollBarSyncTest, ThePanoramaIsEveryColumnByEveryRow) {
  OpenList(ListSpec().Widths({100, 80, 60}).Rows(30).Size(300, 100));
  InterfacePtr<IPanorama> panorama = Panorama();
  EXPECT_EQ(panorama->GetBounds(), ZmRect(0, 0, 240, 420));
  EXPECT_EQ(panorama->GetStepDelta(), ZmPoint(15, 14));
  // A page is a whole number of rows (100 / 14 rounds to 7) and of steps across.
  EXPECT_EQ(panorama->GetPageDelta(), ZmPoint(300, 98));
  ListAttr()->SetRowHeight(20);
  EXPECT_EQ(panorama->GetPageDelta(), ZmPoint(300, 100));
  EXPECT_EQ(panorama->GetBounds(), ZmRect(0, 0, 240, 600));
}

TEST_F(ScrollBarSyncTest, ABarIsEnabledOnlyWhileThereIsSomethingToScroll) {
  OpenList(ListSpec().Rows(5));  // 70 points in a view of 100
  EXPECT_FALSE(Enabled(kVerticalBarWID));
  EXPECT_EQ(Vertical()->GetMinimum(), 0);
  EXPECT_EQ(Vertical()->GetMaximum(), 0);
  Fill(Table().get(), 2, 40);
  Panorama()->ResetPanorama();  // what the panels do after filling
  EXPECT_TRUE(Enabled(kVerticalBarWID));
  EXPECT_EQ(Vertical()->GetMinimum(), 0);
  EXPECT_EQ(Vertical()->GetMaximum(), 10000);
  Fill(Table().get(), 2, 3);
  Panorama()->ResetPanorama();
  EXPECT_FALSE(Enabled(kVerticalBarWID));
}

TEST_F(ScrollBarSyncTest, TheThumbIsThePagesShareAndSnapsToTheEnds) {
  OpenTall();
  InterfacePtr<IScrollBarData> bar = Vertical();
  EXPECT_EQ(bar->GetThumbSize(), 2000);  // 200 of 1000
  const int32 span = Span(bar.get());
  ASSERT_EQ(span, 8000);
  struct Case {
    ZmReal fPosition;
    int32 fValue;
  };
  const Case cases[] = {
      {400, span / 2},
      {796, span},  // 7960, within one per cent of the end
      {3, 0},       // 30, within one per cent of the start
      {200, 2000},
      {800, span},
      {0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fPosition);
    ScrollTo(c.fPosition);
    EXPECT_EQ(bar->GetValue(), c.fValue);
  }
}

TEST_F(ScrollBarSyncTest, TheBarsStepsAreTheListsInBarUnits) {
  OpenTall();
  // A row (10) and a page (200) of the 800 to scroll, in the span of 8000.
  EXPECT_EQ(Vertical()->GetArrowStep(), 100);
  EXPECT_EQ(Vertical()->GetPageStep(), 2000);
}

TEST_F(ScrollBarSyncTest, MovingTheBarScrollsTheList) {
  OpenTall();
  InterfacePtr<IScrollBarData> bar = Vertical();
  bar->SetValue(4000);  // as a dragged thumb does
  EXPECT_DOUBLE_EQ(ScrollPosition(), 400);
  bar->SetValue(4001);  // one bar unit still moves a point
  EXPECT_DOUBLE_EQ(ScrollPosition(), 401);
  bar->SetValue(bar->GetValue() - 1);
  EXPECT_DOUBLE_EQ(ScrollPosition(), 400);
  ScrollTo(20);
  Sync()->ScrollFromBar(1, -1000);  // up beyond the top stops there
  EXPECT_DOUBLE_EQ(ScrollPosition(), 0);
  EXPECT_EQ(bar->GetValue(), 0);
}

TEST_F(ScrollBarSyncTest, AChangeThatKeepsTheValueDoesNothing) {
  OpenTall();
  ScrollTo(300);
  InterfacePtr<IObserver> observer(Widget(kListViewWID), IID_IOBSERVER);
  InterfacePtr<ISubject> subject(Widget(kVerticalBarWID), IID_ISUBJECT);
  ScrollBarChangeData same{5, 5, 1};
  observer->Update(kScrollBarValueChangedMessage, subject.get(), IID_ISCROLLBARDATA, &same);
  EXPECT_DOUBLE_EQ(ScrollPosition(), 300);
  ScrollBarChangeData moved{5, 105, 1};
  observer->Update(kScrollBarValueChangedMessage, subject.get(), IID_ISCROLLBARDATA, &moved);
  EXPECT_DOUBLE_EQ(ScrollPosition(), 310);
}

TEST_F(ScrollBarSyncTest, AListThatLosesRowsKeepsNoEmptySpaceBelow) {
  OpenTall();
  ScrollTo(800);
  for (int32 i = 0; i < 50; ++i) Table()->DeleteRow(0);
  Panorama()->BoundsChanged();
  EXPECT_DOUBLE_EQ(ScrollPosition(), 300);  // 500 of rows, 200 in view
  EXPECT_EQ(Vertical()->GetValue(), Span(Vertical().get()));
}

TEST_F(ScrollBarSyncTest, TheHorizontalBarFollowsTheColumns) {
  OpenList(ListSpec().Widths({200, 150, 100}).Rows(3).HorizontalBar(true));  // 450 across a view of 300
  InterfacePtr<IScrollBarData> bar = Bar(kHorizontalBarWID);
  EXPECT_TRUE(Enabled(kHorizontalBarWID));
  EXPECT_FALSE(Enabled(kVerticalBarWID));  // 3 rows fit
  // Thumb: a page (300) of 450; span 10000 - 6666.
  EXPECT_EQ(bar->GetThumbSize(), 6666);
  Panorama()->ScrollBy(ZmPoint(75, 0));
  EXPECT_EQ(bar->GetValue(), 1667);  // half of the 150 to scroll
  bar->SetValue(3334);
  EXPECT_DOUBLE_EQ(-Panorama()->GetScrollOffset_neg().X(), 150);
  EXPECT_EQ(bar->GetArrowStep(), 333);  // 15 of 150
}

TEST_F(ScrollBarSyncTest, ABarTheListDoesNotHaveIsLeftAlone) {
  OpenList(ListSpec().Rows(40).VerticalBar(false));
  EXPECT_EQ(Sync()->GetVerticalScrollBar(), nullptr);
  EXPECT_EQ(Sync()->GetHorizontalScrollBar(), nullptr);
  EXPECT_EQ(Sync()->GetPanorama(), Panorama().get());
  // The bar keeps the values of its resource.
  EXPECT_EQ(Vertical()->GetMaximum(), 100);
  EXPECT_EQ(Vertical()->GetThumbSize(), 10);
  Panorama()->ScrollBy(ZmPoint(0, 50));
  EXPECT_EQ(Vertical()->GetValue(), 0);
}

TEST_F(ScrollBarSyncTest, AThumbAsLargeAsItsBarMovesNothing) {
  OpenTall();
  ScrollTo(100);
  Vertical()->SetThumbSize(10000);
  Sync()->ScrollFromBar(1, 50);
  Sync()->ScrollFromBar(0, 50);  // no horizontal bar either
  EXPECT_DOUBLE_EQ(ScrollPosition(), 100);
}

TEST_F(ScrollBarSyncTest, ConnectingAgainAttachesNothingTwice) {
  OpenTall();
  InterfacePtr<ISubject> panorama(Widget(kListViewWID), IID_ISUBJECT);
  InterfacePtr<ISubject> bar(Widget(kVerticalBarWID), IID_ISUBJECT);
  const int32 onPanorama = panorama->CountObservers(IID_IPANORAMA);
  const int32 onBar = bar->CountObservers(IID_ISCROLLBARDATA);
  Sync()->ConnectScrollBars(nullptr, Widget(kVerticalBarWID), Panorama().get(), 0);
  EXPECT_EQ(panorama->CountObservers(IID_IPANORAMA), onPanorama);
  EXPECT_EQ(bar->CountObservers(IID_ISCROLLBARDATA), onBar);
  // The bar still drives the list, once.
  Vertical()->SetValue(2000);
  EXPECT_DOUBLE_EQ(ScrollPosition(), 200);
}

}  // namespace
}  // namespace liststest
