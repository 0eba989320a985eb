// layoria panel --go --window-png: the panel's double-click takes the
// document window to the problem, and the picture shows both windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "layoria/layout/PagePicture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The quotes keep a path with spaces together as one argument when the command line is split.
std::string Sample(const std::string& name) {
  return "'" + (fs::path(PRELUMEN_SOURCE_DIR) / "samples" / name).string() + "'";
}

TEST(PanelWindowPictureTest, GoingToAProblemIsShownBesideThePanel) {
  testsupport::TempFolder folder("layoria-panel-go");
  // The session lives in the temporary folder, so the run neither reads nor changes another
  // session's state.
  const std::string layoria = "'" PRELUMEN_LAYORIA_EXE "' --session '" + (folder / "state").string() + "' panel ";
  const fs::path png = folder / "windows.png";
  // Row 18 with every rule on: the low-resolution picture, frame 2 of page 1.
  const testsupport::ProgramOutput out =
      testsupport::RunProgram(layoria + Sample("all-rules/all-rules.lydoc") + " --profile " +
                              Sample("all-rules.lyprofile") + " --expand all --select 18 --go --window-png '" +
                              png.string() + "'");
  ASSERT_EQ(out.fStatus, 0) << out.fText;
  // The printed text is checked for both ends of the jump: the row selected in the panel, and the
  // page and frame the document window went to.
  EXPECT_NE(out.fText.find("Selected: Low resolution  [1]"), std::string::npos) << out.fText;
  EXPECT_NE(out.fText.find("Layout: page 1, frame 2\n"), std::string::npos) << out.fText;
  std::string error;
  auto picture = layoria::layout::PagePicture::ReadPNG(png, &error);
  ASSERT_TRUE(picture) << error;
  // A lower bound rather than an exact width: a picture of 940 pixels or less fails.
  EXPECT_GT(picture->Width(), 640 + 300) << "the document window and the panel beside it";

  // Nothing is selected here, so --go has no row to go to and the command line is refused with
  // status 2.
  const testsupport::ProgramOutput usage = testsupport::RunProgram(layoria + Sample("clean.lydoc") + " --go");
  EXPECT_EQ(usage.fStatus, 2);
  EXPECT_NE(usage.fText.find("--go goes to the selected row"), std::string::npos) << usage.fText;
}

}  // namespace
