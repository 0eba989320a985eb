// Modal dialogs: the loop that waits for the user, controllers that
// initialise, validate (refusing OK with the failing widget focused) and
// apply, Cancel that asks first, the keys of the default and cancel buttons,
// the OK flag, and a dialog that nobody answers.
#include "host/core/DebugAssert.h"
#include "host/ui/IControlView.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/WindowUtils.h"
#include "tests/ui_dialogs/DialogsFixture.h"

#include <filesystem>

namespace ui_dialogs_test {
namespace {

using testsupport::DialogHarness;

class ModalDialogTest : public DialogsTest {
protected:
  // Writes straight into the widget's text data, without keys, clicks or a change of focus.
  // kNoTranslate keeps the literal as it is. A failed ASSERT leaves only this helper, and the
  // calling test goes on.
  void SetText(WidgetID widget, const char* text) {
    InterfacePtr<ITextControlData> data(fDriver->FindWidget(widget), IID_ITEXTCONTROLDATA);
    ASSERT_TRUE(data) << widget;
    data->SetString(ZmString(text, ZmString::kNoTranslate));
  }
};

TEST_F(ModalDialogTest, OKIsRefusedWithTheFailingFieldFocusedUntilTheFieldsAreValidThenApplies) {
  // Set before the dialog runs, since the controller fills the name field from it.
  State().fName = "Brochure";
  DialogHarness dialog(kTestPluginID, kNameDialogView);
  // Recorded inside the callback and checked after Run(), when the dialog is closed and the moment
  // of refusal can no longer be observed.
  bool sawRefusal = false;
  dialog.Run([&](DialogHarness& d) {
    // The controller filled the fields; the dialog starts in its first edit box.
    EXPECT_EQ(d.Text(kNameWID), "Brochure");
    EXPECT_EQ(d.Text(kCopiesWID), "1");
    EXPECT_TRUE(d.Focused(kNameWID));
    // Emptied, the name is refused; the focus goes back to it.
    d.Key(kVirtualCharKey, kControlModifier, U'a');
    // Control+A has just selected the whole name, so one Backspace empties the field.
    d.Key(kVirtualBackspaceKey);
    // Moves the focus away from the name, so that finding it there after OK proves the refusal
    // moved it back.
    d.Click(kCopiesWID);
    ASSERT_TRUE(d.Click(kOKButtonWidgetID));
    // All three must hold at once: the dialog is still open, the name has the focus, and nothing
    // was applied.
    sawRefusal = d.IsOpen() && d.Focused(kNameWID) && State().fApplied == 0;
    // The refusal left the focus in the empty name field, so the typed text becomes the whole name
    // without another click.
    d.Type("Catalogue");
    d.Click(kEmbedWID);
    d.Click(kOKButtonWidgetID);
  });

  EXPECT_TRUE(sawRefusal);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
  EXPECT_TRUE(dialog.OKFlag());
  // OK was clicked twice, but the refused click must not count: one apply, and below one closing.
  EXPECT_EQ(State().fApplied, 1);
  EXPECT_EQ(State().fAppliedBy, kOKButtonWidgetID);
  EXPECT_EQ(State().fName, "Catalogue");
  EXPECT_TRUE(State().fEmbed);
  EXPECT_EQ(State().fClosing, 1);
  EXPECT_EQ(State().fCancelled, 0);
  EXPECT_TRUE(dialog.Failures().empty());
  EXPECT_EQ(fDialogs->GetOpenedDialogs(), std::vector<RsrcID>{kNameDialogView});
}

TEST_F(ModalDialogTest, EachInvalidFieldKeepsTheDialogOpenAtThatField) {
  struct Case {
    const char* fName;
    const char* fCopies;
    WidgetID fRefused;
    bool fAlert;  // the controller explains with an alert
  };
  // Each row has one invalid field, so the refusal can be tied to it: an empty name, the name
  // "Default", which is not empty but still refused, or zero copies.
  const Case cases[] = {
      {"", "3", kNameWID, false},
      {"Default", "3", kNameWID, true},
      {"Poster", "0", kCopiesWID, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fName) + " / " + c.fCopies);
    // Fresh counters and alert records for each row let the checks below expect exact values
    // instead of running totals.
    State() = TestState();
    fDialogs->ClearRecords();
    DialogHarness dialog(kTestPluginID, kNameDialogView);
    // The alert comes up during the OK click inside Run(), so its answer has to be queued
    // beforehand.
    if (c.fAlert) fDialogs->QueueAlertAnswer(AlertAnswer::Button(1));
    bool refused = false, focused = false;
    dialog.Run([&](DialogHarness& d) {
      SetText(kNameWID, c.fName);
      SetText(kCopiesWID, c.fCopies);
      d.Click(kOKButtonWidgetID);
      refused = d.IsOpen();
      focused = d.Focused(c.fRefused);
      // The refused dialog is still waiting; Cancel ends the loop and gives the dismissal checked
      // below.
      d.Click(kCancelButtonWidgetID);
    });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(focused);
    EXPECT_EQ(State().fApplied, 0);
    EXPECT_EQ(State().fCancelled, 1);
    EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCancel);
    EXPECT_FALSE(dialog.OKFlag());
    EXPECT_EQ(fDialogs->GetAlertRecords().size(), c.fAlert ? 1u : 0u);
    EXPECT_TRUE(dialog.Failures().empty());
  }
}

