// layoria render: what it writes for each choice of pages and output, and
// its exit statuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "layoria/layout/PagePicture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Gives the bare path; unlike Out below, it leaves the shell quotes to the caller.
std::string Sample(const std::string& name) { return (fs::path(PRELUMEN_SOURCE_DIR) / "samples" / name).string(); }

testsupport::ProgramOutput Render(const std::string& arguments) {
  return testsupport::RunProgram("'" PRELUMEN_LAYORIA_EXE "' render " + arguments);
}

class RenderCommandTest : public ::testing::Test {
protected:
  std::string Out(const std::string& name) const { return "'" + (fFolder / name).string() + "'"; }
  testsupport::TempFolder fFolder{"layoria-render"};
};

TEST_F(RenderCommandTest, ExitStatuses) {
  fFolder.Write("broken.lydoc", "{");
  const std::string clean = "'" + Sample("clean.lydoc") + "'";
  struct Case {
    std::string arguments;
    int status;
    const char* said;
  };
  // Status 0 is a full success, 1 a run that reports something it could not show, 2 a command line
  // that is refused, and 3 a file that cannot be read or written or a picture too large to make.
  // The nan row matters because NaN is false in every ordered comparison, so a check for "zero or
  // less" would let it pass.
  const Case cases[] = {
      {clean + " --png " + Out("a.png"), 0, "a.png: 612 x 792 pixels"},
      {"'" + Sample("all-rules/all-rules.lydoc") + "' --png " + Out("b.png"), 1, "frame 4: Links/gone.png: no such file"},
      {clean, 2, "--png OUT and --pdf OUT"},
      {clean + " --png " + Out("c.png") + " --pdf " + Out("c.pdf"), 2, "one of --png"},
      {clean + " --page 0 --png " + Out("c.png"), 2, "page number from 1"},
      {clean + " --page 2x --png " + Out("c.png"), 2, "not 2x"},
      {clean + " --page 5 --png " + Out("c.png"), 2, "no page 5 (the document has 4)"},
      {clean + " --page 2 --all --png " + Out("c.png"), 2, "not both"},
      {clean + " --dpi 0 --png " + Out("c.png"), 2, "--dpi"},
      {clean + " --dpi nan --png " + Out("c.png"), 2, "--dpi"},
      {clean + " --dpi", 2, "--dpi"},
      {clean + " --frobnicate --png " + Out("c.png"), 2, "--frobnicate"},
      {Out("nothing.lydoc") + " --png " + Out("c.png"), 3, "nothing.lydoc"},
      {Out("broken.lydoc") + " --png " + Out("c.png"), 3, "broken.lydoc"},
      {clean + " --dpi 4800 --png " + Out("c.png"), 3, "too large"},
      {clean + " --png " + Out("no/folder/c.png"), 3, "c.png"},
      {clean + " --pdf " + Out("no/folder/c.pdf"), 3, "c.pdf"},
  };
  for (const Case& c : cases) {
    const testsupport::ProgramOutput out = Render(c.arguments);
    EXPECT_EQ(out.fStatus, c.status) << c.arguments << "\n" << out.fText;
    EXPECT_NE(out.fText.find(c.said), std::string::npos) << c.arguments << "\n" << out.fText;
  }
  // Many of the failing rows name c.png, so this one check shows that none of them left a picture
  // behind.
  EXPECT_FALSE(fs::exists(fFolder / "c.png"));
}

TEST_F(RenderCommandTest, PagesSpreadsAndResolution) {
  const std::string clean = "'" + Sample("clean.lydoc") + "'";
  ASSERT_EQ(Render(clean + " --all --dpi 36 --png " + Out("page.png")).fStatus, 0);
  // With --all the page number goes before the extension. Comparing the complete list also shows
  // that no plain page.png or other leftover is in the folder.
  EXPECT_EQ(fFolder.Names(), (std::vector<std::string>{"page-1.png", "page-2.png", "page-3.png", "page-4.png"}));
  std::string error;
  auto half = layoria::layout::PagePicture::ReadPNG(fFolder / "page-2.png", &error);
  ASSERT_TRUE(half) << error;
  // 36 dpi is half a pixel a point, so 612 x 792 becomes 306 x 396.
  EXPECT_EQ(half->Width(), 306);
  EXPECT_EQ(half->Height(), 396);

  // Facing pages: spread 2 is pages 2 and 3; the bleed is 9 points all round.
  testsupport::DocumentBuilder builder("facing");
  builder.Pages(3);
  builder.Document().spreads.pop_back();
  builder.Document().pages[2].spread = 1;
  builder.Document().settings.facingPages = true;
  builder.Document().settings.bleed = {9, 9, 9, 9};
  const fs::path facing = builder.Save(fFolder.Path());
  // With --spreads the number after --page picks a spread, not a page. No --dpi is given, and the
  // size below is one pixel a point.
  ASSERT_EQ(Render("'" + facing.string() + "' --spreads --page 2 --guides --png " + Out("spread.png")).fStatus, 0);
  auto spread = layoria::layout::PagePicture::ReadPNG(fFolder / "spread.png", &error);
  ASSERT_TRUE(spread) << error;
  // The bleed goes round the spread as a whole: 9 points on the left and 9 on the right make 18,
  // and nothing is added where the two pages meet.
  EXPECT_EQ(spread->Width(), 2 * 612 + 18);
  EXPECT_EQ(spread->Height(), 792 + 18);
}

}  // namespace
