// In-line editing in the rules tree: the General row's description is a
// static text that a click turns into a multi-line edit box in its place;
// Tab or a click elsewhere keeps the text (it becomes the profile's
// description), Escape drops it; the built-in profile is never edited.
#include <gtest/gtest.h>

#include "host/core/ZmPoint.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/dialog/IDialog.h"
#include "plugin/PrelumenIDs.h"
#include "preflightui/source/profiles/RulesTreeIDs.h"
#include "tests/profiles/ProfilesFixture.h"
#include "tests/support/DialogHarness.h"

namespace profilestest {
namespace {

using Names = std::vector<std::string>;
using testsupport::DialogHarness;

class InLineEditTest : public ProfilesTest {
protected:
  // The General node opened (row 0 of the tree), then a click on its description.
  static void ClickDescription(DialogHarness& d) {
    ASSERT_TRUE(d.Driver()->ClickAt(ZmPoint(322, 94)));
    ASSERT_TRUE(d.Key(kVirtualRightArrowKey));
    ASSERT_TRUE(d.Driver()->ClickAt(ZmPoint(400, 140)));
  }
  static bool Editing(const DialogHarness& d) { return d.Visible(kInLineEditEditingWidgetID); }
  std::string EditDescription(const DialogHarness& d) const {
    InterfacePtr<IProfileDlgUtils> utils(d.Dialog()->GetDialogPanel(), IID_IPROFILEDLGUTILS);
    InterfacePtr<IPreflightProfile> edit(utils->QueryEditProfile());
    return Text(edit->GetDescription());
  }
};

TEST_F(InLineEditTest, AClickEditsTheDescriptionInPlaceAndTabKeepsIt) {
  AddProfile("Print", "For the printer");
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    ASSERT_TRUE(d.Click(kProfileDlgProfileListWID));  // focus away from the name box
    ASSERT_TRUE(d.Key(kVirtualDownArrowKey));        // Print
    ClickDescription(d);
    ASSERT_TRUE(Editing(d));
    EXPECT_TRUE(d.Focused(kInLineEditEditingWidgetID));
    EXPECT_EQ(d.Text(kInLineEditEditingWidgetID), "For the printer");
    EXPECT_FALSE(d.Visible(kInLineEditStaticTextWidgetID));
    d.Key(kVirtualCharKey, kControlModifier, U'a');
    d.Type("Press");
    d.Key(kVirtualReturnKey);  // a new line: the edit box keeps Return
    d.Type("sheets");
    EXPECT_TRUE(Editing(d));
    d.Key(kVirtualTabKey);
    EXPECT_FALSE(Editing(d));
    EXPECT_TRUE(d.Visible(kInLineEditStaticTextWidgetID));
    EXPECT_EQ(d.Text(kInLineEditStaticTextWidgetID), "Press\nsheets");
    EXPECT_EQ(EditDescription(d), "Press\nsheets");
    EXPECT_TRUE(d.Enabled(kProfileDlgSaveButtonWID));

    // Escape drops what was typed; a click elsewhere keeps it.
    ASSERT_TRUE(d.Driver()->ClickAt(ZmPoint(400, 140)));
    d.Type("x");
    d.Key(kVirtualEscapeKey);
    EXPECT_FALSE(Editing(d));
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(EditDescription(d), "Press\nsheets");
    ASSERT_TRUE(d.Driver()->ClickAt(ZmPoint(400, 140)));
    d.Key(kVirtualCharKey, kControlModifier, U'a');
    d.Type("Proof");
    ASSERT_TRUE(d.Click(kProfileDlgNameWidgetID));
    EXPECT_FALSE(Editing(d));
    EXPECT_EQ(EditDescription(d), "Proof");
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
  EXPECT_EQ(Text(StoredProfile("Print")->GetDescription()), "Proof");
}

TEST_F(InLineEditTest, TheBuiltInProfilesDescriptionOffersACopyInstead) {
  DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](DialogHarness& d) {
    AnswerAlert(2);
    ClickDescription(d);
    EXPECT_FALSE(Editing(d));
    EXPECT_EQ(AlertMessages(), (Names{"The [Basic] profile cannot be changed. Make a copy of it to change instead?"}));
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
}

}  // namespace
}  // namespace profilestest
