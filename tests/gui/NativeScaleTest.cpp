// A host window's content in its native window: the display's scale where
// the desktop counts pixels, the drawable's where it scales for us, and mouse
// positions mapped back to the content's points.
#include "layoria/app/gui/NativeScale.h"

#include <gtest/gtest.h>

namespace gui_test {
namespace {

using layoria::app::NativeScale;

TEST(NativeScaleTest, TheDisplaysResolutionOrTheDesktopsSettingGivesAScaleInQuarterSteps) {
  const struct {
    float fDPI;
    const char* fDesktopScale;
    ZmReal fScale;
  } cases[] = {{96.0f, nullptr, 1.0}, {100.0f, nullptr, 1.0}, {120.0f, nullptr, 1.25}, {144.0f, nullptr, 1.5},
               {192.0f, "1", 2.0},    {288.0f, nullptr, 3.0}, {1000.0f, nullptr, 4.0}, {60.0f, nullptr, 1.0},
               // The display does not tell: the desktop's setting, when it is a number.
               {0.0f, "2", 2.0},      {0.0f, "1.5", 1.5},     {0.0f, nullptr, 1.0},    {0.0f, "", 1.0},
               {0.0f, "2x", 1.0},     {0.0f, "-2", 1.0},      {0.0f, "nan", 1.0},      {-5.0f, "9", 4.0}};
  for (const auto& c : cases)
    EXPECT_EQ(NativeScale::ForDisplay(c.fDPI, c.fDesktopScale), c.fScale)
        << c.fDPI << " " << (c.fDesktopScale ? c.fDesktopScale : "(none)");
}

TEST(NativeScaleTest, MousePositionsMapBackToTheContentAndThePictureIsDrawnAtThePixelsPerPoint) {
  const struct {
    const char* fDesktop;
    ZmReal fUnitsPerPoint;
    int fWindowWidth, fPixelWidth;
    int fMouseX, fMouseY;
    ZmPoint fContent;
    ZmReal fPixelsPerPoint;
    ZmReal fPoints;  // a content width ...
    int fUnits;      // ... as window units
  } cases[] = {
      {"pixels at 100 %", 1.0, 640, 640, 100, 50, ZmPoint(100, 50), 1.0, 340.0, 340},
      {"pixels at 200 %", 2.0, 1280, 1280, 200, 101, ZmPoint(100, 50.5), 2.0, 340.0, 680},
      {"pixels at 150 %", 1.5, 960, 960, 30, 15, ZmPoint(20, 10), 1.5, 341.0, 512},
      {"scaled by the desktop at 200 %", 1.0, 640, 1280, 100, 50, ZmPoint(100, 50), 2.0, 340.0, 340},
      {"scaled by the desktop at 125 %", 1.0, 800, 1000, 7, 9, ZmPoint(7, 9), 1.25, 340.5, 341},
      {"no drawable yet", 1.0, 0, 0, 3, 4, ZmPoint(3, 4), 1.0, 0.0, 1},
  };
  for (const auto& c : cases) {
    const NativeScale scale(c.fUnitsPerPoint, c.fWindowWidth, c.fPixelWidth);
    EXPECT_EQ(scale.ToContent(c.fMouseX, c.fMouseY), c.fContent) << c.fDesktop;
    EXPECT_EQ(scale.PixelsPerPoint(), c.fPixelsPerPoint) << c.fDesktop;
    EXPECT_EQ(scale.ToUnits(c.fPoints), c.fUnits) << c.fDesktop;
    // The window's size in units is the content's size again.
    if (c.fPoints > 0.0) {
      EXPECT_GE(scale.ToPoints(scale.ToUnits(c.fPoints)), c.fPoints) << c.fDesktop;
    }
  }
}

}  // namespace
}  // namespace gui_test
