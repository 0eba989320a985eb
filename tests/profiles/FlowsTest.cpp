// The flows the profiles dialog's controls share, as the user meets them:
// the questions (unsaved changes, the default profile that cannot be
// changed), loading and saving a profile file, and the dialog itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/Utils.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEditBoxLimits.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogLayoutUtils.h"
#include "plugin/PrelumenIDs.h"
#include "tests/profiles/ProfilesFixture.h"
#include "tests/support/DialogHarness.h"
#include "tests/support/TestViews.h"

namespace profilestest {
namespace {

using Names = std::vector<std::string>;
// The built-in profile is stored under this key; the interface shows a translated name for it,
// such as "[Basic]".
constexpr const char* kBasic = "kDefaultProfileName";

class FlowsTest : public ProfilesTest {
protected:
  int32 IndexOf(const std::string& name) const {
    // The name is marked as not to be translated, so a profile called "Print" is looked up by
    // exactly that text. The index is a position in the working set and must be asked for again
    // after profiles are added or deleted.
    return Manager()->FindProfileIndex(ZmString(name, ZmString::kNoTranslate), true);
  }
  // The alert's buttons as shown.
  Names LastAlertButtons() const {
    Names buttons;
    // Needs at least one alert to have been shown, since back() on an empty vector is undefined.
    const std::vector<AlertRecord> alerts = Dialogs()->GetAlertRecords();
    for (const WideString& button : alerts.back().fButtons) buttons.push_back(Text(button));
    return buttons;
  }
};

TEST_F(FlowsTest, UnsavedChangesAreAskedAboutOnlyWhenThereAreSome) {
  Manager()->Initialize(nullptr);
  auto utils = DlgUtils();
  utils->ClearDirty();
  EXPECT_TRUE(utils->ConfirmSaveUnsavedChanges());
  EXPECT_TRUE(AlertMessages().empty());

  utils->SetDirty();
  // The answers count the buttons from 1, in the order checked below: 1 is OK, 2 is Cancel.
  for (int16 answer : {1, 2}) {
    AnswerAlert(answer);
    EXPECT_EQ(utils->ConfirmSaveUnsavedChanges(), answer == 1);
  }
  // Two messages, because the OK of the first round leaves the changes unsaved: confirming only
  // gives leave to go on, and the second round has to ask again.
  EXPECT_EQ(AlertMessages(),
            Names(2, "The profiles have changes that are not saved yet. They will be saved first. Go on?"));
  EXPECT_EQ(LastAlertButtons(), (Names{"OK", "Cancel"}));
}

TEST_F(FlowsTest, ChangingTheDefaultProfileOffersACopyOfIt) {
  Manager()->Initialize(nullptr);
  auto utils = DlgUtils();
  // The handler takes no profile as argument, so the built-in one is made the selected profile
  // first.
  utils->SelectProfile(Working(IndexOf(kBasic)).get(), true);
  const Names before = WorkingNames();

  AnswerAlert(2);
  utils->HandleCantEditBasicProfile();
  EXPECT_EQ(AlertMessages(), (Names{"The [Basic] profile cannot be changed. Make a copy of it to change instead?"}));
  EXPECT_EQ(LastAlertButtons(), (Names{"OK", "Cancel"}));
  const std::vector<RsrcID> opened = Dialogs()->GetOpenedDialogs();
  // Refusing the offer must stop before the duplicate dialog; an unchanged list alone would not
  // show that, as a cancelled dialog leaves it unchanged too.
  EXPECT_EQ(std::count(opened.begin(), opened.end(), kProfileDlgDupBasicDlgRsrcID), 0);
  EXPECT_EQ(WorkingNames(), before);

  // Accepted, the offer goes on to the duplicate dialog; cancelled there,
  // nothing changes.
  AnswerAlert(1);
  // The handler has to be in place before the call below, which opens the dialog and returns only
  // after it is answered.
  Dialogs()->OnDialog(kProfileDlgDupBasicDlgRsrcID, [](IDialog* dialog) { dialog->AttemptCancel(); });
  utils->HandleCantEditBasicProfile();
  EXPECT_EQ(WorkingNames(), before);
  // Confirmed, the copy is made under the name the dialog proposed.
  AnswerAlert(1);
  Dialogs()->OnDialog(kProfileDlgDupBasicDlgRsrcID, [](IDialog* dialog) { dialog->AttemptOK(); });
  utils->HandleCantEditBasicProfile();
  // The copy goes to the end of the working set, and the rest keeps its order.
  Names after = before;
  after.push_back("Basic copy");
  EXPECT_EQ(WorkingNames(), after);
}

TEST_F(FlowsTest, TheOfferIsInTheInterfaceLanguage) {
  // The host is started again in Hebrew before the manager and utilities are fetched, so that they
  // belong to the new host.
  StartHost("he_IL");
  Manager()->Initialize(nullptr);
  auto utils = DlgUtils();
  utils->SelectProfile(Working(IndexOf(kBasic)).get(), true);
  // Declining ends the flow at the question, whose text is all this test looks at.
  AnswerAlert(2);
  utils->HandleCantEditBasicProfile();
  EXPECT_EQ(AlertMessages(), (Names{"לא ניתן לשנות את הפרופיל [בסיסי]. ליצור ממנו עותק ולשנות אותו במקומו?"}));
}

TEST_F(FlowsTest, AProfileFileIsLoadedIntoTheApplicationProfilesOrRefusedWithTheReason) {
  AddProfile("Print", "For the printer");
  const std::filesystem::path file = fFolder / "print.lyprofile";
  ASSERT_EQ(PreflightCmdUtils::ExportProfile(StoredProfile("Print").get(), LYFile(file.string())), kSuccess);
  auto utils = DlgUtils();

  // The import goes straight into the stored profiles, with no SaveProfiles. "Print" is still
  // stored when its own file is read back, so the loaded profile gets the free name "Print 1".
  InterfacePtr<IPreflightProfile> loaded(utils->ImportProfile(LYFile(file.string())));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(Text(loaded->GetName()), "Print 1");
  EXPECT_EQ(Text(loaded->GetDescription()), "For the printer");
  EXPECT_EQ(StoredNames(), (Names{kBasic, "Print", "Print 1"}));
  EXPECT_TRUE(AlertMessages().empty());

  // The text begins like a profile file but breaks off after the comma, so the object is never
  // closed and cannot be parsed.
  const std::filesystem::path bad = fFolder.Write("bad.lyprofile", "{ \"format\": \"layoria-preflight-profile\", ");
  AnswerAlert(1);
  EXPECT_EQ(utils->ImportProfile(LYFile(bad.string())), nullptr);
  EXPECT_EQ(StoredNames(), (Names{kBasic, "Print", "Print 1"}));
  const Names messages = AlertMessages();
  ASSERT_EQ(messages.size(), 1u);
  // Only the fixed opening and the file name are checked, which leaves the wording of the reason
  // between them free to change.
  EXPECT_EQ(messages[0].rfind("The profile could not be loaded. ", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find("bad.lyprofile"), std::string::npos) << messages[0];
}

TEST_F(FlowsTest, AProfileIsSavedToTheFileTheUserChooses) {
  AddProfile("Print");
  Manager()->Initialize(nullptr);
  auto utils = DlgUtils();
  struct Case {
    const char* fProfile;
    const char* fProposed;
  };
  // The built-in profile's stored name is a key, unfit to show to a user, so a readable file name
  // is proposed for it; "Print" is proposed as it is.
  const Case cases[] = {{kBasic, "Basic profile"}, {"Print", "Print"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fProfile);
    // Without this the second round would also find the first round's file dialog, and the count
    // of one would fail.
    Dialogs()->ClearRecords();
    const std::filesystem::path file = fFolder / (std::string(c.fProposed) + ".lyprofile");
    FileAnswer answer;
    answer.fFiles = {LYFile(file.string())};
    // Queued ahead, because ExportProfile asks for the file and writes it within the one call.
    Dialogs()->QueueFileAnswer(answer);
    utils->ExportProfile(Working(IndexOf(c.fProfile)).get());
    const std::vector<FileDialogRecord> records = Dialogs()->GetFileDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Text(records[0].fProposedName), c.fProposed);
    EXPECT_EQ(Text(records[0].fTitle), "Save Preflight Profile");
    ASSERT_EQ(records[0].fFilters.size(), 1u);
    EXPECT_EQ(Text(records[0].fFilters[0]), "Preflight profile (*.lyprofile)");
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  // Cancelled, nothing is written.
  FileAnswer cancel;
  // Backing out of the file dialog is no error, so no alert may follow.
  cancel.fCancel = true;
  Dialogs()->QueueFileAnswer(cancel);
  utils->ExportProfile(Working(IndexOf("Print")).get());
  EXPECT_TRUE(AlertMessages().empty());
}

TEST_F(FlowsTest, AFieldThatKeepsTheFocusStopsTheQuestionAndTheCommit) {
  AddProfile("Print");
  testsupport::DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  ASSERT_TRUE(dialog);
  dialog.Run([&](testsupport::DialogHarness& d) {
    IControlView* panel = d.Dialog()->GetDialogPanel();
    // Both interfaces are taken from this dialog's panel, so that the calls below act on the
    // working set the dialog itself uses.
    InterfacePtr<IPreflightDlgProfileManager> manager(panel, IID_IPREFLIGHTDLGPROFILEMANAGER);
    InterfacePtr<IProfileDlgUtils> utils(panel, IID_IPROFILEDLGUTILS);
    manager->Initialize(nullptr);
    const int32 print = manager->FindProfileIndex(ZmString("Print", ZmString::kNoTranslate), true);
    utils->SelectProfile(InterfacePtr<IPreflightProfile>(manager->QueryNthProfile(print)).get(), true);
    InterfacePtr<IPreflightProfile>(utils->QueryEditProfile())
        ->SetDescription(ZmString("Edited", ZmString::kNoTranslate));
    WideString none;
    // The description was set on the edit profile directly, past the dialog's own field, so the
    // change is announced by hand.
    utils->BroadcastChange(kProfileDlgDescriptionChangedMsg, &none);
    // A number box holding a number out of its range, with the focus.
    InterfacePtr<IControlView> number(CreateObject2<IControlView>(kIntEditBoxWidgetBoss));
    number->Init(0x7F01, ZmRect(244, 100, 344, 122), 0);
    InterfacePtr<IPanelControlData>(panel, IID_IPANELCONTROLDATA)->AddWidget(number.get());
    InterfacePtr<IEditBoxLimits>(number, IID_IEDITBOXLIMITS)->SetRangeChecking(true);
    ASSERT_TRUE(d.Click(0x7F01));
    ASSERT_TRUE(d.Type("99999"));

    // Both calls give up because the box will not let go of the focus. The question returns false
    // without showing an alert, and the commit reports kCancel rather than a failure.
    EXPECT_FALSE(utils->ConfirmSaveUnsavedChanges());
    EXPECT_EQ(utils->SaveProfiles(), kCancel);
    EXPECT_TRUE(d.Focused(0x7F01));
    // The edit is still only in the edit profile: the commit stopped before carrying it over to
    // the working copy.
    EXPECT_FALSE(manager->IsProfileChanged(print));
    // Put right, the box lets the dialog go; the edits are thrown away.
    d.Key(kVirtualCharKey, kControlModifier, U'a');
    // The box's text was selected just before, so this replaces 99999 instead of adding a digit to
    // it. With a number in range the focus can leave and Cancel can work.
    d.Type("5");
    // Checked before Cancel is clicked, to show that neither refused call above asked anything.
    EXPECT_TRUE(AlertMessages().empty());
    Dialogs()->QueueAlertAnswer(AlertAnswer::Button(1));
    d.Click(kCancelButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCancel);
  // The edit never reached the stored profile, and the only question in the whole flow was the one
  // Cancel asks.
  EXPECT_EQ(Text(StoredProfile("Print")->GetDescription()), "");
  EXPECT_EQ(AlertMessages(), (Names{"The profiles have changes that are not saved. Throw them away?"}));
}

TEST_F(FlowsTest, TheDialogShowsTheWorkingSetAndFocusesTheName) {
  AddProfile("Print");
  for (const char* locale : {"en_US", "he_IL"}) {
    SCOPED_TRACE(locale);
    // The profile added before the loop is still stored after each start, so both languages show
    // the same two profiles.
    StartHost(locale);
    testsupport::DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
    ASSERT_TRUE(dialog);
    // As the dialog's creator does: mirrored in a right-to-left interface.
    Utils<IDialogLayoutUtils> layout;
    // Done before the dialog runs, so that the checks and the picture see the final layout.
    if (layout->NeedsLayoutAdjustment(dialog.Dialog()->GetDialogPanel()))
      layout->AdjustLayout(dialog.Dialog()->GetDialogPanel());
    dialog.Run([&](testsupport::DialogHarness& d) {
      IControlView* panel = d.Dialog()->GetDialogPanel();
      InterfacePtr<IPreflightDlgProfileManager> manager(panel, IID_IPREFLIGHTDLGPROFILEMANAGER);
      InterfacePtr<IProfileDlgUtils> utils(panel, IID_IPROFILEDLGUTILS);
      manager->Initialize(nullptr);
      InterfacePtr<IControlView> list(static_cast<IControlView*>(
          WidgetUtils::QueryNestedWidget(panel, kProfileDlgProfileListWID, IID_ICONTROLVIEW)));
      // Fills the list and selects "Print" in it; the selection is then read back for its index,
      // which leads to the profile to show.
      utils->BuildProfileList(list.get(), ZmString("Print", ZmString::kNoTranslate), false);
      ZmString name;
      int32 index = -1;
      utils->GetSelectedProfileName(name, &index);
      InterfacePtr<IPreflightProfile> selected(manager->QueryNthProfile(index));
      utils->SelectProfile(selected.get(), true);
      utils->SelectProfileNameText();
      EXPECT_TRUE(d.Focused(kProfileDlgNameWidgetID));
      EXPECT_EQ(d.Text(kProfileDlgNameWidgetID), "Print");
      // The built-in profile's name follows the interface language, while a name given by the user
      // stays as typed.
      EXPECT_EQ(d.Items(kProfileDlgProfileListWID),
                (Names{std::string(locale) == "en_US" ? "[Basic]" : "[בסיסי]", "Print"}));
      EXPECT_TRUE(d.SavePicture(testsupport::OutputFolder("profiles") + "/profiles-dialog-" + locale + ".png"));
      // Nothing changed: Cancel is off, and OK closes without a commit.
      EXPECT_FALSE(d.Enabled(kCancelButtonWidgetID));
      d.Click(kOKButtonWidgetID);
    });
    EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
    EXPECT_TRUE(dialog.Failures().empty());
  }
}

}  // namespace
}  // namespace profilestest
