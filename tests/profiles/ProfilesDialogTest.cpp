// The profiles dialog as its user meets it: it opens on the profile in use
// (the document's embedded one when the document uses it), renames the
// selected profile as the name is typed, commits on Save and OK, asks
// before Cancel throws changes away, and keeps itself open with the edits
// when a commit fails.
#include <gtest/gtest.h>

#include "host/core/IObjectModel.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/preflight/PreflightIDs.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/tree/IListBoxController.h"
#include "plugin/PrelumenIDs.h"
#include "tests/profiles/ProfilesFixture.h"
#include "tests/support/DialogHarness.h"
#include "tests/support/TestViews.h"

namespace profilestest {
namespace {

using Names = std::vector<std::string>;
using testsupport::DialogHarness;

class ProfilesDialogTest : public ProfilesTest {
 protected:
  // Makes |name| the profile in use of the application (|document| null)
  // or of the document, embedded or not.
  static void UseProfile(IDataBase* document, const std::string& name, bool embedded) {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    InterfacePtr<IPreflightOptions> current(document ? engine->QueryOptions(document)
                                                     : engine->QueryApplicationOptions());
    // The change is made on a new options object filled from the current one, so settings other
    // than the profile name and the embedded flag keep their values when the whole object is
    // written back.
    InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    options->CopyOptions(current.get());
    options->SetProfileName(ZmString(name, ZmString::kNoTranslate));
    options->SetUseEmbeddedProfile(embedded);
    ASSERT_EQ(document ? PreflightCmdUtils::SetDocumentOptions(document, options.get())
                       : PreflightCmdUtils::SetApplicationOptions(options.get()),
              kSuccess);
  }
  // Replaces the name box's text as the user does.
  static void TypeName(DialogHarness& d, const std::string& name) {
    ASSERT_TRUE(d.Click(kProfileDlgNameWidgetID));
    d.Key(kVirtualCharKey, kControlModifier, U'a');
    ASSERT_TRUE(d.Type(name));
  }
  // The profile list's selected item.
  static int32 Selected(const DialogHarness& d) {
    InterfacePtr<IListBoxController> list(static_cast<IListBoxController*>(WidgetUtils::QueryNestedWidget(
        d.Dialog()->GetDialogPanel(), kProfileDlgProfileListWID, IID_ILISTBOXCONTROLLER)));
    // -1 stands for a missing list, a value that no expected row can match.
    return list ? list->GetSelected() : -1;
  }
  // Save and Cancel are expected to follow the same state, being enabled while there are unsaved
  // changes. A difference between them is reported here, so callers can test the one result.
  static bool SaveAndCancelEnabled(const DialogHarness& d) {
    EXPECT_EQ(d.Enabled(kProfileDlgSaveButtonWID), d.Enabled(kCancelButtonWidgetID));
    return d.Enabled(kProfileDlgSaveButtonWID);
  }
};

TEST_F(ProfilesDialogTest, OpensOnTheApplicationsProfileInUseWithoutADocument) {
  AddProfile("Print");
  AddProfile("Proof");
  // Set before the dialog is run, since the profile in use decides which row is selected on
  // opening: "Proof" is row 2, after "[Basic]" and "Print".
  UseProfile(nullptr, "Proof", false);
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Print", "Proof"}));
    EXPECT_EQ(Selected(d), 2);
    EXPECT_EQ(d.Text(kProfileDlgNameWidgetID), "Proof");
    // Without a document both the caption and the name are empty. An open document with nothing
    // embedded shows the caption and "None" instead.
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedCaptionWID), "");
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedNameWID), "");
    EXPECT_FALSE(SaveAndCancelEnabled(d));
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
  EXPECT_TRUE(dialog.Failures().empty());
}

TEST_F(ProfilesDialogTest, OpensOnTheEmbeddedProfileWhenTheDocumentUsesIt) {
  AddProfile("Print");
  IDataBase* document = OpenDocument("brochure", "Print");
  ASSERT_NE(document, nullptr);
  // The name alone would fit two rows. The embedded flag in the document's options is what makes
  // the dialog open on row 0 and not on row 2.
  UseProfile(document, "Print", true);
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    // The embedded copy comes first and is the one selected, though an
    // application profile has the same name.
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"Print", "[Basic]", "Print"}));
    EXPECT_EQ(Selected(d), 0);
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedSelectedLabelWID), "Embedded in the document");
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedCaptionWID), "Embedded profile:");
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedNameWID), "Print");
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
}

TEST_F(ProfilesDialogTest, ADocumentWithoutAnEmbeddedProfileSaysSo) {
  AddProfile("Print");
  ASSERT_NE(OpenDocument("brochure"), nullptr);
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Print"}));
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedCaptionWID), "Embedded profile:");
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedNameWID), "None");
    d.Click(kOKButtonWidgetID);
  });
}

TEST_F(ProfilesDialogTest, TypingRenamesTheListItemAndSaveCommitsWithoutClosing) {
  AddProfile("Print");
  UseProfile(nullptr, "Print", false);
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    TypeName(d, "Press");
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Press"}));
    EXPECT_EQ(Selected(d), 1);
    EXPECT_TRUE(SaveAndCancelEnabled(d));
    // Typing has changed the list in the dialog but not the stored profiles; those follow on Save.
    EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Print"}));

    ASSERT_TRUE(d.Click(kProfileDlgSaveButtonWID));
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Press"}));
    // After a successful Save the edits and the stored profiles agree, so both buttons go off
    // although the dialog stays open.
    EXPECT_FALSE(SaveAndCancelEnabled(d));
    // The next edit makes the dialog dirty again.
    TypeName(d, "Press 2");
    EXPECT_TRUE(SaveAndCancelEnabled(d));
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
  EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Press 2"}));
  // Neither Save nor OK asks anything when the commit succeeds.
  EXPECT_TRUE(AlertMessages().empty());
}

