// Right-to-left text (Hebrew) is shaped right to left, measured and drawn.
#include <gtest/gtest.h>

#include "host/ui/DrawStringUtils.h"
#include "layoria/ui/graphics/FontLibrary.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "layoria/ui/graphics/TextShaper.h"
#include "tests/ui_graphics/GraphicsTestSupport.h"

namespace ui_graphics_test {

namespace {

// The letters are stored in reading order: index 0 is read first and ends up rightmost, index 3 is
// read last and ends up leftmost.
const std::u16string kShalom = u"\u05e9\u05dc\u05d5\u05dd";  // "shalom"

// Shapes text with the face of the default interface font at size 11, so glyph numbers from
// separate calls belong to the same face and can be compared.
struct Shaping {
  const layoria::LoadedFace* fFace = layoria::FontLibrary::Get().FaceFor(InterfaceFonts::GetDefaultFont());
  layoria::ShapedText Shape(const std::u16string& text, TextDirection direction = TextDirection::kAuto) const {
    return layoria::TextShaper::Get().Shape(fFace, 11, text, direction);
  }
  // Shapes the letter alone to learn its glyph number, which the tests then look for in longer
  // text. Returns 0 if shaping gives no glyph, the same number a face uses for a missing
  // character.
  uint32 GlyphOf(char16_t c) const {
    const layoria::ShapedText shaped = Shape(std::u16string(1, c), TextDirection::kLeftToRight);
    return shaped.fGlyphs.empty() ? 0 : shaped.fGlyphs[0].fGlyph;
  }
};

TEST(RightToLeftText, HebrewIsLaidOutFromTheRight) {
  Shaping s;
  // Left to itself, the shaper must find the direction from the Hebrew letters and give the same
  // result as when it is told.
  for (TextDirection direction : {TextDirection::kAuto, TextDirection::kRightToLeft}) {
    SCOPED_TRACE(static_cast<int>(direction));
    const layoria::ShapedText shaped = s.Shape(kShalom, direction);
    ASSERT_EQ(shaped.fGlyphs.size(), 4u);
    EXPECT_TRUE(shaped.fHasRightToLeft);
    // The glyphs are in visual order: the last letter on the left, the first
    // on the right.
    EXPECT_EQ(shaped.fGlyphs.front().fGlyph, s.GlyphOf(kShalom[3]));
    EXPECT_EQ(shaped.fGlyphs.back().fGlyph, s.GlyphOf(kShalom[0]));
    // Strictly rising positions prove that the array order really is the order on the page.
    for (size_t i = 1; i < shaped.fGlyphs.size(); ++i) EXPECT_GT(shaped.fGlyphs[i].fX, shaped.fGlyphs[i - 1].fX);
    // If the face lacked these letters, they would all have glyph 0 and the comparisons above
    // would hold for the wrong reason.
    EXPECT_NE(shaped.fGlyphs.front().fGlyph, 0u);  // the face has Hebrew letters
  }
}

TEST(RightToLeftText, MixedTextKeepsEachRunInItsOwnOrder) {
  Shaping s;
  // A left-to-right paragraph: "Page" on the left, the Hebrew word on the
  // right, its letters reversed.
  const std::u16string text = u"Page " + kShalom;
  const layoria::ShapedText shaped = s.Shape(text);
  // "Page " gives five glyphs, the space included, at 0 to 4, and the Hebrew word four at 5 to 8.
  ASSERT_EQ(shaped.fGlyphs.size(), 9u);
  EXPECT_EQ(shaped.fGlyphs[0].fGlyph, s.GlyphOf(u'P'));
  // Index 5 is the left end of the Hebrew run, which holds the last letter read; index 8 is its
  // right end, with the first.
  EXPECT_EQ(shaped.fGlyphs[5].fGlyph, s.GlyphOf(kShalom[3]));
  EXPECT_EQ(shaped.fGlyphs[8].fGlyph, s.GlyphOf(kShalom[0]));
  // Forced right to left, the Hebrew word comes first (on the left).
  const layoria::ShapedText mirrored = s.Shape(text, TextDirection::kRightToLeft);
  ASSERT_EQ(mirrored.fGlyphs.size(), 9u);
  EXPECT_EQ(mirrored.fGlyphs[0].fGlyph, s.GlyphOf(kShalom[3]));
  // The Hebrew takes 0 to 3 and the space 4, so "Page" lies at 5 to 8. It still reads left to
  // right, which puts its "e" at the far right.
  EXPECT_EQ(mirrored.fGlyphs[8].fGlyph, s.GlyphOf(u'e'));
  // Changing the paragraph direction moves the runs about but leaves the total advance alone.
  EXPECT_DOUBLE_EQ(mirrored.fWidth, shaped.fWidth);
}

TEST(RightToLeftText, MeasuresTheSameWhicheverWayItIsAsked) {
  const InterfaceFontInfo font = InterfaceFonts::GetDefaultFont();
  const WideString hebrew(u"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");
  const double width = DrawStringUtils::GetStringWidth(hebrew, font);
  EXPECT_DOUBLE_EQ(width, 51.28125);  // fixed once, like the Latin widths
  // Naming the direction that the text already has must not change its width.
  EXPECT_DOUBLE_EQ(DrawStringUtils::GetStringWidth(hebrew, font, TextDirection::kRightToLeft), width);
  EXPECT_GT(DrawStringUtils::GetStringWidth(hebrew, InterfaceFonts::GetFont(kDialogWindowBoldFont)), width);
}

// Draws the same word to both back ends. The recording shows what was asked for, the raster shows
// where the ink really lands.
TEST(RightToLeftText, Draws) {
  AssertionScope assertions;
  const InterfaceFontInfo font = InterfaceFonts::GetDefaultFont();
  const WideString hebrew(kShalom);
  const double width = DrawStringUtils::GetStringWidth(hebrew, font);

  layoria::RecordingGraphicsPort recording;
  DrawStringUtils::DrawString(&recording, hebrew, 10, 20, font, RGBColor{0, 0, 0});
  const std::vector<layoria::DrawingOp> texts = recording.GetOps(layoria::DrawingOp::Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0].fRightToLeft);
  EXPECT_DOUBLE_EQ(texts[0].fTextWidth, width);

  layoria::CairoGraphicsPort raster(80, 30);
  raster.setrgbcolor(1, 1, 1);
  // The page is painted white first, so a pixel that differs from opaque white belongs to the
  // text.
  raster.rectfill(0, 0, 80, 30);
  DrawStringUtils::DrawString(&raster, hebrew, 10, 20, font, RGBColor{0, 0, 0});
  // Both edges start at the opposite end, so the first inked pixel replaces them. If nothing is
  // drawn they stay at 80 and 0, and both checks below fail.
  int32 left = 80;
  int32 right = 0;
  for (int32 y = 0; y < 30; ++y)
    for (int32 x = 0; x < 80; ++x)
      if (raster.GetPixel(x, y) != 0xFFFFFFFFu) {
        left = std::min(left, x);
        // One past the last inked column, so that it can be compared with 10 + width.
        right = std::max(right, x + 1);
      }
  // The x given to DrawString is the left edge of the text even when it runs right to left. The
  // tolerance of 2 leaves room for letters whose ink does not fill their advance and for soft
  // edges.
  EXPECT_NEAR(left, 10, 2);
  EXPECT_NEAR(right, 10 + width, 2);
  EXPECT_TRUE(DebugAssertions::Recorded().empty());
}

}  // namespace

}  // namespace ui_graphics_test
