// What the profiles dialog's controls do to whole profiles, and the check of
// the name box: New and Delete, the profile menu (Load, Save, Embed and
// Unembed) with its states, and names that are blank, malformed or taken.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/core/Utils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IStringData.h"
#include "host/ui/ITextDataValidation.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/tree/IListBoxController.h"
#include "plugin/PrelumenIDs.h"
#include "tests/profiles/ProfilesFixture.h"
#include "tests/support/DialogHarness.h"
#include "tests/support/TempFolder.h"

namespace profilestest {
namespace {

using Names = std::vector<std::string>;
using testsupport::DialogHarness;
// This text and the two below are compared whole with what the name check reports, so a change of
// wording in the plug-in's strings has to be made here too. The dialog test for a taken name also
// expects kTaken word for word.
constexpr const char* kTaken = "A profile with this name already exists. Enter another name.";
constexpr const char* kBlank = "The profile name cannot be blank.";
constexpr const char* kInvalid = "A profile name cannot begin with \"[\", end with \"]\" or be only spaces.";

// A name typed into the box of a profile loaded as |loaded|.
struct NameCase {
  const char* fName;
  // Goes into the box's string data before the check, and is how the check can tell a profile's
  // own name from a clash: "Proof" is accepted when "Proof" is loaded, although a stored profile
  // already has it.
  const char* fLoaded;
  bool fEmbeddedShown;
  const char* fMessage;  // empty: accepted
};

// Google Test finds this by argument-dependent lookup and uses it to name the parameter in failure
// output; without it the struct would be printed as raw bytes. It must stay in the same namespace
// as NameCase to be found.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.fName << "\" loaded as \"" << c.fLoaded << '"'; }

// The parameter comes in through WithParamInterface and not TestWithParam, because ProfilesTest
// already brings the Google Test base class and a second copy of that base would be ambiguous.
class NameValidationTest : public ProfilesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameValidationTest, RefusesWithTheReason) {
  AddProfile("Print");
  AddProfile("Proof");
  Manager()->Initialize(nullptr);
  // The box is taken straight from the dialog's panel and its check is called directly. No dialog
  // is run and nothing is typed, so focus, buttons and alerts play no part in the outcome.
  InterfacePtr<IControlView> box(static_cast<IControlView*>(
      WidgetUtils::QueryNestedWidget(DialogPanel(), kProfileDlgNameWidgetID, IID_ICONTROLVIEW)));
  ASSERT_TRUE(box);
  // The loaded name and the embedded flag live on the box widget itself, as its string and bool
  // data. Both are set before the check is called, since the verdict on a taken name depends on
  // them.
  InterfacePtr<IStringData>(box, IID_ISTRINGDATA)->Set(WideString(GetParam().fLoaded));
  InterfacePtr<IBoolData>(box, IID_IBOOLDATA)->Set(GetParam().fEmbeddedShown);
  InterfacePtr<ITextDataValidation> check(box, IID_ITEXTDATAVALIDATION);
  ASSERT_TRUE(check);
  const bool accepted = check->ValidateText(WideString(GetParam().fName));
  // An empty message stands for "accepted", so one field gives both expectations. The next line
  // then also requires an accepted name to leave the error string empty, which catches an old
  // message left behind.
  EXPECT_EQ(accepted, std::string(GetParam().fMessage).empty());
  EXPECT_EQ(Text(check->GetErrorString()), GetParam().fMessage);
}

// Position decides about brackets: "[Print" and "Print]" are refused, while "x[" passes because
// "[" is refused at the start and not at the end. Three spaces give kInvalid, not kBlank, which
// belongs to the empty string. The built-in profile is matched by its stored key, not by the
// "[Basic]" shown in the list.
INSTANTIATE_TEST_SUITE_P(Names, NameValidationTest,
                         ::testing::Values(NameCase{"", "Proof", false, kBlank},          //
                                           NameCase{"[Print", "Proof", false, kInvalid},  // a leading "["
                                           NameCase{"Print]", "Proof", false, kInvalid},  // a trailing "]"
                                           NameCase{"   ", "Proof", false, kInvalid},     // only white space
                                           NameCase{"a[b]c", "Proof", false, ""},         // brackets inside are fine
                                           NameCase{"x[", "Proof", false, ""},            //
                                           NameCase{"kDefaultProfileName", "Proof", false,
                                                    kTaken},                             // the built-in profile's
                                           NameCase{"Print", "Proof", false, kTaken},    // another profile's
                                           NameCase{"Proof", "Proof", false, ""},        // its own loaded name
                                           NameCase{"Print", "Print copy", true, ""}));  // the embedded profile may

class ProfileActionsTest : public ProfilesTest {
 protected:
  // Clicks to put the focus in the box, then selects all with Ctrl+A so that the typed text
  // replaces the old: without that step "Press" would be added to "Print 1". A failed ASSERT
  // leaves this helper but not the calling test, so the test goes on after it.
  static void TypeName(DialogHarness& d, const std::string& name) {
    ASSERT_TRUE(d.Click(kProfileDlgNameWidgetID));
    d.Key(kVirtualCharKey, kControlModifier, U'a');
    ASSERT_TRUE(d.Type(name));
  }
  // The index is the zero-based row as shown, so it shifts when a document has an embedded
  // profile. With "Print" stored, row 1 is "Print" without a document, but "[Basic]" when an
  // embedded profile takes row 0.
  static void SelectItem(DialogHarness& d, int32 index) {
    InterfacePtr<IListBoxController> list(static_cast<IListBoxController*>(WidgetUtils::QueryNestedWidget(
        d.Dialog()->GetDialogPanel(), kProfileDlgProfileListWID, IID_ILISTBOXCONTROLLER)));
    list->Select(index);
  }
  // The profile menu's items as shown: label and whether it can be chosen.
  std::vector<std::pair<std::string, bool>> Menu(DialogHarness& d) const {
    std::vector<std::pair<std::string, bool>> items;
    // EXPECT is used because a fatal ASSERT needs a function that returns void. If the menu does
    // not open, the failure is recorded with its reason and the caller's comparison still runs.
    EXPECT_TRUE(Dialogs()->OpenPopupMenu(kProfileDlgProfileMenuButtonWID)) << Dialogs()->GetLastFailure();
    // Separators are dropped, so the expected lists hold just the real items in order. Any state
    // other than zero counts as choosable.
    for (const MenuItemReading& item : Dialogs()->ReadOpenMenu())
      if (!item.fSeparator) items.emplace_back(Text(item.fLabel), item.fState != 0);
    // Closing the menu lets the next Menu() or Choose() open it anew, so the states read then
    // belong to the selection of that moment.
    Dialogs()->CloseMenu();
    return items;
  }
  // Picks by action ID and not by label. This is why one ID, kProfileDlgEmbedProfileActionID,
  // serves for both "Embed Profile" and "Unembed Profile".
  void Choose(ActionID action) const {
    ASSERT_TRUE(Dialogs()->OpenPopupMenu(kProfileDlgProfileMenuButtonWID));
    ASSERT_TRUE(Dialogs()->ChooseMenuAction(action)) << Dialogs()->GetLastFailure();
  }
  using Items = std::vector<std::pair<std::string, bool>>;
};

TEST_F(ProfileActionsTest, NewCopiesTheSelectedProfileAndDeleteAsksUnlessAltIsHeld) {
  AddProfile("Print");
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  // The lambda drives the dialog while it is open, and the click on OK at its end dismisses it.
  // How it was dismissed is therefore checked after Run().
  dialog.Run([&](DialogHarness& d) {
    // The built-in profile cannot be deleted.
    EXPECT_FALSE(d.Enabled(kProfileDlgDeleteButtonWID));
    SelectItem(d, 1);
    EXPECT_TRUE(d.Enabled(kProfileDlgDeleteButtonWID));
    ASSERT_TRUE(d.Click(kProfileDlgNewButtonWID));
    // "Print" is taken, so the copy gets a number after the name and becomes "Print 1". It is then
    // selected with the focus in its name box, which lets the user rename it at once.
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Print", "Print 1"}));
    EXPECT_EQ(d.Text(kProfileDlgNameWidgetID), "Print 1");
    EXPECT_TRUE(d.Focused(kProfileDlgNameWidgetID));
    EXPECT_TRUE(d.Enabled(kProfileDlgSaveButtonWID));
    TypeName(d, "Press");

    // An answer has to be queued before the click that raises the alert, because the question
    // comes up while the click is being handled. Answer 2 declines here, so the list below still
    // has "Press".
    AnswerAlert(2);  // not deleted
    ASSERT_TRUE(d.Click(kProfileDlgDeleteButtonWID));
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Print", "Press"}));
    EXPECT_EQ(AlertMessages(), (Names{"Delete the selected profile?"}));
    // With Alt held nothing is asked; the item before it is selected.
    ASSERT_TRUE(d.Driver()->Click(kProfileDlgDeleteButtonWID, kAltModifier));
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Print"}));
    EXPECT_EQ(d.Text(kProfileDlgNameWidgetID), "Print");
    EXPECT_EQ(AlertMessages().size(), 1u);
    // Nothing reached the stored profiles yet.
    EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Print"}));
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
}

TEST_F(ProfileActionsTest, ATakenNameKeepsTheFocusInTheNameBoxAndNothingIsCommitted) {
  AddProfile("Print");
  AddProfile("Proof");
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    // Row 2 is "Proof", after "[Basic]" and "Print", so typing "Print" clashes with another
    // profile and not with its own loaded name.
    SelectItem(d, 2);
    TypeName(d, "Print");
    // Cleared after typing, so that the message read below can only come from the click on OK.
    d.Driver()->ClearValidationMessage();
    ASSERT_TRUE(d.Click(kOKButtonWidgetID));
    // The click itself succeeds even though the name is refused, so the dialog still being open is
    // what shows that OK did not go through.
    EXPECT_TRUE(d.IsOpen());
    EXPECT_TRUE(d.Focused(kProfileDlgNameWidgetID));
    EXPECT_EQ(Text(d.Driver()->GetValidationMessage()), kTaken);
    EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Print", "Proof"}));
    // The same dialog carries on after the refusal. With a free name OK commits, and "Proof 2"
    // takes the place of "Proof" in the stored list instead of being added beside it.
    TypeName(d, "Proof 2");
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
  EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Print", "Proof 2"}));
}

TEST_F(ProfileActionsTest, TheMenuFollowsTheSelectionAndTheDocument) {
  AddProfile("Print");
  {
    // The block ends this harness before a document is opened. The second dialog then starts with
    // the document present and builds its list and menu from it.
    DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
    dialog.Run([&](DialogHarness& d) {
      // No document: nothing to embed into; the built-in profile is not saved.
      EXPECT_EQ(Menu(d), (Items{{"Load Profile...", true}, {"Save Profile...", false}, {"Embed Profile", false}}));
      SelectItem(d, 1);
      EXPECT_EQ(Menu(d), (Items{{"Load Profile...", true}, {"Save Profile...", true}, {"Embed Profile", false}}));
      d.Click(kOKButtonWidgetID);
    });
  }
  // The second argument names the profile to embed. The list in the next dialog is therefore the
  // embedded "Print", then "[Basic]", then the application's "Print", and the rows selected below
  // count from there.
  ASSERT_NE(OpenDocument("brochure", "Print"), nullptr);
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    SelectItem(d, 0);  // the embedded profile
    EXPECT_EQ(Menu(d), (Items{{"Load Profile...", true}, {"Save Profile...", true}, {"Unembed Profile", true}}));
    SelectItem(d, 1);  // the built-in profile
    // A document is open now, yet "Embed Profile" stays off: the built-in profile can be neither
    // saved to a file nor embedded.
    EXPECT_EQ(Menu(d), (Items{{"Load Profile...", true}, {"Save Profile...", false}, {"Embed Profile", false}}));
    d.Click(kOKButtonWidgetID);
  });
}

TEST_F(ProfileActionsTest, LoadAsksAboutUnsavedChangesAndABadFileChangesNothing) {
  AddProfile("Print", "For the printer");
  const std::filesystem::path file = fFolder / "press.lyprofile";
  // Exported before the dialog renames the profile, so the file holds a profile called "Print".
  // Loading it later brings that name back beside the renamed "Press".
  ASSERT_EQ(PreflightCmdUtils::ExportProfile(StoredProfile("Print").get(), LYFile(file.string())), kSuccess);
  const std::filesystem::path bad = fFolder / "bad.lyprofile";
  // The text breaks off inside nested arrays, so it cannot be parsed as JSON whatever the loader
  // expects of the fields.
  fFolder.Write("bad.lyprofile", "{\"format\": 7, \"rules\": [[[[");
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    SelectItem(d, 1);
    TypeName(d, "Press");
    // The question, answered: the rename is committed, then the file loaded.
    AnswerAlert(1);
    // Both the alert's answer and the chosen file are queued before Choose(), because the question
    // and the file dialog come up while the menu action runs.
    Dialogs()->QueueFileAnswer(FileAnswer::Choose(LYFile(file.string())));
    Choose(kProfileDlgLoadProfileActionID);
    // The order shows here: the rename is stored first, which frees the name "Print", and the
    // loaded profile can then keep its own name instead of getting a number.
    EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Press", "Print"}));
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Press", "Print"}));
    EXPECT_EQ(d.Text(kProfileDlgNameWidgetID), "Print");
    // Loading writes to the stored profiles at once, as the list above shows, so nothing is left
    // to save.
    EXPECT_FALSE(d.Enabled(kProfileDlgSaveButtonWID));
    // A malformed file: said why, nothing loaded.
    Dialogs()->QueueFileAnswer(FileAnswer::Choose(LYFile(bad.string())));
    // This answers the error alert. Nothing is unsaved at this point, so no question about changes
    // comes before it; the total of 2 messages is the earlier question plus this error.
    AnswerAlert(1);
    Choose(kProfileDlgLoadProfileActionID);
    EXPECT_EQ(StoredNames(), (Names{"kDefaultProfileName", "Press", "Print"}));
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Press", "Print"}));
    ASSERT_EQ(AlertMessages().size(), 2u);
    // rfind with position 0 can match only at the start, so this tests for a prefix. The reason
    // that follows the sentence is left open.
    EXPECT_EQ(AlertMessages()[1].rfind("The profile could not be loaded.", 0), 0u) << AlertMessages()[1];
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_TRUE(dialog.Failures().empty());
}

TEST_F(ProfileActionsTest, EmbedAndUnembedChangeTheDocumentAndTheList) {
  AddProfile("Print");
  IDataBase* document = OpenDocument("brochure");
  ASSERT_NE(document, nullptr);
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    SelectItem(d, 1);
    Choose(kProfileDlgEmbedProfileActionID);
    // Embedding changes the open document straight away, without Save or OK.
    EXPECT_EQ(EmbeddedNames(document), (Names{"Print"}));
    // The embedded copy is added in front and the application's "Print" stays, so the name is
    // listed twice.
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"Print", "[Basic]", "Print"}));
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedNameWID), "Print");
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedSelectedLabelWID), "Embedded in the document");
    // Now Unembed; an application profile has its name, so the embedded
    // one is not kept, after a question.
    AnswerAlert(1);
    // No row is selected again before this: embedding has left the embedded entry selected, as the
    // label above shows, and for that entry the same action means Unembed.
    Choose(kProfileDlgEmbedProfileActionID);
    EXPECT_TRUE(EmbeddedNames(document).empty());
    // The "Print" that is left is the application's own, and the embedded one is not added as a
    // second profile or under a numbered name.
    EXPECT_EQ(d.Items(kProfileDlgProfileListWID), (Names{"[Basic]", "Print"}));
    EXPECT_EQ(d.Text(kProfileDlgEmbeddedNameWID), "None");
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_TRUE(dialog.Failures().empty());
}

}  // namespace
}  // namespace profilestest
