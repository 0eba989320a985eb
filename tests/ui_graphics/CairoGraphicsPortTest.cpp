// The raster back end: pixels land where the drawing says, and the picture
// is written as a PNG file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

#include "host/ui/DrawStringUtils.h"
#include "layoria/ui/graphics/IconRegistry.h"
#include "tests/ui_graphics/GraphicsTestSupport.h"
#include "tests/support/TempFolder.h"

namespace ui_graphics_test {

namespace {

constexpr PluginID kPlugin = 0x9C01;
constexpr uint32 kWhite = 0xFFFFFFFF;

class CairoGraphicsPortTest : public ::testing::Test {
protected:
  void TearDown() override { layoria::IconRegistry::Get().RemovePlugin(kPlugin); }
  static void White(layoria::CairoGraphicsPort& port) {
    port.setrgbcolor(1, 1, 1);
    port.rectfill(0, 0, port.GetPixelWidth(), port.GetPixelHeight());
  }
  // The box of pixels that differ from white, as (left, top, right, bottom)
  // with right and bottom exclusive; empty when there are none.
  static ZmPixelRect InkBox(const layoria::CairoGraphicsPort& port, const ZmPixelRect& area) {
    ZmPixelRect box{area.fRight, area.fBottom, area.fLeft, area.fTop};
    for (int32 y = area.fTop; y < area.fBottom; ++y)
      for (int32 x = area.fLeft; x < area.fRight; ++x)
        if (port.GetPixel(x, y) != kWhite) {
          box.fLeft = std::min(box.fLeft, x);
          box.fTop = std::min(box.fTop, y);
          box.fRight = std::max(box.fRight, x + 1);
          box.fBottom = std::max(box.fBottom, y + 1);
        }
    return box;
  }

