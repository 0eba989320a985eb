// PDF files of chosen pages: how many pages, how large, and how the
// pictures in them are kept (read back with poppler's tools).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/layout/PagePicture.h"
#include "layoria/layout/PdfPageWriter.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace doc = layoria::doc;
using layoria::layout::ImageCompression;
using layoria::layout::PdfOptions;
using layoria::layout::PdfPageWriter;
using layoria::layout::RenderIssue;

bool HavePoppler() {
  // The commands are joined with &&, so the status is 0 when all four tools are found; one missing
  // tool is enough to skip the tests.
  return testsupport::RunProgram("command -v pdfinfo && command -v pdfimages && command -v pdftoppm && command -v pdffonts").fStatus == 0;
}

std::string Info(const std::filesystem::path& pdf) {
  return testsupport::RunProgram("pdfinfo '" + pdf.string() + "'").fText;
}

// Picks the number out of pdfinfo's "Pages:" line. When that line is absent, as for a file pdfinfo
// cannot read, the answer is -1, which fails a comparison with a real count instead of throwing.
int PageCount(const std::filesystem::path& pdf) {
  std::smatch m;
  const std::string info = Info(pdf);
  return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// pdfimages -list: one line per picture after two header lines.
struct PdfImage {
  int width = 0;
  int height = 0;
  std::string encoding;  // "image" (Flate) or "jpeg"
};

std::vector<PdfImage> Images(const std::filesystem::path& pdf) {
  std::vector<PdfImage> images;
  const std::string text = testsupport::RunProgram("pdfimages -list '" + pdf.string() + "'").fText;
  // Skips the page, number and type columns, captures width and height, skips colour, components
  // and bits, then captures the encoding. The row "1 0 image 300 150 rgb 3 8 jpeg" gives 300, 150
  // and "jpeg". The header lines do not start with digits, so they drop out.
  const std::regex line(R"(^\s*\d+\s+\d+\s+\w+\s+(\d+)\s+(\d+)\s+\w+\s+\d+\s+\d+\s+(\w+))");
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) {
    std::smatch m;
    if (std::regex_search(row, m, line)) images.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3]});
  }
  return images;
}

class PdfPageWriterTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A skip in SetUp keeps gtest from running the test's body, so the tests need no check of
    // their own.
    if (!HavePoppler()) GTEST_SKIP() << "pdfinfo and pdfimages (poppler-utils) are not installed";
  }
  // A sample's first page written as PDF, then drawn back by poppler at
  // 72 ppi; null (the failure recorded) when either fails.
  std::unique_ptr<layoria::layout::PagePicture> WrittenAndDrawnBack(const doc::Document& document,
                                                                    const std::string& name) {
    const auto pdf = fFolder / (name + ".pdf");
    std::string error;
    if (!PdfPageWriter::Write(document, {0}, pdf, {}, &error)) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    // With -singlefile pdftoppm adds no page number to the name, so the picture is exactly the
    // name plus ".png" that is read next. The tool's status is not checked: a failure shows as an
    // unreadable picture, and its output goes into the message.
    const auto drawn = testsupport::RunProgram("pdftoppm -r 72 -png -singlefile '" + pdf.string() + "' '" +
                                               (fFolder / name).string() + "'");
    auto picture = layoria::layout::PagePicture::ReadPNG(fFolder / (name + ".png"), &error);
    if (!picture) ADD_FAILURE() << drawn.fText << error;
    return picture;
  }
  static doc::Document Sample(const std::string& name) {
    return doc::DocumentFile::Load(std::filesystem::path(PRELUMEN_SOURCE_DIR) / "samples" / name);
  }

  // gtest makes a new fixture for each test, so each has its own folder and can reuse names like
  // out.pdf.
  testsupport::TempFolder fFolder;
};

TEST_F(PdfPageWriterTest, WritesTheChosenPagesInOrderAtTheirSizes) {
  testsupport::DocumentBuilder builder("three");
  builder.Pages(2).AddPage(testsupport::kA4);
  builder.Shape(1).LastFrame().fill = doc::Fill{"Black"};
  const auto pdf = fFolder / "out.pdf";
  std::string error;
  // The indexes are out of document order on purpose: the third page has to come first in the
  // file.
  ASSERT_TRUE(PdfPageWriter::Write(builder.Build(), {2, 0}, pdf, {}, &error)) << error;
  EXPECT_EQ(PageCount(pdf), 2);
  // The first page written is the A4 one.
  EXPECT_NE(Info(pdf).find("595.276 x 841.89 pts"), std::string::npos) << Info(pdf);

  PdfOptions guides;
  guides.guides = true;
  builder.Document().settings.slug = {36, 36, 36, 36};
  ASSERT_TRUE(PdfPageWriter::Write(builder.Build(), {0}, pdf, guides, &error)) << error;
  // The 36-point slug is added on both sides: 612 + 72 = 684 and 792 + 72 = 864.
  EXPECT_NE(Info(pdf).find("684 x 864 pts"), std::string::npos) << Info(pdf);
}