TEST_F(ModalDialogTest, CancelThatAsksFirstKeepsTheDialogWhenTheUserDeclines) {
  State().fAskBeforeCancel = true;
  // Answers are used in the order queued: the first Cancel click gets "Cancel" and stays open, the
  // second gets "OK" and closes.
  fDialogs->QueueAlertAnswer(AlertAnswer::Labelled(WideString("Cancel")));  // keep editing
  fDialogs->QueueAlertAnswer(AlertAnswer::Labelled(WideString("OK")));      // discard
  DialogHarness dialog(kTestPluginID, kNameDialogView);
  bool keptOpen = false;
  dialog.Run([&](DialogHarness& d) {
    d.Click(kCancelButtonWidgetID);
    keptOpen = d.IsOpen();
    d.Click(kCancelButtonWidgetID);
  });
  EXPECT_TRUE(keptOpen);
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCancel);
  // Only the confirmed cancel counts, though the button was clicked twice.
  EXPECT_EQ(State().fCancelled, 1);
  EXPECT_EQ(State().fClosing, 1);
  const auto alerts = fDialogs->GetAlertRecords();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].fMessage, WideString("Discard your changes?"));
  EXPECT_EQ(alerts[0].fButtons, (std::vector<WideString>{WideString("OK"), WideString("Cancel")}));
  // Results count buttons from 1: in {OK, Cancel}, "Cancel" is 2 and "OK" is 1.
  EXPECT_EQ(alerts[0].fResult, 2);
  EXPECT_EQ(alerts[1].fResult, 1);
}

TEST_F(ModalDialogTest, TheCloseBoxActsAsCancelDoes) {
  struct Case {
    const char* fName;
    const char* fAnswer;      // the answer to the question; null: none asked
    bool fButtonsMustBeEnabled;
    bool fDisableCancel;
    bool fStaysOpen;
  };
  // The first two rows differ only in the answer. The third disables Cancel while the
  // must-be-enabled flag is off, so the question is still asked. The fourth sets both, so no
  // question comes and the dialog closes.
  const Case cases[] = {
      {"asked, kept", "Cancel", false, false, true},
      {"asked, thrown away", "OK", false, false, false},
      {"a disabled Cancel still acts", "Cancel", false, true, true},
      {"Cancel cannot act: closed at once", nullptr, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    State() = TestState();
    State().fAskBeforeCancel = true;
    fDialogs->ClearRecords();
    if (c.fAnswer) fDialogs->QueueAlertAnswer(AlertAnswer::Labelled(WideString(c.fAnswer)));
    DialogHarness dialog(kTestPluginID, kNameDialogView);
    bool open = false;
    dialog.Run([&](DialogHarness& d) {
      d.Dialog()->SetButtonsMustBeEnabled(c.fButtonsMustBeEnabled);
      if (c.fDisableCancel) fDriver->FindWidget(kCancelButtonWidgetID)->Disable();
      // True is expected in every row, even where the user declines and the dialog stays open, so
      // the result does not tell whether it closed.
      EXPECT_TRUE(fDialogs->CloseFrontDialog());
      open = d.IsOpen();
      // Close() ends the loop without a second question; the alert count below stays at one.
      if (open) d.Dialog()->Close();
    });
    EXPECT_EQ(open, c.fStaysOpen);
    EXPECT_EQ(fDialogs->GetAlertRecords().size(), c.fAnswer ? 1u : 0u);
    // Holds for both ways out: closed by the close box itself, or kept open and then ended by
    // Close(). Either way the cancel is counted once.
    EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCloseBox);
    EXPECT_EQ(State().fCancelled, 1);
    EXPECT_EQ(State().fApplied, 0);
  }
}

