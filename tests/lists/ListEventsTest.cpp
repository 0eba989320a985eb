// The mouse and the keys on a list: a click selects the row under it whole
// (wherever the list is scrolled to) and gives the list the keyboard focus;
// the keys move the selection and scroll the row reached into view; the
// wheel scrolls a row per unit while there is something to scroll.
#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "tests/lists/ListTestFixture.h"

namespace liststest {
namespace {

constexpr ClassID kKeysWithoutAttributesBoss = 0x7E63;
constexpr ClassID kClicksWithoutPanoramaBoss = 0x7E64;

class ListEventsTest : public ListTest {
protected:
  bool Key(VirtualKey key, EventModifiers modifiers = kNoModifiers) {
    IEvent e = IEvent::Key(IEvent::kKeyDown, key, 0, modifiers);
    return Handler(kListWID)->KeyDown(&e);
  }
  bool Wheel(int32 delta) {
    IEvent e = IEvent::Wheel(RowPoint(0), delta, kNoModifiers);
    return Handler(kListViewWID)->MouseWheel(&e);
  }
  void Click(int32 row, EventModifiers modifiers = kNoModifiers, ZmReal x = 150.0) {
    ASSERT_TRUE(fDriver->ClickAt(RowPoint(row, x), modifiers)) << fDriver->GetLastFailure();
  }
};

TEST_F(ListEventsTest, AClickSelectsTheRowUnderItAndTakesTheKeyboardFocus) {
  OpenList(ListSpec().Rows(20));
  Observe(Widget(kListWID), IID_ITABLESELECTOR);
  EXPECT_FALSE(fDriver->ReadWidget(kListWID).fHasKeyFocus);
  Click(3, kNoModifiers, 250);  // in the second column: rows are taken whole
  EXPECT_EQ(SelectedRows(), std::vector<int32>{3});
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"0x9C01 on 0x9C08"});
  EXPECT_TRUE(fDriver->ReadWidget(kListWID).fHasKeyFocus);
  Click(5, kShiftModifier, 20);
  EXPECT_EQ(SelectedRows(), (std::vector<int32>{3, 4, 5}));
  Click(1, kControlModifier);  // single selection: a plain click
  EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
}

TEST_F(ListEventsTest, ControlClicksToggleRowsWithMultipleSelection) {
  OpenList(ListSpec().Rows(20).Multiple(true));
  Click(1);
  Click(4, kControlModifier);
  Click(6, kControlModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int32>{1, 4, 6}));
  Click(4, kControlModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int32>{1, 6}));
}

TEST_F(ListEventsTest, AClickCountsFromTheScrollPosition) {
  OpenList(ListSpec().Rows(50));
  Panorama()->ScrollTo_neg(ZmPoint(0, -140));
  // The first row in view, clicked near its top edge, is row 10.
  const ZmRect box = Widget(kListViewWID)->GetBBox();
  ASSERT_TRUE(fDriver->ClickAt(ZmPoint(box.Left() + 30, box.Top() + 1)));
  EXPECT_EQ(SelectedRows(), std::vector<int32>{10});
  ASSERT_TRUE(fDriver->ClickAt(ZmPoint(box.Left() + 30, box.Top() + 13.9)));
  EXPECT_EQ(SelectedRows(), std::vector<int32>{10});
  ASSERT_TRUE(fDriver->ClickAt(ZmPoint(box.Left() + 30, box.Top() + 14)));
  EXPECT_EQ(SelectedRows(), std::vector<int32>{11});
}

TEST_F(ListEventsTest, AClickBelowTheLastRowKeepsTheSelection) {
  OpenList(ListSpec().Rows(3));
  Click(1);
  Observe(Widget(kListWID), IID_ITABLESELECTOR);
  Click(5);
  EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
  EXPECT_TRUE(TakeLog().empty());
}

// The keys from a selection on row 20 of 60, in a view of 7 rows (100
// points high, 14 per row) scrolled to show rows 18 to 24.
struct KeyCase {
  const char* fName;
  VirtualKey fKey;
  EventModifiers fModifiers;
  bool fHandled;
  int32 fRow;        // selected afterwards
  ZmReal fPosition;  // scroll position afterwards
};
const KeyCase kKeys[] = {
    {"down", kVirtualDownArrowKey, kNoModifiers, true, 21, 252},
    {"keypad 2", static_cast<VirtualKey>(kVirtualNumpad0Key + 2), kNoModifiers, true, 21, 252},
    {"up", kVirtualUpArrowKey, kNoModifiers, true, 19, 252},
    {"keypad 8", static_cast<VirtualKey>(kVirtualNumpad0Key + 8), kNoModifiers, true, 19, 252},
    {"left keeps the row", kVirtualLeftArrowKey, kNoModifiers, true, 20, 252},
    {"keypad 4", static_cast<VirtualKey>(kVirtualNumpad0Key + 4), kNoModifiers, true, 20, 252},
    {"right keeps the row", kVirtualRightArrowKey, kNoModifiers, true, 20, 252},
    {"keypad 6", static_cast<VirtualKey>(kVirtualNumpad0Key + 6), kNoModifiers, true, 20, 252},
    {"page down: 7 rows, the row at the bottom", kVirtualPageDownKey, kNoModifiers, true, 27, 294},
    {"keypad 3", static_cast<VirtualKey>(kVirtualNumpad0Key + 3), kNoModifiers, true, 27, 294},
    {"page up: 7 rows, the row at the top", kVirtualPageUpKey, kNoModifiers, true, 13, 182},
    {"keypad 9", static_cast<VirtualKey>(kVirtualNumpad0Key + 9), kNoModifiers, true, 13, 182},
    {"home", kVirtualHomeKey, kNoModifiers, true, 0, 0},
    {"keypad 7", static_cast<VirtualKey>(kVirtualNumpad0Key + 7), kNoModifiers, true, 0, 0},
    {"end", kVirtualEndKey, kNoModifiers, true, 59, 740},
    {"keypad 1", static_cast<VirtualKey>(kVirtualNumpad0Key + 1), kNoModifiers, true, 59, 740},
    {"shift down", kVirtualDownArrowKey, kShiftModifier, false, 20, 252},
    {"control down", kVirtualDownArrowKey, kControlModifier, false, 20, 252},
    {"alt down", kVirtualDownArrowKey, kAltModifier, false, 20, 252},
    {"another key", kVirtualReturnKey, kNoModifiers, false, 20, 252},
};

