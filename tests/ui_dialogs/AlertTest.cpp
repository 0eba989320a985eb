// Alerts: answered from the driver's queue (by number, by label, by the close
// box, by the keys), recorded, failing loudly when nobody answers, answering
// their default while alerts are off, and "don't show again" kept in the
// application's state across a restart of the host.
#include <filesystem>

#include "host/core/DebugAssert.h"
#include "host/ui/dialog/CAlert.h"
#include "tests/ui_dialogs/DialogsFixture.h"

namespace ui_dialogs_test {
namespace {

using AlertTest = DialogsTest;

// Button 1, OK, is the default and button 2, Cancel, the cancel button; the empty third label
// means there is no third button. The result is the number of the button, counted from one.
int16 AskOKCancel() {
  return CAlert::ModalAlert(ZmString("Delete the profile?", ZmString::kNoTranslate), ZmString("OK"), ZmString("Cancel"),
                            ZmString(), 1, 2);
}

TEST_F(AlertTest, AnAlertTakesTheQueuedAnswerAndIsRecorded) {
  struct Case {
    const char* fWhat;
    AlertAnswer fAnswer;
    int16 fResult;
  };
  const Case cases[] = {
      {"button 1", AlertAnswer::Button(1), 1},
      {"button 2", AlertAnswer::Button(2), 2},
      {"by label", AlertAnswer::Labelled(WideString("Cancel")), 2},
      {"close box: the cancel button", AlertAnswer::Button(0), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    fDialogs->ClearRecords();
    // The answer is queued before the alert is raised, since ModalAlert does not return until the
    // alert has its answer.
    fDialogs->QueueAlertAnswer(c.fAnswer);
    EXPECT_EQ(AskOKCancel(), c.fResult);
    const auto records = fDialogs->GetAlertRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fMessage, WideString("Delete the profile?"));
    EXPECT_EQ(records[0].fButtons, (std::vector<WideString>{WideString("OK"), WideString("Cancel")}));
    EXPECT_EQ(records[0].fDefaultButton, 1);
    EXPECT_EQ(records[0].fCancelButton, 2);
    EXPECT_EQ(records[0].fOutcome, AlertRecord::kAnswered);
    EXPECT_EQ(records[0].fResult, c.fResult);
    // The alert has used up its answer, so none is left over to answer a later one by mistake.
    EXPECT_EQ(fDialogs->CountQueuedAlertAnswers(), 0);
    EXPECT_TRUE(fDialogs->GetFailures().empty());
  }
}

TEST_F(AlertTest, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton) {
  const std::pair<VirtualKey, int16> cases[] = {{kVirtualReturnKey, 1}, {kVirtualEscapeKey, 2}};
  for (const auto& [key, result] : cases) {
    // The hook is set before the alert comes and presses the key while the alert waits. It is set
    // anew on each pass, with its own copy of the key.
    fDialogs->OnDialog(kAlertViewRsrcID, [&, key = key](IDialog*) { fDriver->PressKey(key); });
    EXPECT_EQ(AskOKCancel(), result) << key;
  }
}

TEST_F(AlertTest, AnAlertNobodyAnswersFailsLoudlyAndAnswersItsCancelButton) {
  // Nothing is queued and no hook is set, yet the call must return and not wait for ever; it gives
  // the cancel button, 2.
  EXPECT_EQ(AskOKCancel(), 2);
  const auto records = fDialogs->GetAlertRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fOutcome, AlertRecord::kUnanswered);
  const auto failures = fDialogs->GetFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("an alert came that nobody answered: \"Delete the profile?\""), std::string::npos) << failures[0];
  // Assertions are matched by their format, with %s as it stands, while the failure above holds
  // the message filled in.
  EXPECT_TRUE(DebugAssertions::WasRaisedMatching("an alert came that nobody answered: %s"));
  // An answer that cannot be given (no third button) is a failure too.
  fDialogs->QueueAlertAnswer(AlertAnswer::Button(3));
  AskOKCancel();
  // The records are not cleared in between: one failure from the first alert and two from the
  // second make three.
  EXPECT_EQ(fDialogs->GetFailures().size(), 3u);  // the answer, then nobody answering
}

TEST_F(AlertTest, AlertsSwitchedOffAnswerTheirDefaultWithoutAWindow) {
  CAlert::SetShowAlerts(false);
  EXPECT_FALSE(CAlert::GetShowAlerts());
  // Alerts that are off answer with the default button, 1. An alert that nobody answers gives 2,
  // so the result tells the two apart.
  EXPECT_EQ(AskOKCancel(), 1);
  CAlert::WarningAlert(ZmString("Fonts are missing.", ZmString::kNoTranslate));
  const auto records = fDialogs->GetAlertRecords();
  // Alerts that never show are still recorded, so a test can see what the user would have been
  // told.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fOutcome, AlertRecord::kNotShown);
  EXPECT_EQ(records[1].fIcon, CAlert::kWarningIcon);
  EXPECT_TRUE(fDialogs->GetOpenedDialogs().empty());
  EXPECT_TRUE(fDialogs->GetFailures().empty());
  // A new session shows alerts again.
  StopHost();
  StartHost();
  EXPECT_TRUE(CAlert::GetShowAlerts());
}