TEST_F(ModalDialogTest, ReturnAndEscapePressTheDefaultAndCancelButtons) {
  struct Case {
    VirtualKey fKey;
    bool fButtonsMustBeEnabled;
    bool fDisableOK;
    IDialog::Dismissal fExpected;  // kStillOpen: the key did nothing
  };
  // The last two rows press Return on a disabled OK and differ only in the must-be-enabled flag:
  // off, the dialog is applied; on, it stays open.
  const Case cases[] = {
      {kVirtualReturnKey, false, false, IDialog::kDismissedByOK},
      {kVirtualEnterKey, false, false, IDialog::kDismissedByOK},
      {kVirtualEscapeKey, false, false, IDialog::kDismissedByCancel},
      {kVirtualReturnKey, false, true, IDialog::kDismissedByOK},  // the flag is off: a disabled OK still acts
      {kVirtualReturnKey, true, true, IDialog::kStillOpen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fKey) + (c.fButtonsMustBeEnabled ? " must be enabled" : "") + (c.fDisableOK ? " OK off" : ""));
    State() = TestState();
    DialogHarness dialog(kTestPluginID, kNameDialogView);
    IDialog::Dismissal after = IDialog::kStillOpen;
    dialog.Run([&](DialogHarness& d) {
      d.Dialog()->SetButtonsMustBeEnabled(c.fButtonsMustBeEnabled);
      if (c.fDisableOK) fDriver->FindWidget(kOKButtonWidgetID)->Disable();
      d.Key(c.fKey);
      // Read before the clean-up below, which would replace kStillOpen with another dismissal.
      after = d.Dismissal();
      if (d.IsOpen()) {
        // Where the key did nothing, the dialog must still be closed for the loop to end.
        EXPECT_TRUE(fDialogs->CloseFrontDialog());
      }
    });
    EXPECT_EQ(after, c.fExpected);
    EXPECT_EQ(State().fApplied, c.fExpected == IDialog::kDismissedByOK ? 1 : 0);
  }
}

TEST_F(ModalDialogTest, ADialogThatNobodyAnswersIsClosedAsCancelledAndTheFailureIsRecorded) {
  // The resource leaves the OK flag set; only OK may leave it so.
  DialogHarness dialog(kTestPluginID, kPlainDialogView);
  // Checked before Run() so that the false expected afterwards is a real change, not the starting
  // value.
  EXPECT_TRUE(dialog.OKFlag());
  // With no callback nothing ever answers, so the host itself has to end the wait.
  dialog.Run(nullptr);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCloseBox);
  EXPECT_FALSE(dialog.OKFlag());
  const auto failures = dialog.Failures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("dialog 201"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("waited for input that never came"), std::string::npos) << failures[0];
  // The assertion is matched by its text with the %s placeholders still in it, while the recorded
  // failure above is searched for the pieces around them.
  EXPECT_TRUE(DebugAssertions::WasRaisedMatching("dialog 201 %s waited for input that never came%s"));
}

TEST_F(ModalDialogTest, ADialogThatAMenuActionOpensIsAnsweredOnceTheActionReturns) {
  // Registered before the action runs, because PerformAction() leads to the dialog and the test
  // gets no other chance to click OK.
  fDialogs->OnDialog(kNameDialogView, [&](IDialog*) { fDriver->Click(kOKButtonWidgetID); });
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  ASSERT_TRUE(actions->PerformAction(kPackageAction));
  EXPECT_EQ(State().fApplied, 1);
  // The registered answer has been used up, and below no window is left behind.
  EXPECT_EQ(fDialogs->CountPendingDialogActions(), 0);
  EXPECT_EQ(WindowUtils::CountOpenWindows(), 0);
}

TEST_F(ModalDialogTest, TheDialogWindowDrawsItsTitleFieldsAndButtons) {
  State().fName = "Spring Catalogue";
  DialogHarness dialog(kTestPluginID, kNameDialogView);
  const std::string png = OutputFolder() + "/name-dialog.png";
  dialog.Run([&](DialogHarness& d) {
    EXPECT_TRUE(d.SavePicture(png));
    // The picture has to be taken first, while the window is open; closing then ends the loop.
    d.Dialog()->Close();
  });
  // The harness still gives access to the window after the dialog has closed. The title is
  // translated before it is compared with the English text.
  ZmString title = dialog.Dialog()->GetWindow()->GetTitle();
  title.Translate();
  EXPECT_EQ(title, WideString("Name the Profile"));
  // Checks only that a picture of some size was written, not what it shows. file_size() throws if
  // the file is missing, which also fails the test.
  EXPECT_TRUE(std::filesystem::file_size(png) > 1000);
}

}  // namespace
}  // namespace ui_dialogs_test
