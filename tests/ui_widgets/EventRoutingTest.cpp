// Where events go: hit-testing to the deepest visible widget, bubbling up
// the parents until a handler takes the event, the mouse captured by the
// handler that took the button, mouse tracking, keys from the keyboard
// focus, the focus that an edit box will not give up, tips and cursors.
#include <gtest/gtest.h>

#include "host/ui/ICursorProvider.h"
#include "host/ui/IWindow.h"
#include "host/ui/WidgetUtils.h"
#include "tests/ui_widgets/UIWidgetsFixture.h"

namespace ui_widgets_test {
namespace {

using Log_t = std::vector<std::string>;

// Drives a window through the UI driver and compares the route of its events with the expected
// one. Each test starts with the routing view open in fWindow. Handling() names the widgets that
// take events and Tracking() the one that tracks the mouse; the driver's clicks, drags and keys
// then fill a log of "widget:event" entries. TakeLog() returns that log and empties it, so a test
// also calls it to drop what earlier steps have logged. Tips, cursors and the focus are read back
// from the driver or the window.
class EventRoutingTest : public UIWidgetsTest {
protected:
  void SetUp() override {
    UIWidgetsTest::SetUp();
    fWindow = Open(kRoutingView);
  }
  InterfacePtr<IWindow> fWindow;
};

TEST_F(EventRoutingTest, APointHitsTheDeepestVisibleWidgetOnTop) {
  struct Case {
    ZmPoint point;
    WidgetID hit;
    const char* why;
  };
  // The edges are half-open: widget 3 begins at x = 30, y = 30 and ends at x = 130, so (30, 30)
  // hits it while (130, 50) falls through to panel 2.
  const Case cases[] = {
      {{100, 100}, 4, "3 and 4 overlap there; 4 is drawn last"},
      {{50, 50}, 3, "the hidden widget 5 over it is not hit"},
      {{25, 25}, 2, "inside the inner panel, beside its children"},
      {{5, 5}, 1, "the content itself"},
      {{230, 100}, 1, "outside the inner panel"},
      {{30, 30}, 3, "a widget's left and top edges belong to it"},
      {{130, 50}, 2, "its right edge does not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    IControlView* hit = WidgetUtils::FindWidgetAt(fWindow.get(), c.point);
    // A miss ends the test here, before the ID is read through a null pointer.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetWidgetID(), c.hit);
  }
  // Outside the content there is no widget to fall back on, so x = -1 gives null and not widget 1.
  EXPECT_EQ(WidgetUtils::FindWidgetAt(fWindow.get(), ZmPoint(-1, 5)), nullptr);
}

TEST_F(EventRoutingTest, EventsBubbleUpUntilAHandlerTakesThemAndThatHandlerKeepsTheMouse) {
  struct Case {
    const char* name;
    std::set<WidgetID> handling;
    std::function<void(IUIDriver&)> act;
    Log_t log;
  };
  // A down that nobody takes captures nothing, so the up bubbles afresh through 4, 2 and 1. Once
  // widget 2 takes the down, the up skips 4 and goes straight to 2. The drag of two steps logs two
  // MouseDrag entries, and its up arrives at 4 although (5, 5) lies over widget 1.
  const Case cases[] = {
      {"nobody handles: every parent is asked, for down and up",
       {},
       [](IUIDriver& d) { d.ClickAt(ZmPoint(100, 100)); },
       {"4:LButtonDn", "2:LButtonDn", "1:LButtonDn", "4:LButtonUp", "2:LButtonUp", "1:LButtonUp"}},
      {"the inner panel takes the down: the up is its alone",
       {2},
       [](IUIDriver& d) { d.ClickAt(ZmPoint(100, 100)); },
       {"4:LButtonDn", "2:LButtonDn", "2:LButtonUp"}},
      {"drags follow the handler that took the button, even outside its widget",
       {4},
       [](IUIDriver& d) { d.Drag(ZmPoint(100, 100), ZmPoint(5, 5), kNoModifiers, 2); },
       {"4:LButtonDn", "4:MouseDrag", "4:MouseDrag", "4:LButtonUp"}},
      {"a double-click is down, up, double-click, up",
       {3},
       [](IUIDriver& d) { d.DoubleClickAt(ZmPoint(50, 50)); },
       {"3:LButtonDn", "3:LButtonUp", "3:LButtonDblClk", "3:LButtonUp"}},
      {"the wheel bubbles too",
       {2},
       [](IUIDriver& d) { d.Wheel(ZmPoint(50, 50), -2); },
       {"3:MouseWheel", "2:MouseWheel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The set is replaced whole, so a case does not inherit the handlers of the one before; the
    // log is emptied for the same reason.
    Handling() = c.handling;
    TakeLog();
    c.act(*fDriver);
    EXPECT_EQ(TakeLog(), c.log);
  }
}

TEST_F(EventRoutingTest, MouseTrackingSendsEveryMouseEventToTheTrackerUntilItStops) {
  Handling() = {3};
  Tracking() = 3;
  fDriver->Drag(ZmPoint(50, 50), ZmPoint(200, 170), kNoModifiers, 1);
  fDriver->Wheel(ZmPoint(100, 100), 1);  // tracking ended with the button up
  // If tracking still held, the wheel would have gone to 3. It is routed from its point instead: 4
  // is on top at (100, 100), and as only 3 handles events, it bubbles on through 2 to 1.
  EXPECT_EQ(TakeLog(), (Log_t{"3:LButtonDn", "3:MouseDrag", "3:LButtonUp", "4:MouseWheel", "2:MouseWheel", "1:MouseWheel"}));
}

TEST_F(EventRoutingTest, KeysGoToTheFocusedHandlerThenToItsParents) {
  // Without a focus only the window hears keys.
  fDriver->PressKey(kVirtualEscapeKey);
  EXPECT_TRUE(TakeLog().empty());
  ASSERT_TRUE(fDriver->Click(7));
  EXPECT_TRUE(fDriver->ReadWidget(7).fHasKeyFocus);
  // Drops what the click on 7 logged, leaving only the keys to compare.
  TakeLog();
  fDriver->PressKey(kVirtualEscapeKey);  // the edit box leaves Escape alone
  fDriver->PressKey(kVirtualCharKey, kNoModifiers, U'x');
  // One entry for two keys: Escape bubbles from the edit box to widget 1, while the x is taken by
  // the box and goes no further.
  EXPECT_EQ(TakeLog(), (Log_t{"1:KeyDown"}));
  EXPECT_EQ(fDriver->ReadWidget(7).fText, WideString("x"));
  // Tab moves the focus on, Shift-Tab back.
  fDriver->PressKey(kVirtualTabKey);
  EXPECT_TRUE(fDriver->ReadWidget(8).fHasKeyFocus);
  fDriver->PressKey(kVirtualTabKey, kShiftModifier);
  EXPECT_TRUE(fDriver->ReadWidget(7).fHasKeyFocus);
}

TEST_F(EventRoutingTest, AnEditBoxWithATextOutOfRangeKeepsTheFocus) {
  // From here on, changes of the box's text data go into the log, which shows whether a value was
  // committed.
  Observe(8, IID_ITEXTCONTROLDATA);
  ASSERT_TRUE(fDriver->Click(8));  // places the caret
  fDriver->PressKey(kVirtualCharKey, kControlModifier, U'a');
  ASSERT_TRUE(fDriver->TypeText(WideString("0")));  // replaces the selected "5"
  TakeLog();
  // The click itself succeeds; what is refused is the move of the focus, because 0 lies outside 1
  // to 9.
  ASSERT_TRUE(fDriver->Click(7));
  EXPECT_TRUE(fDriver->ReadWidget(8).fHasKeyFocus) << "the focus did not go";
  EXPECT_EQ(fDriver->GetValidationMessage(), WideString("Enter a value between 1 and 9."));
  fDriver->PressKey(kVirtualReturnKey);
  EXPECT_TRUE(TakeLog().empty()) << "nothing is committed";
  // Cleared so that the empty message further down proves that leaving with 7 raised no new one.
  fDriver->ClearValidationMessage();
  fDriver->TypeText(WideString("x7"));  // the x is not a character of a number
  // The text is 7 and not 07, so the refused 0 gave way to the new typing.
  EXPECT_EQ(fDriver->ReadWidget(8).fText, WideString("7"));
  ASSERT_TRUE(fDriver->Click(7));
  EXPECT_TRUE(fDriver->ReadWidget(7).fHasKeyFocus);
  EXPECT_TRUE(fDriver->GetValidationMessage().empty());
  // The log was last emptied by the check after the refused Return, so both entries belong to the
  // 7.
  EXPECT_EQ(TakeLog(), (Log_t{"change 1900 on 1539 from 8", "change 1901 on 1539 from 8"}));
}

TEST_F(EventRoutingTest, TipsAndCursorsComeFromTheWidgetUnderTheMouseOrItsParents) {
  EXPECT_EQ(fDriver->GetTipAt(ZmPoint(50, 50)), WideString("Widget three"));
  EXPECT_TRUE(fDriver->GetTipAt(ZmPoint(100, 100)).empty());
  EXPECT_EQ(fDriver->GetCursorAt(ZmPoint(100, 100)).fCursorID, kArrowCursorID) << "the default";
  EXPECT_EQ(fDriver->GetCursorAt(ZmPoint(40, 190)).fCursorID, kIBeamCursorID) << "over an edit box";
  InterfacePtr<ICursorProvider> provider(Widget(4), IID_ICURSORPROVIDER);
  provider->SetSingleCursor(CursorSpec{kPointingHandCursorID, kHostCursorPluginID, {}, 0, 0});
  EXPECT_EQ(fDriver->GetCursorAt(ZmPoint(100, 100)), (CursorSpec{kPointingHandCursorID, kHostCursorPluginID, {}, 0, 0}));
  // The point (40, 190) lies over widget 7. Once disabled, it no longer supplies its I-beam and
  // the default arrow returns.
  Widget(7)->Disable();
  EXPECT_EQ(fDriver->GetCursorAt(ZmPoint(40, 190)).fCursorID, kArrowCursorID);
}

TEST_F(EventRoutingTest, AWidgetThatLeavesTheWindowTakesItsFocusAlong) {
  ASSERT_TRUE(fDriver->Click(7));
  // Makes sure that there is a focus to lose; otherwise the null after Hide would prove nothing.
  ASSERT_NE(fWindow->GetKeyFocus(), nullptr);
  Widget(7)->Hide();
  EXPECT_EQ(fWindow->GetKeyFocus(), nullptr);
  EXPECT_FALSE(fDriver->Click(7));
  EXPECT_EQ(fDriver->GetLastFailure(), "widget 7 is hidden");
}

}  // namespace
}  // namespace ui_widgets_test
