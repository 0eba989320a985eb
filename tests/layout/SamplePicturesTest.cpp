// Every page of every sample, drawn as `layoria render` draws it, compared
// with the picture kept in tests/layout/pictures/ (a few pixels of
// antialiasing may differ). The pictures drawn now are left in
// build/test-output/layout for people to look at; LAYORIA_UPDATE_PICTURES=1
// writes them over the kept ones after a change meant to alter them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "layoria/doc/DocumentFile.h"
#include "layoria/layout/PagePicture.h"
#include "layoria/layout/PageRenderer.h"
#include "tests/support/TestViews.h"

namespace {

namespace fs = std::filesystem;
using layoria::layout::PagePicture;
using layoria::layout::PageRenderer;
using layoria::layout::RenderOptions;

constexpr int kChannelTolerance = 40;  // a channel off by more than this differs
constexpr std::size_t kPixelTolerance = 20;

class SamplePicturesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SamplePicturesTest, PagesLookAsKept) {
  const fs::path source(PRELUMEN_SOURCE_DIR);
  const fs::path file = source / "samples" / GetParam();
  const layoria::doc::Document document = layoria::doc::DocumentFile::Load(file);
  PageRenderer renderer(document);
  RenderOptions options;
  options.scale = 0.5;  // 36 pixels per inch
  options.printableOnly = true;
  options.guides = true;
  const fs::path kept = source / "tests/layout/pictures";
  const fs::path drawn = testsupport::OutputFolder("layout");
  fs::create_directories(drawn);
  const bool update = std::getenv("LAYORIA_UPDATE_PICTURES") != nullptr;
  for (int page = 0; page < renderer.PageCount(); ++page) {
    const std::string name = file.stem().string() + "-" + std::to_string(page + 1) + ".png";
    std::string error;
    auto picture = PagePicture::OfPage(renderer, page, options, &error);
    ASSERT_TRUE(picture) << name << ": " << error;
    ASSERT_TRUE(picture->WritePNG(drawn / name, &error)) << error;
    if (update) {
      ASSERT_TRUE(picture->WritePNG(kept / name, &error)) << error;
    }
    auto expected = PagePicture::ReadPNG(kept / name, &error);
    ASSERT_TRUE(expected) << error << " (LAYORIA_UPDATE_PICTURES=1 makes it)";
    EXPECT_LE(PagePicture::CountDifferences(*picture, *expected, kChannelTolerance), kPixelTolerance)
        << name << ": compare " << (drawn / name) << " with " << (kept / name);
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, SamplePicturesTest,
                         ::testing::Values("clean.lydoc", "all-rules/all-rules.lydoc", "package/package.lydoc",
                                           "book/chapter-1.lydoc", "book/chapter-2.lydoc"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = fs::path(info.param).stem().string();
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