TEST_F(ListEventsTest, TheKeysMoveTheSelectionAndScrollItIntoView) {
  OpenList(ListSpec().Rows(60));
  for (const KeyCase& k : kKeys) {
    SCOPED_TRACE(k.fName);
    Selector()->SelectRow(20, true, false, ITableSelector::kInvert);
    Panorama()->ScrollTo_neg(ZmPoint(0, -252));  // rows 18 to 24 in view
    EXPECT_EQ(Key(k.fKey, k.fModifiers), k.fHandled);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{k.fRow});
    EXPECT_DOUBLE_EQ(ScrollPosition(), k.fPosition);
  }
}

TEST_F(ListEventsTest, KeysOnAnEmptyListAreTakenAndDoNothing) {
  OpenList(ListSpec().Rows(0));
  for (VirtualKey key : {kVirtualDownArrowKey, kVirtualPageDownKey, kVirtualHomeKey, kVirtualEndKey}) {
    EXPECT_TRUE(Key(key));
    EXPECT_TRUE(SelectedRows().empty());
  }
}

TEST_F(ListEventsTest, TheWheelScrollsARowPerUnitWithinTheContent) {
  OpenList(ListSpec().Rows(20));  // 280 points of rows, 180 of them scrollable
  EXPECT_TRUE(Wheel(-3));
  EXPECT_DOUBLE_EQ(ScrollPosition(), 42);
  EXPECT_TRUE(Wheel(1));
  EXPECT_DOUBLE_EQ(ScrollPosition(), 28);
  EXPECT_TRUE(Wheel(5));  // not above the top
  EXPECT_DOUBLE_EQ(ScrollPosition(), 0);
  EXPECT_TRUE(Wheel(-100));  // not below the last row
  EXPECT_DOUBLE_EQ(ScrollPosition(), 180);
}

TEST_F(ListEventsTest, TheWheelPassesOnOverAListThatShowsAllItsRows) {
  OpenList(ListSpec().Rows(7));  // 98 points in a view of 100
  EXPECT_FALSE(Wheel(-1));
  EXPECT_DOUBLE_EQ(ScrollPosition(), 0);
  Table()->AddRow();  // 112 points: now there is something to scroll
  EXPECT_TRUE(Wheel(-1));
  EXPECT_DOUBLE_EQ(ScrollPosition(), 12);
}

// Handlers on widgets that lack what they work with say what is missing.
TEST_F(ListEventsTest, HandlersNameWhatTheyMiss) {
  struct Case {
    const char* fName;
    ClassID fClass;
    bool (*fSend)(IEventHandler*);
    const char* fAssertion;
  };
  const Case cases[] = {
      {"keys without the list's attributes", kKeysWithoutAttributesBoss,
       [](IEventHandler* h) {
         IEvent e = IEvent::Key(IEvent::kKeyDown, kVirtualDownArrowKey, 0, kNoModifiers);
         return h->KeyDown(&e);
       },
       "IS4SPMultiColumnListAttr is NULL at CS4SPMultiColumnListEventHandler::KeyDown"},
      {"a click without a panorama", kClicksWithoutPanoramaBoss,
       [](IEventHandler* h) {
         IEvent e(IEvent::kLButtonDn, ZmPoint(5, 5), kNoModifiers);
         return h->LButtonDn(&e);
       },
       "Null IPanorama at CS4SPMultiColumnListViewEventHandler::LButtonDn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    InterfacePtr<IEventHandler> handler(static_cast<IEventHandler*>(::CreateObject(c.fClass, IID_IEVENTHANDLER)));
    ASSERT_TRUE(handler);
    DebugAssertions::Clear();
    EXPECT_FALSE(c.fSend(handler.get()));
    EXPECT_TRUE(DebugAssertions::WasRaised(c.fAssertion));
  }
  // A list view outside a list widget has no table to select in.
  OpenJSON("{\"class\": " + std::to_string(kGenericPanelWidgetBoss) +
           ", \"widgetID\": 1, \"frame\": [0, 0, 200, 100], \"children\": [{\"class\": " +
           std::to_string(kS4SPMultiColumnListViewWidgetBoss) + ", \"widgetID\": 12, \"frame\": [0, 0, 100, 50]}]}");
  DebugAssertions::Clear();
  EXPECT_TRUE(fDriver->ClickAt(ZmPoint(20, 20)));
  EXPECT_TRUE(DebugAssertions::WasRaised("Null ITable at CS4SPMultiColumnListViewEventHandler::LButtonDn"));
}

}  // namespace
}  // namespace liststest