TEST_F(ProfilesDialogTest, CancelAsksBeforeThrowingChangesAway) {
  AddProfile("Print");
  UseProfile(nullptr, "Print", false);
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    TypeName(d, "Press");
    AnswerAlert(2);  // declined: the dialog stays with the edit
    ASSERT_TRUE(d.Click(kCancelButtonWidgetID));
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.Text(kProfileDlgNameWidgetID), "Press");
    // The first answer has been used up by the first click, so the second click needs one of its
    // own. Answer 1 agrees to throw the changes away and lets the dialog close.
    AnswerAlert(1);
    d.Click(kCancelButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCancel);
  EXPECT_EQ(AlertMessages(), (Names{"The profiles have changes that are not saved. Throw them away?",
                                    "The profiles have changes that are not saved. Throw them away?"}));
  // The typed name never reached the stored profiles.
  EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Print"}));
}

TEST_F(ProfilesDialogTest, TheCloseBoxAsksAsCancelDoes) {
  const struct {
    const char* fName;
    bool fEdited;
    // The number is passed on as the alert's answer: 2 keeps the changes and the dialog, 1 throws
    // them away. With 0 nothing is queued.
    int16 fAnswer;  // to the question; 0: none asked
    bool fStaysOpen;
  } cases[] = {
      {"no changes", false, 0, false},
      {"changes kept", true, 2, true},
      {"changes thrown away", true, 1, false},
  };
  AddProfile("Print");
  UseProfile(nullptr, "Print", false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fName);
    // Messages add up over the cases within this one test, so the count before the dialog is kept
    // and subtracted later.
    const std::size_t asked = AlertMessages().size();
    DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
    // Kept outside the lambda because the state right after the close box has to be checked once
    // the dialog is gone.
    bool open = false;
    dialog.Run([&](DialogHarness& d) {
      if (c.fEdited) TypeName(d, "Press");
      if (c.fAnswer) AnswerAlert(c.fAnswer);
      ASSERT_TRUE(d.Dialogs()->CloseFrontDialog());
      open = d.IsOpen();
      if (open) {
        EXPECT_EQ(d.Text(kProfileDlgNameWidgetID), "Press");
        EXPECT_TRUE(SaveAndCancelEnabled(d));
        // In the "changes kept" case the dialog is still open and has to be dismissed before the
        // next case. Cancel asks again, which needs another answer.
        AnswerAlert(1);
        d.Click(kCancelButtonWidgetID);
      }
    });
    EXPECT_EQ(open, c.fStaysOpen);
    // When the dialog stays open there are two questions, one from the close box and one from the
    // Cancel that ends the case. When the changes are thrown away there is one, and without edits
    // none.
    EXPECT_EQ(AlertMessages().size() - asked, c.fAnswer ? (c.fStaysOpen ? 2u : 1u) : 0u);
    // No case commits anything, so the next one starts from the same stored "Print".
    EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Print"}));
    EXPECT_TRUE(dialog.Failures().empty());
  }
}

TEST_F(ProfilesDialogTest, AFailedCommitOnOKKeepsTheDialogOpenWithTheEdits) {
  AddProfile("Print");
  UseProfile(nullptr, "Print", false);
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    // The stored profile goes while the dialog is open, so its copy cannot
    // be written back.
    InterfacePtr<IPreflightProfile> print(StoredProfile("Print"));
    // Deleted through the command and not through the dialog, so the dialog still holds a working
    // copy whose stored profile is gone.
    ASSERT_EQ(PreflightCmdUtils::DeleteProfile(::GetUIDRef(print.get())), kSuccess);
    TypeName(d, "Press");
    // Here the answer dismisses the error alert; it is queued first because the commit fails while
    // the click on OK is being handled.
    AnswerAlert(1);
    ASSERT_TRUE(d.Click(kOKButtonWidgetID));
    EXPECT_TRUE(d.IsOpen());
    // The message names the profile as edited, "Press", and not the "Print" it was loaded as.
    EXPECT_EQ(AlertMessages(), (Names{"The profiles could not be saved: the profile \"Press\" could not be written. "
                                      "Nothing has been changed, and your edits are still here."}));
    EXPECT_EQ(d.Text(kProfileDlgNameWidgetID), "Press");
    EXPECT_TRUE(SaveAndCancelEnabled(d));
    // Save fails the same way and leaves the changes unsaved.
    AnswerAlert(1);
    ASSERT_TRUE(d.Click(kProfileDlgSaveButtonWID));
    EXPECT_EQ(AlertMessages().size(), 2u);
    EXPECT_TRUE(SaveAndCancelEnabled(d));
    // The failed commits left the edits unsaved, so Cancel still asks before closing.
    AnswerAlert(1);
    d.Click(kCancelButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCancel);
  // Just the built-in profile is left: "Print" was deleted, and neither failed commit wrote
  // "Press".
  EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName"}));
}

}  // namespace
}  // namespace profilestest
