// The controls of the test dialog driven as a person would, with what their
// observers are told: buttons, check boxes, radio buttons, edit boxes and
// drop-down lists.
#include <gtest/gtest.h>

#include "host/ui/IDropDownListController.h"
#include "host/ui/IEditBoxLimits.h"
#include "host/ui/IPageRangeData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/LMDropDownListView.h"
#include "host/ui/LMEditBoxView.h"
#include "tests/ui_widgets/UIWidgetsFixture.h"

namespace ui_widgets_test {
namespace {

using Log_t = std::vector<std::string>;

// Every test opens the test dialog anew and drives it through fDriver. Observe records the
// messages of one widget's interface as text, and TakeLog hands them over and empties the record,
// so each check sees only what happened since the one before.
class ControlsTest : public UIWidgetsTest {
protected:
  void SetUp() override {
    UIWidgetsTest::SetUp();
    fWindow = Open(kDialogView);
  }
  InterfacePtr<IWindow> fWindow;
};

// The messages of the two buttons differ only in their last number, 1538 or 1539, which is how an
// observer of both tells which was pressed.
TEST_F(ControlsTest, AButtonAnnouncesItsPressOnItsOwnSubjectWhenReleasedOverIt) {
  Observe(kOKButtonWidgetID, IID_IBOOLEANCONTROLDATA);
  Observe(kCancelButtonWidgetID, IID_IBOOLEANCONTROLDATA);
  ASSERT_TRUE(fDriver->Click(kOKButtonWidgetID));
  EXPECT_EQ(TakeLog(), (Log_t{"change 1896 on 1538 from 1538"}));
  EXPECT_FALSE(Widget(kOKButtonWidgetID)->IsHilited());

  // Pressed, then dragged off before the release: no press.
  ZmPoint cancel;
  ASSERT_TRUE(fDriver->GetClickPoint(kCancelButtonWidgetID, &cancel));
  // The release point lies away from the Cancel button. A press is decided at the release, so
  // nothing may be announced when the mouse goes down.
  fDriver->Drag(cancel, ZmPoint(20, 20));
  EXPECT_TRUE(TakeLog().empty());
  // A drag that ends over it: a press.
  fDriver->Drag(cancel, cancel + ZmPoint(0, 1));
  EXPECT_EQ(TakeLog(), (Log_t{"change 1896 on 1538 from 1539"}));

  // A disabled button takes no press.
  Widget(kOKButtonWidgetID)->Disable();
  // Click still succeeds: it reports that the click could be made, not that the button acted on
  // it. The empty log shows that the button ignored it.
  ASSERT_TRUE(fDriver->Click(kOKButtonWidgetID));
  EXPECT_TRUE(TakeLog().empty());
}

// The box starts unselected, and each step continues from the state before it. A click on the
// unknown state selects. Select() on a selected box sends nothing, while the last step does change
// the state but asks for no message with its second argument.
TEST_F(ControlsTest, ACheckBoxTogglesAndAnnouncesEachNewState) {
  Observe(kHiddenDataCheckWID, IID_ITRISTATECONTROLDATA);
  struct Step {
    std::function<void()> act;
    int32 state;
    Log_t log;
  };
  InterfacePtr<ITriStateControlData> state(Widget(kHiddenDataCheckWID), IID_ITRISTATECONTROLDATA);
  const Step steps[] = {
      {[&] { fDriver->Click(kHiddenDataCheckWID); }, ITriStateControlData::kSelected, {"change 1896 on 1579 from 14"}},
      {[&] { fDriver->Click(kHiddenDataCheckWID); }, ITriStateControlData::kUnselected, {"change 1895 on 1579 from 14"}},
      {[&] { state->SetUnknown(); }, ITriStateControlData::kUnknown, {"change 1897 on 1579 from 14"}},
      {[&] { fDriver->Click(kHiddenDataCheckWID); }, ITriStateControlData::kSelected, {"change 1896 on 1579 from 14"}},
      {[&] { state->Select(); }, ITriStateControlData::kSelected, {}},  // no change, no message
      {[&] { state->Deselect(true, false); }, ITriStateControlData::kUnselected, {}},  // quietly
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i].act();
    // The state is read through the driver and not through the pointer the steps use, so it is
    // checked even where no message is due.
    EXPECT_EQ(fDriver->ReadWidget(kHiddenDataCheckWID).fTriState, steps[i].state);
    EXPECT_EQ(TakeLog(), steps[i].log);
  }
}

TEST_F(ControlsTest, RadioButtonsOfOnePanelAreAGroup) {
  Observe(kAllPagesRadioWID, IID_ITRISTATECONTROLDATA);
  Observe(kRangeRadioWID, IID_ITRISTATECONTROLDATA);
  ASSERT_TRUE(fDriver->Click(kRangeRadioWID));
  // The order is part of the expectation: the button that loses the choice reports first, then the
  // one that gains it, so an observer does not see two chosen at once.
  EXPECT_EQ(TakeLog(), (Log_t{"change 1895 on 1579 from 18", "change 1896 on 1579 from 19"}));
  ASSERT_TRUE(fDriver->Click(kRangeRadioWID));
  EXPECT_TRUE(TakeLog().empty()) << "a chosen radio button stays chosen";
  EXPECT_EQ(fDriver->ReadWidget(kAllPagesRadioWID).fTriState, ITriStateControlData::kUnselected);
  EXPECT_EQ(fDriver->ReadWidget(kRangeRadioWID).fTriState, ITriStateControlData::kSelected);
}

TEST_F(ControlsTest, TypingEditsAtTheCaretAndEachChangeIsAnnounced) {
  Observe(kNameEditWID, IID_ITEXTCONTROLDATA);
  auto text = [&] { return fDriver->ReadWidget(kNameEditWID).fText.GetUTF8String(); };
  ASSERT_TRUE(fDriver->Click(kNameEditWID));
  EXPECT_TRUE(fDriver->ReadWidget(kNameEditWID).fHasKeyFocus);
  // Control-A selects the text already in the box, so the first typed character replaces it. That
  // replacement counts as one change, which keeps the total at five for "Print".
  fDriver->PressKey(kVirtualCharKey, kControlModifier, U'a');
  fDriver->TypeText(WideString("Print"));
  EXPECT_EQ(text(), "Print");
  EXPECT_EQ(TakeLog(), Log_t(5, "change 1900 on 1539 from 11")) << "one change per character";

  struct Case {
    VirtualKey key;
    EventModifiers modifiers;
    UTF32TextChar character;
    const char* text;
  };
  // The rows form one session at the caret, and the text column is the content after each key.
  // Shift with Right selects the "P" of "XPrint", and typing "p" replaces it. Near the end, Shift
  // with End selects all of "prin" from the start, so "!" replaces the whole text. Delete and
  // Backspace act on opposite sides of the caret.
  const Case cases[] = {
      {kVirtualHomeKey, kNoModifiers, 0, "Print"},
      {kVirtualCharKey, kShiftModifier, U'X', "XPrint"},
      {kVirtualRightArrowKey, kShiftModifier, 0, "XPrint"},  // selects "P"
      {kVirtualCharKey, kNoModifiers, U'p', "Xprint"},
      {kVirtualEndKey, kNoModifiers, 0, "Xprint"},
      {kVirtualBackspaceKey, kNoModifiers, 0, "Xprin"},
      {kVirtualHomeKey, kNoModifiers, 0, "Xprin"},
      {kVirtualDeleteKey, kNoModifiers, 0, "prin"},
      {kVirtualLeftArrowKey, kNoModifiers, 0, "prin"},  // already at the start
      {kVirtualBackspaceKey, kNoModifiers, 0, "prin"},
      {kVirtualEndKey, kShiftModifier, 0, "prin"},
      {kVirtualCharKey, kNoModifiers, U'!', "!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fDriver->PressKey(c.key, c.modifiers, c.character);
    EXPECT_EQ(text(), c.text);
  }
  // Drops the messages of the edits above, so that the commit stands alone in the log.
  TakeLog();
  // Return commits (and goes on to the window); the focus stays.
  fDriver->PressKey(kVirtualReturnKey);
  EXPECT_EQ(TakeLog(), (Log_t{"change 1901 on 1539 from 11"}));
  // Leaving an unchanged box commits nothing.
  ASSERT_TRUE(fDriver->Click(kRowsEditWID));
  EXPECT_TRUE(TakeLog().empty());
}

// Typing past the limit is not an error: the first 40 of the 45 characters stay and the rest are
// ignored.
TEST_F(ControlsTest, AnEditBoxTakesNoMoreThanItsMaximumLength) {
  ASSERT_TRUE(fDriver->Click(kNameEditWID));
  fDriver->TypeText(WideString(std::string(45, 'a')));
  EXPECT_EQ(fDriver->ReadWidget(kNameEditWID).fText.CharCount(), 40);
}

TEST_F(ControlsTest, ANumericBoxChecksItsRangeAndAPageRangeBoxItsForm) {
  InterfacePtr<IEditBoxLimits> limits(Widget(kRowsEditWID), IID_IEDITBOXLIMITS);
  struct Case {
    const char* text;
    bool valid;
    const char* message;
  };
  // Both ends of the range, 1 and 1000, are allowed. Text that is not a whole number, the empty
  // text and "2.5" included, gets a different message from a number out of range, and valid text
  // leaves the message empty.
  const Case numbers[] = {
      {"1", true, ""},         {"1000", true, ""},  {"0", false, "Enter a value between 1 and 1000."},
      {"1001", false, "Enter a value between 1 and 1000."},
      {"", false, "Enter a number."}, {"12a", false, "Enter a number."}, {"2.5", false, "Enter a number."},
  };
  for (const Case& c : numbers) {
    SCOPED_TRACE(c.text);
    ZmString message;
    // Validate judges the text it is given, so the cases need not be typed into the box.
    EXPECT_EQ(limits->Validate(WideString(c.text), &message), c.valid);
    EXPECT_EQ(message.GetUTF8String(), c.message);
  }
  // The fraction is cut off and not rounded: 250.9 becomes 250, where rounding would give 251.
  limits->SetValue(250.9, true, false);
  EXPECT_EQ(fDriver->ReadWidget(kRowsEditWID).fText, WideString("250"));
  ZmReal value = 0;
  EXPECT_TRUE(limits->GetValue(&value));
  EXPECT_EQ(value, 250.0);

  InterfacePtr<IPageRangeData> pages(Widget(kRangeEditWID), IID_IPAGERANGEDATA);
  ASSERT_TRUE(pages);
  // A range needs both its ends and a list may have no empty entry, so "1-", "-3" and "1,,2" fail.
  // Blanks around the numbers and a plus sign before them are accepted. "All" is refused here
  // because it has to be allowed first.
  const std::pair<const char*, bool> ranges[] = {
      {"3", true},      {"1-4", true}, {"1-4, 7, +2-+5", true}, {" 2 - 3 ", true}, {"All", false},
      {"1-", false},    {"-3", false}, {"1,,2", false},         {"a", false},       {"", false},
  };
  for (const auto& [text, wellFormed] : ranges) {
    SCOPED_TRACE(text);
    EXPECT_EQ(pages->IsWellFormed(WideString(text)), wellFormed);
  }
  pages->SetAllowsAllPages(true);
  EXPECT_TRUE(pages->IsWellFormed(WideString("All"))) << "the translated kAllPagesString";
}

TEST_F(ControlsTest, ADropDownIsPickedWithTheMouseAndTheKeys) {
  Observe(kProfileDropDownWID, IID_ISTRINGLISTCONTROLDATA);
  auto* view = dynamic_cast<LMDropDownListView*>(Widget(kProfileDropDownWID));
  ASSERT_NE(view, nullptr);
  // Picking by text finds the item and picks it as by index; this one has index 3, which the next
  // checks and the repeated pick use.
  ASSERT_TRUE(fDriver->PickListItem(kProfileDropDownWID, WideString("Digital publishing")));
  EXPECT_EQ(fDriver->ReadWidget(kProfileDropDownWID).fSelectedIndex, 3);
  EXPECT_EQ(fDriver->ReadWidget(kProfileDropDownWID).fText, WideString("Digital publishing"));
  EXPECT_EQ(TakeLog(), (Log_t{"change 1902 on 1700 from 16"}));
  // Choosing the same item again is still reported, but with a different message, 1904 instead of
  // 1902, so observers can tell it from a change.
  ASSERT_TRUE(fDriver->PickListItem(kProfileDropDownWID, 3));
  EXPECT_EQ(TakeLog(), (Log_t{"change 1904 on 1700 from 16"})) << "picking the chosen item again";

  // The separator and disabled items cannot be chosen.
  EXPECT_FALSE(fDriver->PickListItem(kProfileDropDownWID, 2));
  EXPECT_EQ(fDriver->GetLastFailure(), "item 2 of drop-down 16 cannot be chosen");
  InterfacePtr<IDropDownListController> controller(Widget(kProfileDropDownWID), IID_IDROPDOWNLISTCONTROLLER);
  // With item 1 disabled and the separator at 2, Up from 3 has to pass over both and stop at 0.
  // After item 1 is enabled again, the same move from 3 stops at 1.
  controller->EnableItem(1, false);
  EXPECT_FALSE(fDriver->PickListItem(kProfileDropDownWID, 1));

  // With the focus, Up and its keypad twin step over what cannot be chosen.
  fDriver->PressKey(kVirtualUpArrowKey);
  EXPECT_EQ(fDriver->ReadWidget(kProfileDropDownWID).fSelectedIndex, 0);
  fDriver->PressKey(kVirtualEndKey);
  EXPECT_EQ(fDriver->ReadWidget(kProfileDropDownWID).fSelectedIndex, 3);
  controller->EnableItem(1, true);
  fDriver->PressKey(static_cast<VirtualKey>(kVirtualNumpad0Key + 8));
  EXPECT_EQ(fDriver->ReadWidget(kProfileDropDownWID).fSelectedIndex, 1);
  TakeLog();

  // A click outside the open list closes it and goes on to what is under it.
  ASSERT_TRUE(fDriver->Click(kProfileDropDownWID));
  EXPECT_TRUE(view->IsListOpen());
  Observe(kHiddenDataCheckWID, IID_ITRISTATECONTROLDATA);
  // The point lies on the check box, outside the open list. One click does two things: it closes
  // the list without changing the choice, and it ticks the box.
  ASSERT_TRUE(fDriver->ClickAt(ZmPoint(20, 86)));
  EXPECT_FALSE(view->IsListOpen());
  EXPECT_EQ(TakeLog(), (Log_t{"change 1896 on 1579 from 14"}));
  EXPECT_EQ(fDriver->ReadWidget(kProfileDropDownWID).fSelectedIndex, 1);

  // Removing items keeps the selection on its item.
  InterfacePtr<IStringListControlData> items(controller, IID_ISTRINGLISTCONTROLDATA);
  // Item 1 is selected at this point. Removing the item before it moves the selected index to 0,
  // and inserting one at 0 moves it back to 1, so the index changes while the chosen item does
  // not. Clearing leaves no item to keep.
  items->RemoveString(0);
  EXPECT_EQ(controller->GetSelected(), 0);
  items->AddString(ZmString("Web"), 0);
  EXPECT_EQ(controller->GetSelected(), 1);
  items->Clear();
  EXPECT_EQ(controller->GetSelected(), IDropDownListController::kNoSelection);
}

TEST_F(ControlsTest, WhatIsCoveredOrHiddenCannotBeClicked) {
  ASSERT_TRUE(fDriver->Click(kProfileDropDownWID));  // the list opens over the group below
  // The driver refuses the click rather than letting the list take it, so the list stays open for
  // the next check.
  EXPECT_FALSE(fDriver->Click(kRangeRadioWID));
  EXPECT_NE(fDriver->GetLastFailure().find("is covered by an open list"), std::string::npos) << fDriver->GetLastFailure();
  EXPECT_TRUE(fDriver->Click(kAllPagesRadioWID)) << "the list is narrower than the dialog";
  // The click on the other radio button closed the list as a click outside it. It is opened again
  // here to show that Escape closes it too and uncovers the radio button.
  ASSERT_TRUE(fDriver->Click(kProfileDropDownWID));
  fDriver->PressKey(kVirtualEscapeKey);
  EXPECT_TRUE(fDriver->Click(kRangeRadioWID));
  EXPECT_FALSE(fDriver->Click(4242));
  EXPECT_EQ(fDriver->GetLastFailure(), "no widget 4242 in the front window");
  // A sibling put on top of a widget covers it.
  Widget(kHiddenDataCheckWID)->SetFrame(ZmRect(12, 10, 344, 40));
  EXPECT_FALSE(fDriver->Click(kNameEditWID));
  EXPECT_NE(fDriver->GetLastFailure().find("is covered by widget 14"), std::string::npos) << fDriver->GetLastFailure();
}

}  // namespace
}  // namespace ui_widgets_test
