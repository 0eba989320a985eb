// The dialog harness: a dialog made from its view, opened and waited for
// while the test's steps run, its widgets read and driven by ID, failures
// told with the driver's reason, a picture of the dialog's own window, and
// a dialog nobody closes is cancelled and recorded.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "host/ui/IEvent.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/WindowUtils.h"
#include "tests/support/DialogHarness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestViews.h"
#include "tests/support/ViewsTest.h"

namespace testsupport_test {

namespace {

namespace fs = std::filesystem;
using testsupport::DialogHarness;

// The IDs are part of what the tests expect as text: 0x7C00 and 400 come back in the failure
// messages matched further down, so a new number here needs those strings changed too.
constexpr PluginID kPlugin = 0x7C00;
constexpr RsrcID kDialogView = 400;
constexpr RsrcID kSmallView = 401;
constexpr WidgetID kNameWID = 11;
constexpr WidgetID kEmbedWID = 12;
constexpr WidgetID kProfileWID = 13;
constexpr WidgetID kNotNowWID = 14;

class DialogHarnessTest : public testsupport::ViewsTest {
protected:
  DialogHarnessTest() : ViewsTest("testsupport", kPlugin) {}
};

TEST_F(DialogHarnessTest, ReadsWhatEachWidgetShowsWhileTheDialogWaits) {
  // Making the harness makes the dialog but does not open it; Run does that, which is why IsOpen
  // is false until the steps begin.
  DialogHarness dialog(kPlugin, kDialogView);
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog.IsOpen());
  // The counter shows that Run calls the steps exactly once, and that they ran at all: without it
  // a Run that skipped them would pass over every check inside.
  int steps = 0;
  dialog.Run([&](DialogHarness& d) {
    ++steps;
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.Text(kNameWID), "Untitled");
    EXPECT_TRUE(d.Focused(kNameWID)) << "the first edit box has the focus";
    EXPECT_FALSE(d.Focused(kEmbedWID));
    EXPECT_EQ(d.State(kEmbedWID), ITriStateControlData::kSelected);
    EXPECT_EQ(d.State(kNameWID), -1) << "not a tri-state widget";
    EXPECT_EQ(d.Items(kProfileWID), (std::vector<std::string>{"Basic", "Print", "Web"}));
    // The index counts from zero, so 1 in Basic, Print, Web is Print, the same entry the text read
    // gives next.
    EXPECT_EQ(d.SelectedIndex(kProfileWID), 1);
    EXPECT_EQ(d.Text(kProfileWID), "Print");
    EXPECT_TRUE(d.Enabled(kNameWID));
    EXPECT_FALSE(d.Enabled(kNotNowWID));
    EXPECT_TRUE(d.Visible(kNotNowWID));
    // Read answers for an unknown ID through fFound and records nothing, so the list of failures
    // is still empty at the end of the test.
    EXPECT_FALSE(d.Read(4242).fFound);
    // This click ends the wait. Steps that return with the dialog open have it cancelled for them,
    // and the checks on OK below would fail.
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
  EXPECT_TRUE(dialog.OKFlag());
  EXPECT_TRUE(dialog.Failures().empty());
}

TEST_F(DialogHarnessTest, DrivesTheDialogAndFailsWithTheDriversReason) {
  DialogHarness dialog(kPlugin, kDialogView);
  dialog.Run([](DialogHarness& d) {
    // Control-A goes first so that the typing takes the place of "Untitled" and the field reads
    // "Catalogue" alone.
    EXPECT_TRUE(d.Key(kVirtualCharKey, kControlModifier, U'a'));
    EXPECT_TRUE(d.Type("Catalogue"));
    EXPECT_EQ(d.Text(kNameWID), "Catalogue");
    // The box starts selected, as the test above reads it, so one click turns it off.
    EXPECT_TRUE(d.Click(kEmbedWID));
    EXPECT_EQ(d.State(kEmbedWID), ITriStateControlData::kUnselected);
    EXPECT_TRUE(d.Pick(kProfileWID, "Web"));
    EXPECT_EQ(d.Text(kProfileWID), "Web");
    // The driving calls return their result and do not fail the test themselves; a test can
    // therefore expect a refusal and read its reason.
    const ::testing::AssertionResult missing = d.Click(4242);
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no widget 4242"), std::string::npos) << missing.message();
    EXPECT_FALSE(d.Pick(kProfileWID, "Digital"));
    // Escape must end as a cancel, which the harness tells apart from the close box it uses for a
    // dialog left open.
    EXPECT_TRUE(d.Key(kVirtualEscapeKey));
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCancel);
  EXPECT_FALSE(dialog.OKFlag());
}

// The width and height a PNG file states.
std::pair<uint32_t, uint32_t> PictureSize(const fs::path& png) {
  const std::string bytes = testsupport::TempFolder::Read(png);
  // The size ends at byte 23, so a shorter file cannot state one. A file that is not there reads
  // as an empty string and also gives 0 by 0, which then fails the comparison with the window.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    uint32_t value = 0;
    // PNG numbers have their high byte first: 00 00 02 58 builds up to 0x258, which is 600. The
    // cast to unsigned char keeps a byte of 0x80 or more from turning negative and filling the
    // upper bits.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  // The eight bytes of signature and the length and type of the first chunk, four bytes each, come
  // before the width at 16 and the height at 20.
  return {word(16), word(20)};
}

TEST_F(DialogHarnessTest, PicturesTheDialogsOwnWindow) {
  DialogHarness dialog(kPlugin, kDialogView);
  const fs::path png = fs::path(testsupport::OutputFolder("testsupport")) / "harness-dialog.png";
  // A picture left by an earlier run would satisfy the size check even if nothing were saved this
  // time.
  fs::remove(png);
  dialog.Run([&](DialogHarness& d) {
    // Another window in front: the picture is still of the dialog.
    InterfacePtr<IWindow> front = testsupport::OpenView(kPlugin, kSmallView, "In front");
    // A failed ASSERT returns from the lambda alone: the steps end there, and the checks after Run
    // still take place.
    ASSERT_TRUE(front);
    EXPECT_TRUE(d.SavePicture(png.string()));
    if (front) front->Close();
    // The folders in this path do not exist, so the save has to be refused, and with a reason.
    const ::testing::AssertionResult refused = d.SavePicture((fFolder / "no/such/folder/x.png").string());
    EXPECT_FALSE(refused);
    EXPECT_NE(std::string(refused.message()), "");
    d.Click(kCancelButtonWidgetID);
  });
  // The window is asked for after Run has closed the dialog, so this also needs the harness to
  // keep the dialog, and the dialog its window, until the test ends.
  IWindow* window = dialog.Dialog()->GetWindow();
  ASSERT_TRUE(window);
  const ZmRect content = window->GetContentBounds();
  const auto [width, height] = PictureSize(png);
  // The picture takes in the frame: a border on either side, and for the height the title bar as
  // well. Content of 300 by 200 with a border of 1 and a title bar of 20 makes 302 by 222.
  EXPECT_EQ(width, static_cast<uint32_t>(content.Width() + 2 * window->GetBorderWidth()));
  EXPECT_EQ(height, static_cast<uint32_t>(content.Height() + 2 * window->GetBorderWidth() + window->GetTitleBarHeight()));
}

TEST_F(DialogHarnessTest, ADialogTheStepsLeaveOpenIsCancelledAndRecorded) {
  for (bool withSteps : {false, true}) {
    SCOPED_TRACE(withSteps ? "steps that leave it open" : "no steps");
    DialogHarness dialog(kPlugin, kDialogView);
    // Each pass starts from cleared records, so nothing from the first pass is left for the
    // second.
    dialog.Dialogs()->ClearRecords();
    // Clicking the check box closes nothing, so these steps end with the dialog still open. A null
    // function is allowed and counts as no steps.
    if (withSteps) dialog.Run([](DialogHarness& d) { d.Click(kEmbedWID); });
    else dialog.Run(nullptr);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByCloseBox);
    ASSERT_EQ(dialog.Failures().size(), 1u);
    EXPECT_NE(dialog.Failures()[0].find("dialog 400"), std::string::npos) << dialog.Failures()[0];
  }
}

TEST_F(DialogHarnessTest, AModelessDialogLeftOpenIsClosedWithTheHarness) {
  {
    DialogHarness dialog(kPlugin, kDialogView, IDialog::kModeless);
    // Open returns with the dialog showing, where Run would wait for it to close. No step closes
    // it here; leaving the scope does.
    dialog.Open();
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(WindowUtils::CountOpenWindows(), 1);
  }
  EXPECT_EQ(WindowUtils::CountOpenWindows(), 0);
}

TEST_F(DialogHarnessTest, AViewThatIsNotThereMakesNoDialogAndSaysWhich) {
  // The constructor itself reports the missing view as a gtest failure, so it has to run inside
  // the macro that expects one. The pointer keeps the harness for the checks that follow.
  std::unique_ptr<DialogHarness> missing;
  EXPECT_NONFATAL_FAILURE(missing = std::make_unique<DialogHarness>(kPlugin, 999),
                          "no dialog of view 999 of plug-in 0x7C00");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(*missing);
  EXPECT_TRUE(DebugAssertions::WasRaisedMatching("CreateNewDialog: %s999%s")) << "the dialog manager names the view too";
  bool ran = false;
  // Without a dialog Run returns and never calls the steps, and the other calls answer with their
  // resting values where they might have reached through a null dialog.
  missing->Run([&](DialogHarness&) { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_FALSE(missing->IsOpen());
  EXPECT_EQ(missing->Dismissal(), IDialog::kStillOpen);
  EXPECT_FALSE(missing->OKFlag());
  EXPECT_FALSE(missing->SavePicture((fFolder / "x.png").string()));
  // The missing view was told to gtest during construction and is not counted again among the
  // harness's failures.
  EXPECT_TRUE(missing->Failures().empty());
}

}  // namespace

}  // namespace testsupport_test
