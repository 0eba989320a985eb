// The interface fonts: real DejaVu faces, widths that are the same on every
// machine, and a width cache that answers what shaping would.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/ui/DrawStringUtils.h"
#include "host/ui/InterfaceFontInfo.h"
#include "layoria/ui/graphics/FontLibrary.h"
#include "layoria/ui/graphics/TextShaper.h"
#include "tests/ui_graphics/GraphicsTestSupport.h"

namespace ui_graphics_test {

namespace {

// Checks interface fonts from the ID down to the face file, then the metrics and widths that text
// layout builds on, and last the width cache. Measuring goes through the string helpers to one
// shared shaper, which remembers widths by text, face and size. The cache tests therefore clear it
// first, as earlier tests have already filled it.
TEST(InterfaceFonts, RegularAndBoldAreTheDejaVuFaces) {
  struct Case {
    InterfaceFontID id;
    bool bold;
    int32 size;
    const char* file;
  };
  const Case cases[] = {
      {kDialogWindowFont, false, 11, "DejaVuSans.ttf"},
      {kDialogWindowBoldFont, true, 11, "DejaVuSans-Bold.ttf"},
      {kPaletteSmallFont, false, 9, "DejaVuSans.ttf"},
      {kListRowEmphasisFont, true, 11, "DejaVuSans-Bold.ttf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const InterfaceFontInfo font = InterfaceFonts::GetFont(c.id);
    EXPECT_EQ(font.GetFontID(), c.id);
    EXPECT_EQ(font.IsBold(), c.bold);
    EXPECT_EQ(font.GetFontSize(), c.size);
    const layoria::LoadedFace* face = layoria::FontLibrary::Get().FaceFor(font);
    ASSERT_NE(face, nullptr);
    // Only the file name is compared, since the folder differs between machines.
    EXPECT_EQ(std::filesystem::path(face->fPath).filename(), c.file);
  }
  EXPECT_EQ(InterfaceFonts::GetDefaultFont(), InterfaceFonts::GetFont(257));
}

TEST(InterfaceFonts, UnknownIDAssertsAndGivesTheDefaultFont) {
  // Asking for an unknown ID raises a debug assertion, which this scope keeps off standard error
  // and clears at the end.
  AssertionScope assertions;
  EXPECT_FALSE(InterfaceFonts::IsInterfaceFont(4711));
  EXPECT_EQ(InterfaceFonts::GetFont(4711), InterfaceFonts::GetDefaultFont());
  EXPECT_TRUE(DebugAssertions::WasRaised("Unknown interface font 4711"));
}

// Computed once from DejaVu Sans 2.37 shaped by HarfBuzz; a change here means
// every column layout and line break of the user interface moves.
TEST(InterfaceFonts, StringWidthsAreStable) {
  struct Case {
    const char* text;
    double regular;
    double bold;
  };
  // All these widths are whole multiples of 1/64, for example 45.75 = 2928 / 64, so doubles hold
  // them exactly and no tolerance is needed.
  const Case cases[] = {
      {"Preflight", 45.75, 53.828125},
      {"No errors", 50.828125, 58.421875},
      {"Missing fonts in document", 144.6875, 164.140625},
      {"Page 12 of 240", 82.734375, 92.625},
      {"", 0.0, 0.0},
  };
  const InterfaceFontInfo regular = InterfaceFonts::GetFont(kDialogWindowFont);
  const InterfaceFontInfo bold = InterfaceFonts::GetFont(kDialogWindowBoldFont);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const double regularWidth = DrawStringUtils::GetStringWidth(c.text, regular);
    const double boldWidth = DrawStringUtils::GetStringWidth(c.text, bold);
    EXPECT_DOUBLE_EQ(regularWidth, c.regular);
    EXPECT_DOUBLE_EQ(boldWidth, c.bold);
    // The empty string is 0 wide in both faces, so bold cannot be wider there.
    if (*c.text) {
      EXPECT_GT(boldWidth, regularWidth);
    }
  }
}

TEST(InterfaceFonts, MetricsComeFromTheFace) {
  for (InterfaceFontID id : {kDialogWindowFont, kDialogWindowBoldFont, kPaletteSmallFont}) {
    SCOPED_TRACE(id);
    const InterfaceFontInfo font = InterfaceFonts::GetFont(id);
    const StringMetrics metrics = DrawStringUtils::MeasureString("Hg", font);
    // DejaVu Sans: ascender 1901, descender 483 of 2048 units.
    EXPECT_DOUBLE_EQ(metrics.fAscent, 1901.0 * font.GetFontSize() / 2048.0);
    // The descent is a positive distance below the baseline: 483 * 11 / 2048 is about 2.59 at size
    // 11, beside an ascent of about 10.21.
    EXPECT_DOUBLE_EQ(metrics.fDescent, 483.0 * font.GetFontSize() / 2048.0);
    EXPECT_GE(DrawStringUtils::GetLineHeight(font), metrics.Height());
    EXPECT_EQ(metrics.fWidth, DrawStringUtils::GetStringWidth("Hg", font));
  }
}

TEST(InterfaceFonts, WidthGrowsWithTheSize) {
  const InterfaceFontInfo font = InterfaceFonts::GetFont(kDialogWindowFont);
  const double at11 = DrawStringUtils::GetStringWidth("Preflight", font);
  const double at22 = DrawStringUtils::GetStringWidth("Preflight", font.WithSize(22));
  // With 45.75 at size 11, anything from 91.3 to 91.7 passes, so widths need not scale exactly.
  EXPECT_NEAR(at22, 2.0 * at11, 0.2);
}

TEST(InterfaceFonts, CachedWidthsEqualShapedWidths) {
  layoria::TextShaper& shaper = layoria::TextShaper::Get();
  shaper.ClearCache();
  const InterfaceFontInfo regular = InterfaceFonts::GetFont(kDialogWindowFont);
  const InterfaceFontInfo bold = InterfaceFonts::GetFont(kDialogWindowBoldFont);
  const double first = DrawStringUtils::GetStringWidth("Overset text", regular);
  // Holds only because ClearCache also sets the hit count back to zero; the first measurement is a
  // miss.
  EXPECT_EQ(shaper.CacheHits(), 0u);
  EXPECT_EQ(DrawStringUtils::GetStringWidth("Overset text", regular), first);
  EXPECT_EQ(shaper.CacheHits(), 1u);
  // The same text in another face or size is another entry.
  EXPECT_NE(DrawStringUtils::GetStringWidth("Overset text", bold), first);
  EXPECT_NE(DrawStringUtils::GetStringWidth("Overset text", regular.WithSize(12)), first);
  EXPECT_EQ(shaper.CacheHits(), 1u);
  // One entry each for regular at 11, bold at 11 and regular at 12; the repeated request added
  // none.
  EXPECT_EQ(shaper.CachedWidthCount(), 3u);
  const std::u16string text = u"Overset text";
  // Shapes the text directly, to show that the remembered width is exactly what shaping gives.
  EXPECT_EQ(shaper.Shape(layoria::FontLibrary::Get().FaceFor(regular), 11, text, TextDirection::kAuto).fWidth, first);
}

TEST(InterfaceFonts, CacheStaysBounded) {
  layoria::TextShaper& shaper = layoria::TextShaper::Get();
  shaper.ClearCache();
  const InterfaceFontInfo font = InterfaceFonts::GetFont(kDialogWindowFont);
  // Ten more than fit, so the cache has to drop entries.
  const size_t count = layoria::TextShaper::kMaxCachedWidths + 10;
  // Each number is a different text and so makes an entry of its own.
  for (size_t i = 0; i < count; ++i) DrawStringUtils::GetStringWidth(WideString::FromNumber(static_cast<int32>(i)), font);
  EXPECT_EQ(shaper.CachedWidthCount(), layoria::TextShaper::kMaxCachedWidths);
  // The most recent entries survive, the oldest went first.
  const uint64 hits = shaper.CacheHits();
  // The last number measured is still there and counts as a hit.
  DrawStringUtils::GetStringWidth(WideString::FromNumber(static_cast<int32>(count - 1)), font);
  EXPECT_EQ(shaper.CacheHits(), hits + 1);
  // The first number was dropped, so it is shaped anew and the hit count stays where it was.
  DrawStringUtils::GetStringWidth(WideString::FromNumber(0), font);
  EXPECT_EQ(shaper.CacheHits(), hits + 1);
}

}  // namespace

}  // namespace ui_graphics_test