TEST_F(PdfPageWriterTest, RefusesPagesThatDoNotExistAndLeavesTheFileAlone) {
  testsupport::DocumentBuilder builder("one");
  // The file holds known text, so a writer that opened or emptied it before checking the pages
  // would be caught.
  const auto pdf = fFolder.Write("kept.pdf", "old");
  std::string error;
  struct Case {
    std::vector<int> indexes;
    bool spreads;
    const char* message;
  };
  // Indexes count from 0 and messages from 1, so -1 is "page 0" and spread index 3 is "spread 4".
  // In the first case a good page comes before the bad one, and the whole request is still
  // refused.
  const Case cases[] = {{{0, 1}, false, "no page 2"}, {{-1}, false, "no page 0"}, {{}, false, "no pages"},
                        {{3}, true, "no spread 4"}};
  for (const Case& c : cases) {
    PdfOptions options;
    options.spreads = c.spreads;
    EXPECT_FALSE(PdfPageWriter::Write(builder.Build(), c.indexes, pdf, options, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(testsupport::TempFolder::Read(pdf), "old");
  }
  EXPECT_FALSE(PdfPageWriter::Write(builder.Build(), {0}, fFolder / "no-folder" / "x.pdf", {}, &error));
}

TEST_F(PdfPageWriterTest, PicturesKeepTheirResolutionOrAreResampledAndCompressed) {
  doc::ImageSpec spec;
  spec.width = 300;
  spec.height = 150;
  // 300 pixels at 300 ppi are one inch, or 72 points, and 150 pixels are 36 points. The 72 x 36
  // frames below therefore hold the whole picture at its natural size.
  spec.ppiX = spec.ppiY = 300;  // one inch by half an inch
  doc::ImageFileWriter::WritePng(fFolder / "ramp.png", spec);
  doc::ImageFileWriter::WriteJpeg(fFolder / "ramp.jpg", spec);
  testsupport::DocumentBuilder builder("pictures");
  builder.Document().file = fFolder / "pictures.lydoc";
  builder.Graphic(1, "ramp.png").Bounds({0, 0, 72, 36});
  builder.Graphic(2, "ramp.jpg").Bounds({100, 0, 172, 36});
  builder.Graphic(3, "gone.png").Bounds({200, 0, 272, 36});
  const auto pdf = fFolder / "out.pdf";

  struct Case {
    const char* name;
    double resolution;
    ImageCompression compression;
    PdfImage png, jpeg;
  };
  // A limit of 150 halves a 300 ppi picture, 300 x 150 to 150 x 75; a limit of 0 means none. The
  // compression setting applies to resampled pictures: the JPEG becomes "image" when it is
  // resampled losslessly, while a PNG below the limit stays "image" even when JPEG is asked for.
  const Case cases[] = {
      {"as placed", 0, ImageCompression::Lossless, {300, 150, "image"}, {300, 150, "jpeg"}},
      {"above the limit", 150, ImageCompression::Lossless, {150, 75, "image"}, {150, 75, "image"}},
      {"resampled as JPEG", 150, ImageCompression::Jpeg, {150, 75, "jpeg"}, {150, 75, "jpeg"}},
      {"below the limit is left alone", 600, ImageCompression::Jpeg, {300, 150, "image"}, {300, 150, "jpeg"}},
  };
  for (const Case& c : cases) {
    PdfOptions options;
    options.imageResolution = c.resolution;
    options.compression = c.compression;
    std::string error;
    std::vector<RenderIssue> issues;
    ASSERT_TRUE(PdfPageWriter::Write(builder.Build(), {0}, pdf, options, &error, &issues)) << error;
    // A missing picture does not make the writing fail; it is reported through the issues list.
    ASSERT_EQ(issues.size(), 1u) << c.name << ": the missing picture";
    EXPECT_EQ(issues[0].frameId, 3u);
    const std::vector<PdfImage> images = Images(pdf);
    // The frame of the missing picture adds no image to the PDF, so the two rows are frames 1 and
    // 2, in drawing order.
    ASSERT_EQ(images.size(), 2u) << c.name;
    EXPECT_EQ(images[0].width, c.png.width) << c.name;
    EXPECT_EQ(images[0].height, c.png.height) << c.name;
    EXPECT_EQ(images[0].encoding, c.png.encoding) << c.name;
    EXPECT_EQ(images[1].width, c.jpeg.width) << c.name;
    EXPECT_EQ(images[1].encoding, c.jpeg.encoding) << c.name;
  }
}

// The PDF shows what the pictures show: the sample with every kind of item
// (placed pictures, crossed frames, colours, tints, opacity; text in three
// fonts), drawn back by poppler. Text and pictures are smoothed and sampled
// differently: they must be there in both; everything else must match.
TEST_F(PdfPageWriterTest, ThePdfLooksLikeThePicture) {
  const doc::Document document = Sample("all-rules/all-rules.lydoc");
  auto poppler = WrittenAndDrawnBack(document, "poppler");
  ASSERT_TRUE(poppler);
  std::string error;
  layoria::layout::PageRenderer renderer(document);
  layoria::layout::RenderOptions options;
  // The comparison picture has to leave out what is for the screen alone, because the PDF is
  // compared with it pixel by pixel.
  options.printableOnly = true;
  auto picture = layoria::layout::PagePicture::OfPage(renderer, 0, options, &error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->Width(), poppler->Width());
  ASSERT_EQ(picture->Height(), poppler->Height());
  auto dark = [](uint32_t p) { return ((p >> 16) & 0xFF) < 128; };
  int differing = 0, textInk = 0, popplerTextInk = 0, pictureInk = 0, popplerPictureInk = 0;
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x) {
      const uint32_t a = picture->GetPixel(x, y), b = poppler->GetPixel(x, y);
      // The PDF was drawn at 72 ppi, so a pixel row is a point. The limits of 310 and 510 fall in
      // the gaps below the text and the pictures, so smoothed edges stay in their own band.
      if (y < 310) {  // the text frame, 36..300 points
        textInk += dark(a);
        popplerTextInk += dark(b);
        continue;
      }
      if (y < 510) {  // the two pictures, 320..500 points
        pictureInk += (a & 0xFFFFFF) != 0xFFFFFF;
        popplerPictureInk += (b & 0xFFFFFF) != 0xFFFFFF;
        continue;
      }
      for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 60) {
          // Leaving the channel loop after the first large difference counts a pixel once, however
          // many of its channels differ.
          ++differing;
          break;
        }
    }
  EXPECT_LE(differing, 40);
  EXPECT_GT(textInk, 1000);
  EXPECT_NEAR(popplerTextInk, textInk, textInk / 3);
  // 48 x 36 + 48 x 48 = 4032 points of picture, less 100 for pale or smoothed pixels that may read
  // as white.
  EXPECT_GT(pictureInk, 48 * 36 + 48 * 48 - 100);  // 48 x 36 and 48 x 48 points of picture
  EXPECT_NEAR(popplerPictureInk, pictureInk, 150);
}