  AssertionScope fAssertions;
  testsupport::TempFolder fFolder{"ui_graphics"};
};

TEST_F(CairoGraphicsPortTest, WritesAPNGWithTheFilledRectangle) {
  layoria::CairoGraphicsPort port(120, 80);
  White(port);
  port.setrgbcolor(1, 0, 0);
  port.rectfill(10, 10, 30, 20);

  EXPECT_EQ(port.GetPixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ(port.GetPixel(39, 29), 0xFFFF0000u);
  EXPECT_EQ(port.GetPixel(40, 29), kWhite);
  EXPECT_EQ(port.GetPixel(9, 10), kWhite);

  const std::filesystem::path file = fFolder / "picture.png";
  std::string error;
  ASSERT_TRUE(port.WritePNG(file.string(), &error)) << error;
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  auto be32 = [&](size_t at) {
    return (uint32(uchar(bytes[at])) << 24) | (uint32(uchar(bytes[at + 1])) << 16) |
           (uint32(uchar(bytes[at + 2])) << 8) | uint32(uchar(bytes[at + 3]));
  };
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(be32(16), 120u);
  EXPECT_EQ(be32(20), 80u);

  // Read back, the picture has the rectangle where it was drawn.
  ASSERT_TRUE(layoria::IconRegistry::Get().AddIcon(kPlugin, 1, bytes, &error)) << error;
  layoria::CairoGraphicsPort copy(120, 80);
  copy.drawicon(kPlugin, 1, 0, 0, false);
  std::set<uint32> colours;
  for (int32 y = 0; y < 80; ++y)
    for (int32 x = 0; x < 120; ++x) colours.insert(copy.GetPixel(x, y));
  EXPECT_EQ(colours, (std::set<uint32>{kWhite, 0xFFFF0000u}));
  EXPECT_EQ(copy.GetPixel(25, 20), 0xFFFF0000u);
}

TEST_F(CairoGraphicsPortTest, WritingIntoAMissingFolderFailsAndNamesTheFile) {
  layoria::CairoGraphicsPort port(4, 4);
  const std::string file = (fFolder / "no such folder" / "picture.png").string();
  std::string error;
  EXPECT_FALSE(port.WritePNG(file, &error));
  EXPECT_NE(error.find("picture.png"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(CairoGraphicsPortTest, ClipTransformOpacityAndHairlines) {
  layoria::CairoGraphicsPort port(60, 60);
  White(port);
  port.gsave();
  port.translate(10, 10);
  port.rectclip(0, 0, 20, 20);
  port.setrgbcolor(0, 0, 1);
  port.rectfill(-10, -10, 100, 100);  // only the clip is painted
  port.grestore();
  EXPECT_EQ(port.GetPixel(10, 10), 0xFF0000FFu);
  EXPECT_EQ(port.GetPixel(29, 29), 0xFF0000FFu);
  EXPECT_EQ(port.GetPixel(30, 30), kWhite);
  EXPECT_EQ(port.GetPixel(9, 9), kWhite);

  // Half-opaque black over white is mid grey.
  port.setopacity(0.5);
  port.setrgbcolor(0, 0, 0);
  port.rectfill(40, 0, 10, 10);
  port.setopacity(1);
  EXPECT_NEAR(Red(port.GetPixel(45, 5)), 128, 1);

  // Line width 0 is one pixel, centred on the half pixel.
  port.setlinewidth(0);
  port.newpath();
  port.moveto(0, 50.5);
  port.lineto(60, 50.5);
  port.stroke();
  EXPECT_EQ(port.GetPixel(20, 50), 0xFF000000u);
  EXPECT_EQ(port.GetPixel(20, 49), kWhite);
  EXPECT_EQ(port.GetPixel(20, 51), kWhite);
}

TEST_F(CairoGraphicsPortTest, DeviceScaleMakesMorePixels) {
  layoria::CairoGraphicsPort port(50, 40, 2.0);
  EXPECT_EQ(port.GetPixelWidth(), 100);
  EXPECT_EQ(port.GetPixelHeight(), 80);
  White(port);
  port.setrgbcolor(0, 0, 0);
  port.rectfill(10, 10, 10, 10);
  EXPECT_EQ(port.GetPixel(20, 20), 0xFF000000u);
  EXPECT_EQ(port.GetPixel(39, 39), 0xFF000000u);
  EXPECT_EQ(port.GetPixel(40, 40), kWhite);
}

// What is drawn is as wide as what was measured.
TEST_F(CairoGraphicsPortTest, TextInkMatchesTheMeasuredWidth) {
  struct Case {
    InterfaceFontID font;
    const char* text;
  };
  const Case cases[] = {{kDialogWindowFont, "Missing fonts"}, {kDialogWindowBoldFont, "Missing fonts"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    const InterfaceFontInfo font = InterfaceFonts::GetFont(c.font);
    layoria::CairoGraphicsPort port(200, 40);
    White(port);
    DrawStringUtils::DrawString(&port, c.text, 10, 25, font, RGBColor{0, 0, 0});
    const ZmPixelRect ink = InkBox(port, ZmPixelRect{0, 0, 200, 40});
    const double width = DrawStringUtils::GetStringWidth(c.text, font);
    // "M" starts about a pixel after the origin and "s" ends a little before
    // the advance.
    EXPECT_NEAR(ink.fLeft, 10, 2);
    EXPECT_NEAR(ink.fRight, 10 + width, 2);
    EXPECT_LE(ink.fBottom, 25 + DrawStringUtils::GetFontDescent(font) + 1);
    EXPECT_GT(ink.fBottom, 25 + 1);  // the descender of "g"
    EXPECT_GE(ink.fTop, 25 - DrawStringUtils::GetFontAscent(font) - 1);
    EXPECT_EQ(port.GetPixel(0, 0), kWhite);
  }
}

TEST_F(CairoGraphicsPortTest, IconsDrawPlainDimmedAndMissing) {
  ASSERT_TRUE(layoria::IconRegistry::Get().AddIcon(kPlugin, 6100, SolidPNG(8, 8, 0, 0, 1), nullptr));
  layoria::CairoGraphicsPort port(80, 30);
  White(port);
  port.drawicon(kPlugin, 6100, 2, 2, false);
  port.drawicon(kPlugin, 6100, 20, 2, true);
  port.drawicon(kPlugin, 6199, 40, 2, false);

  EXPECT_EQ(port.GetPixel(5, 5), 0xFF0000FFu);
  EXPECT_EQ(port.GetPixel(10, 5), kWhite);  // the icon is 8 wide
  // Dimmed: 35 % blue over white.
  const uint32 dimmed = port.GetPixel(24, 5);
  EXPECT_NEAR(Red(dimmed), 255 * 0.65, 2);
  EXPECT_EQ(Blue(dimmed), 255u);
  // Missing: a red crossed box, and an assertion naming the icon.
  EXPECT_GT(Red(port.GetPixel(40, 10)), 200u);
  EXPECT_LT(Green(port.GetPixel(40, 10)), 50u);
  EXPECT_GT(Red(port.GetPixel(47, 9)), 150u);  // the cross near the centre
  EXPECT_TRUE(DebugAssertions::WasRaised("Icon 6199 of plug-in 0x9C01 is missing"));
}

}  // namespace

}  // namespace ui_graphics_test
