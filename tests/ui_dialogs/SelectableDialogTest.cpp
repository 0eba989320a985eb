// Selectable dialogs: the panels of the dialog's service in the order of the
// creator's ordered panel list, switching by ID and from the list, panel
// controllers initialised when first shown, and an OK refused by a panel that
// is not shown brings that panel back with its field focused.
#include <filesystem>

#include "host/core/IObjectModel.h"
#include "host/ui/IControlView.h"
#include "host/ui/dialog/IDialogCreator.h"
#include "host/ui/dialog/ISelectableDialogSwitcher.h"
#include "tests/ui_dialogs/DialogsFixture.h"

namespace ui_dialogs_test {
namespace {

class SelectableDialogTest : public DialogsTest {
protected:
  // Clicks row |row| of the panel list.
  bool ClickListRow(int32 row) {
    const ZmRect box = fDriver->ReadWidget(kSelectableDialogListWidgetID).fBBox;
    return fDriver->ClickAt(ZmPoint(box.Left() + 20.0, box.Top() + 1.0 + (row + 0.5) * 20.0));
  }
};

using testsupport::DialogHarness;

TEST_F(SelectableDialogTest, PanelsFollowTheOrderedListAndSwitchFromTheList) {
  InterfacePtr<IDialogCreator> creator(CreateObject2<IDialogCreator>(kTestDialogCreatorBoss));
  ASSERT_TRUE(creator);
  DialogHarness dialog(InterfacePtr<IDialog>(creator->CreateDialog()));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.Dialog()->GetCreator(), creator.get());
  InterfacePtr<ISelectableDialogSwitcher> switcher(dialog.Dialog()->GetDialogPanel(), IID_ISELECTABLEDIALOGSWITCHER);
  ASSERT_TRUE(switcher);
  switcher->SetDialogServiceID(kTestDialogService, kSelectableDialogGroupWidgetID, kSelectableDialogListWidgetID,
                               kSelectableDialogTitleWidgetID);
  // The providers register A, B, C (Summary, Fonts, Links); the list says Links, Summary, Fonts.
  ASSERT_EQ(switcher->GetPanelCount(), 3);
  EXPECT_EQ(switcher->GetNthPanel(0)->GetWidgetID(), kLinksPanelWID);
  EXPECT_EQ(switcher->GetNthPanel(1)->GetWidgetID(), kSummaryPanelWID);
  EXPECT_EQ(switcher->GetNthPanel(2)->GetWidgetID(), kFontsPanelWID);
  EXPECT_FALSE(switcher->SwitchDialogPanelByID(0x1234));
  ASSERT_TRUE(switcher->SwitchDialogPanelByID(kSummaryPanelWID));
  State().fFontNameRequired = true;

  std::vector<WidgetID> initializedAtOpen;
  bool fontsShown = false, refusedOnFonts = false;
  dialog.Run([&](DialogHarness& d) {
    initializedAtOpen = State().fPanelsInitialized;
    EXPECT_EQ(d.Items(kSelectableDialogListWidgetID), (std::vector<std::string>{"Links", "Summary", "Fonts"}));
    EXPECT_EQ(d.SelectedIndex(kSelectableDialogListWidgetID), 1);
    EXPECT_EQ(d.Text(kSelectableDialogTitleWidgetID), "Summary");
    EXPECT_TRUE(d.Visible(kHiddenDataWID));

    ASSERT_TRUE(ClickListRow(2)) << fDriver->GetLastFailure();
    fontsShown = switcher->GetCurrentPanelID() == kFontsPanelWID && d.Text(kSelectableDialogTitleWidgetID) == "Fonts" &&
                 !d.Visible(kHiddenDataWID) && d.Visible(kFontNameWID);
    std::filesystem::path png = std::filesystem::path(OutputFolder()) / "selectable-dialog.png";
    EXPECT_TRUE(d.SavePicture(png.string()));

    // Back on Summary, OK is refused by the Fonts panel, which comes back.
    ClickListRow(1);
    d.Click(kOKButtonWidgetID);
    refusedOnFonts = d.IsOpen() && switcher->GetCurrentPanelID() == kFontsPanelWID && d.Focused(kFontNameWID);
    d.Type("Minion Pro");
    d.Click(kOKButtonWidgetID);
  });

  EXPECT_EQ(initializedAtOpen, std::vector<WidgetID>{kSummaryPanelWID});
  EXPECT_TRUE(fontsShown);
  EXPECT_TRUE(refusedOnFonts);
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
  // Each panel once, when first shown; the panel never shown is never asked.
  EXPECT_EQ(State().fPanelsInitialized, (std::vector<WidgetID>{kSummaryPanelWID, kFontsPanelWID}));
  EXPECT_EQ(State().fPanelsApplied, (std::vector<WidgetID>{kSummaryPanelWID, kFontsPanelWID}));
  EXPECT_TRUE(dialog.Failures().empty());
}

}  // namespace
}  // namespace ui_dialogs_test