// Fonts travel in the file, except one whose licence forbids embedding:
// its text goes in as outlines (the sample's "Padlock Sans").
TEST_F(PdfPageWriterTest, FontsAreEmbeddedWhereTheirLicenceAllows) {
  auto page = WrittenAndDrawnBack(Sample("package/package.lydoc"), "fonts");
  ASSERT_TRUE(page);
  const std::string fonts = testsupport::RunProgram("pdffonts '" + (fFolder / "fonts.pdf").string() + "'").fText;
  // An embedded subset carries a tag of six letters and a plus sign before its name, so looking
  // for the plus tells an embedded subset from a font that is merely named.
  EXPECT_NE(fonts.find("+DejaVuSans"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("+OpenFace"), std::string::npos) << "the document-installed font\n" << fonts;
  EXPECT_EQ(fonts.find("Padlock"), std::string::npos) << fonts;
  // Its text is there all the same.
  int ink = 0;  // the third text frame, 168..208 points down
  for (int y = 168; y < 208; ++y)
    for (int x = 72; x < 540; ++x) ink += (page->GetPixel(x, y) & 0xFF) < 128;
  // The font is not listed in the PDF, so the ink counted in its frame shows that the text went in
  // by another way.
  EXPECT_GT(ink, 200);
}

}  // namespace
