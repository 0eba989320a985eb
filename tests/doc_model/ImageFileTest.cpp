// Image facts read from real PNG and JPEG files.
#include <gtest/gtest.h>

#include "layoria/doc/ImageFileReader.h"
#include "layoria/doc/ImageFileWriter.h"
#include "tests/support/TempFolder.h"

namespace doc_model_test {

using namespace layoria::doc;
using testsupport::TempFolder;
using Density = ImageSpec::JpegDensity;

namespace {

// One row of the table: spec is what the writer is asked to put in the file, expected is what the
// reader must report for it. png picks both the writer and the file's extension, and name ends up
// as the test's name, so names must stay distinct once their punctuation and spaces have become
// underscores.
struct ImageCase {
  const char* name;
  bool png;
  ImageSpec spec;
  ImageFacts expected;
};

// Positional shorthand that keeps a table row short. Empty ppi values ask for a file that states
// no resolution. Density concerns JPEG; a PNG row passes one just to reach the alpha and profile
// arguments behind it.
ImageSpec Spec(int w, int h, ImageColorSpace space, int bits, std::optional<double> ppiX, std::optional<double> ppiY,
               Density density = Density::Jfif, bool alpha = false, std::optional<std::string> icc = std::nullopt) {
  ImageSpec s;
  s.width = w, s.height = h, s.colorSpace = space, s.bitsPerComponent = bits, s.ppiX = ppiX, s.ppiY = ppiY;
  s.jpegDensity = density, s.alpha = alpha, s.iccProfileName = icc;
  return s;
}

// A profile name implies a profile, so giving icc is enough to set hasIccProfile. hasIcc is there
// for a profile that has no name to report.
ImageFacts Facts(int w, int h, double ppiX, double ppiY, ImageColorSpace space, int bits, bool alpha = false,
                 std::string icc = "", bool hasIcc = false) {
  return ImageFacts{w, h, ppiX, ppiY, space, bits, alpha, hasIcc || !icc.empty(), icc};
}

// Rows without a resolution expect 72 both ways. The JFIF row in centimetres expects a loss: 300 /
// 2.54 is 118.11, the field holds whole dots, and 118 * 2.54 comes back as 299.72. The EXIF row in
// centimetres expects 200 again, although 200 / 2.54 is 78.74, so a fraction has to survive there.
const ImageCase kImages[] = {
    {"png rgb 300 ppi", true, Spec(40, 30, ImageColorSpace::RGB, 8, 300, 300), Facts(40, 30, 300, 300, ImageColorSpace::RGB, 8)},
    {"png gray 16 bit without pHYs", true, Spec(5, 7, ImageColorSpace::Gray, 16, {}, {}),
     Facts(5, 7, 72, 72, ImageColorSpace::Gray, 16)},
    {"png bitmap 1200 ppi", true, Spec(33, 9, ImageColorSpace::Gray, 1, 1200, 1200),
     Facts(33, 9, 1200, 1200, ImageColorSpace::Gray, 1)},
    {"png indexed, unequal ppi", true, Spec(16, 16, ImageColorSpace::Indexed, 8, 150, 75),
     Facts(16, 16, 150, 75, ImageColorSpace::Indexed, 8)},
    {"png rgba with profile", true, Spec(4, 4, ImageColorSpace::RGB, 8, 72, 72, Density::Jfif, true, "Wide Gamut Test"),
     Facts(4, 4, 72, 72, ImageColorSpace::RGB, 8, true, "Wide Gamut Test")},
    {"jpeg rgb JFIF 300 dpi", false, Spec(64, 48, ImageColorSpace::RGB, 8, 300, 300),
     Facts(64, 48, 300, 300, ImageColorSpace::RGB, 8)},
    {"jpeg gray JFIF per cm", false, Spec(10, 10, ImageColorSpace::Gray, 8, 300, 300, Density::JfifCentimetres),
     Facts(10, 10, 118 * 2.54, 118 * 2.54, ImageColorSpace::Gray, 8)},
    {"jpeg cmyk EXIF with profile", false, Spec(20, 10, ImageColorSpace::CMYK, 8, 240, 120, Density::Exif, false, "Coated Test"),
     Facts(20, 10, 240, 120, ImageColorSpace::CMYK, 8, false, "Coated Test")},
    {"jpeg EXIF per cm", false, Spec(8, 8, ImageColorSpace::RGB, 8, 200, 200, Density::ExifCentimetres),
     Facts(8, 8, 200, 200, ImageColorSpace::RGB, 8)},
    {"jpeg without density", false, Spec(9, 3, ImageColorSpace::RGB, 8, {}, {}), Facts(9, 3, 72, 72, ImageColorSpace::RGB, 8)},
};

class ImageFactsFromFile : public ::testing::TestWithParam<ImageCase> {};

// Each row is written as a real file and read back, so writer and reader are tested as a pair. An
// error that both share would pass here, which is why a later test looks at the raw bytes.
TEST_P(ImageFactsFromFile, AreReadFromTheFile) {
  const ImageCase& c = GetParam();
  TempFolder folder;
  std::filesystem::path file = folder / (c.png ? "image.png" : "image.jpg");
  if (c.png) ImageFileWriter::WritePng(file, c.spec);
  else ImageFileWriter::WriteJpeg(file, c.spec);
  ImageReadResult r = ImageFileReader::Read(file);
  // Stops the test here, since the next line dereferences the facts and they are empty after a
  // failed read.
  ASSERT_TRUE(r.facts) << r.error;
  const ImageFacts& f = *r.facts;
  EXPECT_EQ(f.pixelWidth, c.expected.pixelWidth);
  EXPECT_EQ(f.pixelHeight, c.expected.pixelHeight);
  // The formats store rounded numbers, so the resolution is compared with a tolerance. At 300 ppi
  // a PNG holds 11811 pixels per metre, which is 299.9994 ppi. The 0.01 is still tight enough to
  // tell 299.72 from 300 in the centimetre row.
  EXPECT_NEAR(f.ppiX, c.expected.ppiX, 0.01);
  EXPECT_NEAR(f.ppiY, c.expected.ppiY, 0.01);
  EXPECT_EQ(f.colorSpace, c.expected.colorSpace);
  EXPECT_EQ(f.bitsPerComponent, c.expected.bitsPerComponent);
  EXPECT_EQ(f.hasAlpha, c.expected.hasAlpha);
  EXPECT_EQ(f.hasIccProfile, c.expected.hasIccProfile);
  EXPECT_EQ(f.iccProfileName, c.expected.iccProfileName);
  EXPECT_EQ(f.IsBitmap(), c.expected.IsBitmap());
}

INSTANTIATE_TEST_SUITE_P(Table, ImageFactsFromFile, ::testing::ValuesIn(kImages), [](const auto& info) {
  std::string name;
  // GoogleTest accepts letters, digits and underscores in a parameter name, so "png rgb 300 ppi"
  // becomes png_rgb_300_ppi. The cast matters because isalnum is undefined for a negative char.
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

// The resolution is where the formats put it, so the reader is not just the
// writer's mirror image.
TEST(ImageFiles, ResolutionBytesAreWhereTheFormatsSay) {
  TempFolder folder;
  ImageFileWriter::WritePng(folder / "a.png", Spec(2, 2, ImageColorSpace::RGB, 8, 300, 300));
  // 300 / 0.0254 rounds to 11811, which is 0x2E23 in big-endian order. The search string is given
  // its length, 13 (four for the chunk name, four for each axis, one for the unit), because it
  // would otherwise end at its first zero byte.
  std::string png = TempFolder::Read(folder / "a.png");
  // pHYs: 11811 pixels per metre both ways, unit 1 (metre).
  EXPECT_NE(png.find(std::string("pHYs\0\0\x2E\x23\0\0\x2E\x23\x01", 13)), std::string::npos);

  ImageFileWriter::WriteJpeg(folder / "a.jpg", Spec(2, 2, ImageColorSpace::RGB, 8, 300, 300));
  std::string jpeg = TempFolder::Read(folder / "a.jpg");
  // JFIF APP0: version 1.x, unit 1 (dots per inch), 300 by 300.
  std::size_t jfif = jpeg.find(std::string("JFIF\0", 5));
  // Without this stop a failed search would go on: npos + 7 wraps round to 6, and the next line
  // would compare unrelated bytes.
  ASSERT_NE(jfif, std::string::npos);
  // The offset 7 skips the five bytes of the identifier with its zero and the two of the version.
  // Then come the unit and two big-endian 16-bit values, 0x012C being 300.
  EXPECT_EQ(jpeg.substr(jfif + 7, 5), std::string("\x01\x01\x2C\x01\x2C", 5));
}

TEST(ImageFiles, TheContentsDecideTheFormatNotTheName) {
  TempFolder folder;
  ImageFileWriter::WritePng(folder / "really-a-png.jpg", Spec(3, 2, ImageColorSpace::Gray, 8, 96, 96));
  ImageReadResult r = ImageFileReader::Read(folder / "really-a-png.jpg");
  ASSERT_TRUE(r.facts) << r.error;
  EXPECT_EQ(r.facts->pixelWidth, 3);
  // An exact comparison, unlike the table's. The nearest whole number of pixels per metre is 3780,
  // which is 96.012 ppi, so this holds only if the reader brings such a value back to the whole
  // number it came from.
  EXPECT_EQ(r.facts->ppiX, 96);
}

TEST(ImageFiles, UnreadableFilesGiveAReason) {
  TempFolder folder;
  ImageFileWriter::WritePng(folder / "whole.png", Spec(50, 50, ImageColorSpace::RGB, 8, 300, 300));
  ImageFileWriter::WriteJpeg(folder / "whole.jpg", Spec(50, 50, ImageColorSpace::RGB, 8, 300, 300));
  std::string png = TempFolder::Read(folder / "whole.png"), jpeg = TempFolder::Read(folder / "whole.jpg");
  std::string badCrc = png;
  // The signature takes 8 bytes, the chunk's length and type 4 each and its data 13, so the CRC
  // starts at byte 29. XOR with 0xFF is sure to change the byte, whatever it was.
  badCrc[29] = static_cast<char>(badCrc[29] ^ 0xFF);  // the IHDR chunk's CRC
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  };
  // The damaged files keep their first bytes, so they must still be recognised and the error must
  // name their format. The 20 bytes of cut.png end inside the IHDR data, just after the width.
  // Text and an empty file match neither format.
  const Case cases[] = {
      {"text.png", "just some text", "not a PNG or JPEG file"},
      {"empty.png", "", "not a PNG or JPEG file"},
      {"cut.png", png.substr(0, 20), "not a readable PNG file"},
      {"crc.png", badCrc, "not a readable PNG file"},
      {"cut.jpg", jpeg.substr(0, 30), "not a readable JPEG file"},
  };
  for (const Case& c : cases) {
    ImageReadResult r = ImageFileReader::Read(folder.Write(c.name, c.bytes));
    EXPECT_FALSE(r.facts) << c.name;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
  }
  ImageReadResult none = ImageFileReader::Read(folder / "none.png");
  EXPECT_FALSE(none.facts);
  EXPECT_NE(none.error.find("cannot open"), std::string::npos) << none.error;
}

// PNG has no CMYK colour type and JPEG has no palette, so those two requests must throw instead of
// being converted. The third shows that the writer does not create missing folders.
TEST(ImageFiles, WriterRefusesWhatTheFormatCannotHold) {
  TempFolder folder;
  EXPECT_THROW(ImageFileWriter::WritePng(folder / "a.png", Spec(2, 2, ImageColorSpace::CMYK, 8, {}, {})),
               std::runtime_error);
  EXPECT_THROW(ImageFileWriter::WriteJpeg(folder / "a.jpg", Spec(2, 2, ImageColorSpace::Indexed, 8, {}, {})),
               std::runtime_error);
  EXPECT_THROW(ImageFileWriter::WritePng(folder / "no/folder/a.png", Spec(2, 2, ImageColorSpace::RGB, 8, {}, {})),
               std::runtime_error);
}

}  // namespace

}  // namespace doc_model_test
