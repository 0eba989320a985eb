// Placing strings: at a baseline point, and justified in a rectangle.
#include <gtest/gtest.h>

#include "host/ui/DrawStringUtils.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "tests/ui_graphics/GraphicsTestSupport.h"

namespace ui_graphics_test {

namespace {

// Draws strings into a recording port and reads the recorded operations back, so position, colour
// and font are compared as values instead of pixels. Expected positions are worked out with the
// measuring helpers, which ties drawing to measuring. Both tests also check that the port gets its
// state back.
TEST(DrawString, JustificationInARectangle) {
  const InterfaceFontInfo font = InterfaceFonts::GetDefaultFont();
  const WideString text("Page 12");
  const double width = DrawStringUtils::GetStringWidth(text, font);
  const ZmRect rect(20, 10, 140, 30);
  // The rectangle is 20 high: half of what the text height leaves free goes above the text, and
  // the ascent leads from there down to the baseline.
  const double baseline = 10 + (20 - DrawStringUtils::MeasureString(text, font).Height()) / 2 +
                          DrawStringUtils::GetFontAscent(font);
  struct Case {
    ZmJustification justification;
    double x;
  };
  const Case cases[] = {
      {kJustifyLeft, 20},
      {kJustifyCenter, 20 + (120 - width) / 2},
      {kJustifyRight, 140 - width},
      {0, 20},  // anything else is left
      {8, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.justification);
    layoria::RecordingGraphicsPort port;
    DrawStringUtils::DrawStringInRect(&port, text, rect, font, RGBColor{0, 0, 65535}, c.justification);
    const std::vector<layoria::DrawingOp> texts = port.GetOps(layoria::DrawingOp::Kind::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].fX, c.x);
    EXPECT_DOUBLE_EQ(texts[0].fY, baseline);
    EXPECT_EQ(texts[0].GetColor(), (RGBColor{0, 0, 65535}));
    EXPECT_EQ(port.GetSaveDepth(), 0);
  }
}

TEST(DrawString, LeavesThePortAsItWas) {
  AssertionScope assertions;
  layoria::RecordingGraphicsPort port;
  port.setrgbcolor(1, 0, 0);
  port.selectfont(InterfaceFonts::GetFont(kPaletteSmallFont));
  DrawStringUtils::DrawString(&port, "Bold", 5, 15, InterfaceFonts::GetFont(kDialogWindowBoldFont),
                              RGBColor{0, 0, 0});
  // An empty string and a null port are both accepted: neither records a text nor raises an
  // assertion.
  DrawStringUtils::DrawString(&port, WideString(), 5, 15, InterfaceFonts::GetDefaultFont(), RGBColor{0, 0, 0});
  DrawStringUtils::DrawString(nullptr, "nowhere", 5, 15, InterfaceFonts::GetDefaultFont(), RGBColor{0, 0, 0});
  // This fill is there to capture the port's current state: it has to carry the red and the small
  // font set at the start, not the black and bold of the string.
  port.rectfill(0, 0, 1, 1);
  const std::vector<layoria::DrawingOp> texts = port.GetOps(layoria::DrawingOp::Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].fFont.GetFontID(), kDialogWindowBoldFont);
  const layoria::DrawingOp fill = port.GetOps(layoria::DrawingOp::Kind::kFill).at(0);
  EXPECT_EQ(fill.GetColor(), (RGBColor{65535, 0, 0}));
  EXPECT_EQ(fill.fFont.GetFontID(), kPaletteSmallFont);
  EXPECT_TRUE(DebugAssertions::Recorded().empty());
}

}  // namespace

}  // namespace ui_graphics_test