// Its buttons are OK and Back. The remember flag decides how long a checked box counts: 1 keeps it
// across sessions, 0 for this session.
int16 FontWarning(int32 suppressID, int16 remember = 1) {
  return CAlert::WarningAlertWithDontShowAgain(ZmString("Restrictions apply to copying font software...", ZmString::kNoTranslate),
                                               suppressID, 1, CAlert::kWarningIcon, ZmString(), ZmString("OK"),
                                               ZmString("Back"), remember);
}

TEST_F(AlertTest, DontShowAgainAnswersTellTheButtonAndTheBox) {
  struct Case {
    AlertAnswer fAnswer;
    int16 fResult;
  };
  // The result tells button and box in one number: twice the button's place counted from zero,
  // plus one, plus one more if the box is checked. Back with the box checked is 2 * 1 + 1 + 1 = 4.
  const Case cases[] = {{AlertAnswer::Button(1), 1},
                        {AlertAnswer::Button(1, true), 2},
                        {AlertAnswer::Labelled(WideString("Back")), 3},
                        {AlertAnswer::Labelled(WideString("Back"), true), 4}};
  // Each case gets an ID of its own, 3001 to 3004. A checked box suppresses its ID, and an ID used
  // again after that would bring no alert to answer.
  int32 id = 3000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fResult);
    fDialogs->QueueAlertAnswer(c.fAnswer);
    EXPECT_EQ(FontWarning(++id), c.fResult);
    // The box counts whichever button was pressed: the last case suppresses its alert although the
    // answer was Back.
    EXPECT_EQ(CAlert::IsSuppressed(id), c.fAnswer.fCheckDontShowAgain);
    const AlertRecord record = fDialogs->GetAlertRecords().back();
    EXPECT_TRUE(record.fHasDontShowAgain);
    EXPECT_EQ(record.fSuppressID, id);
    EXPECT_EQ(record.fButtons, (std::vector<WideString>{WideString("OK"), WideString("Back")}));
  }
}

TEST_F(AlertTest, DontShowAgainIsRememberedAcrossARestartOfTheHost) {
  fDialogs->QueueAlertAnswer(AlertAnswer::Button(1, true));
  EXPECT_EQ(FontWarning(1900), 2);
  fDialogs->QueueAlertAnswer(AlertAnswer::Button(1, true));
  EXPECT_EQ(FontWarning(2500, /*remember=*/0), 2);  // only for this session
  // Suppressed now: no window, the default button with the box checked.
  EXPECT_EQ(FontWarning(1900), 2);
  EXPECT_EQ(fDialogs->GetAlertRecords().back().fOutcome, AlertRecord::kSuppressed);

  // Stopping and starting ends the session but keeps the state folder, so what is still suppressed
  // afterwards was written there and not just held in memory.
  StopHost();
  StartHost();
  EXPECT_TRUE(CAlert::IsSuppressed(1900));
  EXPECT_FALSE(CAlert::IsSuppressed(2500));
  EXPECT_EQ(FontWarning(1900), 2);
  EXPECT_EQ(fDialogs->GetAlertRecords().back().fOutcome, AlertRecord::kSuppressed);
  fDialogs->QueueAlertAnswer(AlertAnswer::Labelled(WideString("Back")));
  EXPECT_EQ(FontWarning(2500, 0), 3);
  // The list starts again with the new session: the one window in it is for 2500, and 1900 opened
  // none.
  EXPECT_TRUE(fDialogs->GetOpenedDialogs() == std::vector<RsrcID>{kAlertViewRsrcID});

  CAlert::ResetSuppressed(1900);
  EXPECT_FALSE(CAlert::IsSuppressed(1900));
  // A second restart shows that the reset was stored too, and did not just hide the setting until
  // the host next read it.
  StopHost();
  StartHost();
  EXPECT_FALSE(CAlert::IsSuppressed(1900));
  EXPECT_TRUE(fDialogs->GetFailures().empty());
}

TEST_F(AlertTest, AlertsDrawTheirIconMessageAndButtons) {
  const std::string error = OutputFolder() + "/error-alert.png";
  const std::string warning = OutputFolder() + "/warning-alert.png";
  // The picture has to be taken inside the hook, while the alert waits, and before the key that
  // closes it.
  fDialogs->OnDialog(kAlertViewRsrcID, [&](IDialog*) {
    EXPECT_TRUE(fDriver->TakePicture(error));
    fDriver->PressKey(kVirtualReturnKey);
  });
  CAlert::ErrorAlert(ZmString("Cannot package the document \"Spring Catalogue\": the fonts could not be copied. "
                              "Check that the package folder can be written and try again.",
                              ZmString::kNoTranslate));
  // The hook for the second alert is set once the first has returned, since both alerts open the
  // same view.
  fDialogs->OnDialog(kAlertViewRsrcID, [&](IDialog*) {
    EXPECT_TRUE(fDriver->TakePicture(warning));
    fDriver->Click(kAlertButton2WidgetID);
  });
  // Button 2 is Back, and with the box left unchecked that gives 3.
  EXPECT_EQ(FontWarning(77), 3);
  // The size is a rough check that something was drawn, not a comparison of pictures. A file that
  // was never written makes file_size throw, which fails the test as well.
  EXPECT_GT(std::filesystem::file_size(error), 1000u);
  EXPECT_GT(std::filesystem::file_size(warning), 1000u);
}

}  // namespace
}  // namespace ui_dialogs_test
