// What lies outside the clip costs nothing: the raster port paints and
// shapes nothing there, the string helpers give such text up before they
// measure it, and skipping work changes no pixel that shows.
#include <gtest/gtest.h>

#include "host/ui/DrawStringUtils.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "layoria/ui/graphics/TextShaper.h"
#include "tests/ui_graphics/GraphicsTestSupport.h"

namespace ui_graphics_test {

namespace {

// Paints through clips into small raster ports and compares two records of the same drawing: how
// many strings the shared text shaper shaped, and which pixels are no longer white. The painting
// tests whiten a new port first, because ink means any pixel that differs from opaque white, then
// set the clip between gsave and grestore and draw. The tables pair a drawing step with the
// expected outcome, and each entry runs on a port of its own so that no ink carries over.
constexpr uint32 kWhite = 0xFFFFFFFF;
const RGBColor kBlack{0, 0, 0};

InterfaceFontInfo Font() { return InterfaceFonts::GetFont(kDialogWindowFont); }

// Leaves white as the current colour, so callers set their own colour afterwards. It has to run
// before a clip or a transform is set, since rectfill obeys both and part of the port would stay
// unpainted.
void White(layoria::CairoGraphicsPort& port) {
  port.setrgbcolor(1, 1, 1);
  port.rectfill(0, 0, port.GetPixelWidth(), port.GetPixelHeight());
}

// The right and bottom edges are excluded, so adjoining areas share no pixel and their counts can
// be added. Faint antialiased pixels count as much as solid ones. There is no range check here:
// the area has to lie within the port.
int32 InkPixels(const layoria::CairoGraphicsPort& port, const ZmPixelRect& area) {
  int32 ink = 0;
  for (int32 y = area.fTop; y < area.fBottom; ++y)
    for (int32 x = area.fLeft; x < area.fRight; ++x) ink += port.GetPixel(x, y) != kWhite;
  return ink;
}

// The loops run over the size of |a|, so |b| has to be at least as large.
bool SamePixels(const layoria::CairoGraphicsPort& a, const layoria::CairoGraphicsPort& b) {
  for (int32 y = 0; y < a.GetPixelHeight(); ++y)
    for (int32 x = 0; x < a.GetPixelWidth(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
  return true;
}

// Shapes made while |draw| runs.
template <class Draw>
uint64 ShapesDuring(Draw draw) {
  // The shaper is one object for the whole process and keeps counting from test to test, so only
  // the difference says something about |draw|.
  const uint64 before = layoria::TextShaper::Get().ShapeCount();
  draw();
  return layoria::TextShaper::Get().ShapeCount() - before;
}

class ClipRejectionTest : public ::testing::Test {
protected:
  // Googletest builds a new fixture object for each test, so assertions recorded by one test are
  // gone before the next.
  AssertionScope fAssertions;
};

// A word at a baseline in and around the clip (40, 40) - (160, 80): shaped
// and drawn only when some of its ink can land inside.
struct TextPlacement {
  const char* fName;
  // The baseline is a y that grows downwards. At 38 it is 2 above the clip's top edge, near enough
  // for the tails of g to enter; at 88 it is 8 below the bottom edge, so only the tallest letters
  // reach back in.
  ZmReal fX, fBaseline;
  bool fShows;
};
const TextPlacement kTextPlacements[] = {
    {"inside", 60, 64, true},
    {"far above", 60, 10, false},
    {"far below", 60, 130, false},
    {"right of the clip", 180, 64, false},
    {"left of the clip", -3000, 64, false},
    {"baseline just above, descenders inside", 60, 38, true},
    {"baseline just below, letters reach in", 60, 88, true},
    {"starting left, running in", 0, 64, true},
};

TEST_F(ClipRejectionTest, TextOutsideTheClipIsNeitherShapedNorDrawn) {
  for (const TextPlacement& c : kTextPlacements) {
    SCOPED_TRACE(c.fName);
    layoria::CairoGraphicsPort port(200, 140);
    White(port);
    port.gsave();
    // Position and size: 40 + 120 and 40 + 40 give the corner (160, 80) that the pixel rectangles
    // below name directly.
    port.rectclip(40, 40, 120, 40);
    const uint64 shapes = ShapesDuring(
        [&] { DrawStringUtils::DrawString(&port, WideString("Packaged fonts, Vignettes"), c.fX, c.fBaseline, Font(), kBlack); });
    port.grestore();
    // A string that shows costs exactly one shape, so deciding whether it reaches the clip must
    // not shape it a second time.
    EXPECT_EQ(shapes, c.fShows ? 1u : 0u);
    EXPECT_EQ(InkPixels(port, ZmPixelRect{40, 40, 160, 80}) > 0, c.fShows);
    // Equal counts mean that no ink fell outside the clip.
    EXPECT_EQ(InkPixels(port, ZmPixelRect{0, 0, 200, 140}), InkPixels(port, ZmPixelRect{40, 40, 160, 80}));
  }
}

TEST_F(ClipRejectionTest, TextAfterTextOutsideTheClipStartsWhereThatTextEnds) {
  // The first word is shown where nothing can be painted and the second
  // after the grestore: it sits in the same pixels as when both are drawn.
  auto draw = [](layoria::CairoGraphicsPort& port, bool clipFirst) {
    White(port);
    port.setrgbcolor(0, 0, 0);
    port.selectfont(Font());
    port.newpath();
    port.moveto(4, 24);
    port.gsave();
    // Set after the moveto and inside the gsave, so the clip hides the first word without touching
    // its starting point.
    if (clipFirst) port.rectclip(0, 0, 0, 0);
    port.show(WideString("Missing "));
    // The clip ends here but the current point has to survive: if grestore put it back to x = 4,
    // the second word would land on top of the first.
    port.grestore();
    port.show(WideString("links"));
  };
  layoria::CairoGraphicsPort whole(200, 40);
  draw(whole, false);
  layoria::CairoGraphicsPort clipped(200, 40);
  uint64 shapes = ShapesDuring([&] { draw(clipped, true); });
  EXPECT_EQ(shapes, 2u);  // the second word, and the first only to measure it
  // Cut to a whole pixel, then one more: were the word 45.3 wide, it would end at 49.3 and start
  // would be 50. Columns further left hold the first word in |whole| only, so they are left out of
  // the comparison.
  const int32 start = static_cast<int32>(4 + DrawStringUtils::GetStringWidth(WideString("Missing "), Font())) + 1;
  for (int32 y = 0; y < 40; ++y)
    for (int32 x = start; x < 200; ++x) ASSERT_EQ(clipped.GetPixel(x, y), whole.GetPixel(x, y)) << x << ", " << y;
  EXPECT_GT(InkPixels(clipped, ZmPixelRect{start, 0, 200, 40}), 0);
  // Stops two columns short of start, which leaves room for the soft left edge of the second word.
  EXPECT_EQ(InkPixels(clipped, ZmPixelRect{0, 0, start - 2, 40}), 0);
}

TEST_F(ClipRejectionTest, ALineFromTheEndOfClippedTextStartsThere) {
  layoria::CairoGraphicsPort port(200, 40);
  White(port);
  const ZmReal width = DrawStringUtils::GetStringWidth(WideString("Fonts"), Font());
  port.gsave();
  port.rectclip(0, 20, 200, 20);  // the text above is clipped away
  port.setrgbcolor(0, 0, 0);
  port.setlinewidth(1);
  port.selectfont(Font());
  port.newpath();
  port.moveto(10, 12);
  port.show(WideString("Fonts"));
  // If the skipped text had not moved the current point, this line would slant from (10, 12) and
  // leave ink in the columns that the last check wants white.
  port.lineto(10 + width, 39);  // straight down from where the text ended
  port.stroke();
  port.grestore();
  // The line is 1 wide and centred on 10 + width. For 40.6 it covers 40.1 to 41.1, so column 40
  // takes ink.
  const int32 column = static_cast<int32>(10 + width);
  EXPECT_GT(InkPixels(port, ZmPixelRect{column - 1, 30, column + 1, 38}), 0);
  EXPECT_EQ(InkPixels(port, ZmPixelRect{0, 20, column - 3, 40}), 0);
}

// Painting through an empty clip leaves the picture as it was; after the
// grestore that ends it everything paints again.
TEST_F(ClipRejectionTest, AClipThatLeavesNothingPaintsNothingUntilItsGrestore) {
  layoria::CairoGraphicsPort port(100, 60);
  White(port);
  port.gsave();
  port.rectclip(10, 10, 20, 20);
  port.rectclip(50, 10, 20, 20);  // no overlap: nothing left
  EXPECT_TRUE(port.GetClipBounds().IsEmpty());
  port.setrgbcolor(1, 0, 0);
  // This fill, the path fill, the frame and the text all cross the area of the earlier clips, so
  // each would leave ink if it ignored the empty one.
  port.rectfill(0, 0, 100, 60);
  port.newpath();
  port.rectpath(0, 0, 100, 60);
  port.fill();
  port.rectstroke(5, 5, 90, 50);
  DrawStringUtils::DrawString(&port, WideString("Overset"), 12, 24, Font(), kBlack);
  port.grestore();
  EXPECT_EQ(InkPixels(port, ZmPixelRect{0, 0, 100, 60}), 0);
  port.setrgbcolor(0, 0, 1);
  port.rectfill(0, 0, 100, 60);
  // Opaque blue, with alpha in the top byte. The pixel lies outside the first clip, so it would
  // still be white if that clip or the empty one had outlived the grestore.
  EXPECT_EQ(port.GetPixel(60, 20), 0xFF0000FFu);
}

// What gsave and grestore restore, whether or not cairo's own state was
// saved for them.
TEST_F(ClipRejectionTest, GrestoreUndoesTranslateScaleAndClip) {
  struct Case {
    const char* fName;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*fChange)(layoria::CairoGraphicsPort&);
  };
  const Case cases[] = {
      {"translate", [](layoria::CairoGraphicsPort& p) { p.translate(30, 20); }},
      {"scale", [](layoria::CairoGraphicsPort& p) { p.scale(3, 3); }},
      {"clip", [](layoria::CairoGraphicsPort& p) { p.rectclip(80, 50, 10, 10); }},
      {"clip by a path", [](layoria::CairoGraphicsPort& p) {
         p.newpath();
         p.rectpath(80, 50, 10, 10);
         p.clip();
       }},
      {"nothing", [](layoria::CairoGraphicsPort&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    layoria::CairoGraphicsPort port(100, 60);
    White(port);
    port.gsave();
    // The inner pair encloses the change, and the outer one is closed only after the fill, so both
    // levels have to be matched correctly even when nothing changed between them.
    port.gsave();
    c.fChange(port);
    port.grestore();
    port.setrgbcolor(1, 0, 0);
    // Covers pixels 2 to 5 in both directions. A leftover translate would move the square to (32,
    // 22), a leftover scale would spread it over 6 to 17, and a leftover clip at (80, 50) would
    // hide it.
    port.rectfill(2, 2, 4, 4);
    port.grestore();
    EXPECT_EQ(port.GetPixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(port.GetPixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(port.GetPixel(6, 6), kWhite);
    EXPECT_EQ(port.GetSaveDepth(), 0);
  }
}

// Lines, fills and frames whose path lies outside the clip are skipped; the
// skipping is generous enough never to lose ink that reaches in.
struct PaintCase {
  const char* fName;
  // Runs with black set and the clip open on rows 40 to 59 only; it sets its own line width where
  // it strokes.
  void (*fPaint)(layoria::CairoGraphicsPort&);
  bool fShows;
};
const PaintCase kPaintCases[] = {
    {"a thin line above", [](layoria::CairoGraphicsPort& p) {
       p.setlinewidth(0);
       p.newpath();
       p.moveto(0, 10);
       p.lineto(100, 10);
       p.stroke();
     }, false},
    {"a wide line whose centre is above", [](layoria::CairoGraphicsPort& p) {
       // Half of 8 on each side of 38 covers 34 to 42, so two rows reach into the clip.
       p.setlinewidth(8);
       p.newpath();
       p.moveto(0, 38);
       p.lineto(100, 38);
       p.stroke();
     }, true},
    {"a mitred corner that reaches in", [](layoria::CairoGraphicsPort& p) {
       // Half the line width takes the tip only to 39.5. The sharp corner carries the mitre about
       // 5.6 past the point at 38, to 43.6, so a margin of half the width would lose visible ink.
       p.setlinewidth(3);
       p.newpath();
       p.moveto(20, 20);
       p.lineto(25, 38);
       p.lineto(30, 20);
       p.stroke();
     }, true},
    {"a fill below", [](layoria::CairoGraphicsPort& p) {
       p.newpath();
       p.rectpath(0, 70, 100, 10);
       p.fill();
     }, false},
    {"a curve that bulges in", [](layoria::CairoGraphicsPort& p) {
       // Both end points lie above the clip. Halfway along, the curve is at (30 + 3 * 70 + 3 * 70
       // + 30) / 8 = 60, so checking the end points alone would wrongly skip it.
       p.newpath();
       p.moveto(0, 30);
       p.curveto(30, 70, 60, 70, 90, 30);
       p.closepath();
       p.fill();
     }, true},
    {"a frame below", [](layoria::CairoGraphicsPort& p) {
       // The top edge at 64 reaches up to 63.5, still below the clip's end at 60.
       p.setlinewidth(1);
       p.rectstroke(10, 64, 80, 20);
     }, false},
    {"a frame through the clip", [](layoria::CairoGraphicsPort& p) {
       p.setlinewidth(1);
       p.rectstroke(10, 45, 80, 40);
     }, true},
};

TEST_F(ClipRejectionTest, PaintingOutsideTheClipIsSkippedAndInkThatReachesInIsNot) {
  for (const PaintCase& c : kPaintCases) {
    SCOPED_TRACE(c.fName);
    layoria::CairoGraphicsPort port(100, 90);
    White(port);
    port.gsave();
    port.rectclip(0, 40, 100, 20);
    port.setrgbcolor(0, 0, 0);
    c.fPaint(port);
    port.grestore();
    EXPECT_EQ(InkPixels(port, ZmPixelRect{0, 40, 100, 60}) > 0, c.fShows);
    EXPECT_EQ(InkPixels(port, ZmPixelRect{0, 0, 100, 40}) + InkPixels(port, ZmPixelRect{0, 60, 100, 90}), 0);
  }
}

TEST_F(ClipRejectionTest, ClipBoundsAreInTheCurrentUserCoordinates) {
  layoria::CairoGraphicsPort port(200, 100, 2.0);  // 400 x 200 pixels
  const ZmRect whole = port.GetClipBounds();
  EXPECT_DOUBLE_EQ(whole.Right(), 200.0);
  EXPECT_DOUBLE_EQ(whole.Bottom(), 100.0);
  port.gsave();
  port.translate(50, 20);
  // Given in the translated coordinates, and the bounds come back in them too: right is 10 + 30 =
  // 40, without the 50 of the translation.
  port.rectclip(10, 10, 30, 40);
  const ZmRect clip = port.GetClipBounds();
  EXPECT_DOUBLE_EQ(clip.Left(), 10.0);
  EXPECT_DOUBLE_EQ(clip.Top(), 10.0);
  EXPECT_DOUBLE_EQ(clip.Right(), 40.0);
  EXPECT_DOUBLE_EQ(clip.Bottom(), 50.0);
  port.scale(2, 2);
  // The clip itself stays put; doubling the unit halves its numbers, 40 / 2 = 20.
  EXPECT_DOUBLE_EQ(port.GetClipBounds().Right(), 20.0);
  port.grestore();
  EXPECT_DOUBLE_EQ(port.GetClipBounds().Right(), 200.0);

  layoria::RecordingGraphicsPort recording;
  // A recording port is made without a size, so until a clip is set its bounds are practically
  // endless.
  EXPECT_GT(recording.GetClipBounds().Width(), 1e20);
  recording.translate(5, 5);
  recording.rectclip(0, 0, 10, 10);
  EXPECT_DOUBLE_EQ(recording.GetClipBounds().Left(), 0.0);
  EXPECT_DOUBLE_EQ(recording.GetClipBounds().Right(), 10.0);
  recording.rectclip(20, 20, 5, 5);
  EXPECT_TRUE(recording.GetClipBounds().IsEmpty());
}

// The string helpers give text outside the clip up before they measure
// (shape) it, and draw the same pixels as before when it shows.
struct HelperCase {
  const char* fName;
  void (*fDraw)(IGraphicsPort* port, ZmReal baseline);
};
const HelperCase kHelpers[] = {
    {"shortened", [](IGraphicsPort* port, ZmReal baseline) {
       DrawStringUtils::DrawShortenedString(port, WideString("Links and images, out of date"), 8, baseline, 90, Font(),
                                            kBlack);
     }},
    {"ending at", [](IGraphicsPort* port, ZmReal baseline) {
       DrawStringUtils::DrawStringEndingAt(port, WideString("Colors and inks"), 180, baseline, Font(), kBlack);
     }},
    {"in a rectangle", [](IGraphicsPort* port, ZmReal baseline) {
       // The baseline only places the rectangle here: 70 gives 56 to 74, inside the clip from 50
       // to 80, while 20 and 150 give rectangles wholly outside it.
       DrawStringUtils::DrawStringInRect(port, WideString("Print settings"), ZmRect(20, baseline - 14, 180, baseline + 4),
                                         Font(), kBlack, kJustifyCenter);
     }},
};

TEST_F(ClipRejectionTest, StringHelpersMeasureNothingOutsideTheClip) {
  for (const HelperCase& c : kHelpers) {
    SCOPED_TRACE(c.fName);
    layoria::CairoGraphicsPort port(200, 200);
    White(port);
    port.gsave();
    port.rectclip(0, 50, 200, 30);
    // The hidden positions come before the visible one, so a width remembered from the visible
    // drawing cannot mask a measurement made here.
    EXPECT_EQ(ShapesDuring([&] { c.fDraw(&port, 20); }), 0u);
    EXPECT_EQ(ShapesDuring([&] { c.fDraw(&port, 150); }), 0u);
    // No exact number, as a helper may shape for measuring and again for drawing.
    EXPECT_GT(ShapesDuring([&] { c.fDraw(&port, 70); }), 0u);
    port.grestore();

    // At baseline 70 the text fits wholly within the clipped rows, so a port without a clip has to
    // show the same picture.
    layoria::CairoGraphicsPort unclipped(200, 200);
    White(unclipped);
    c.fDraw(&unclipped, 70);
    EXPECT_TRUE(SamePixels(port, unclipped));
  }
}

}  // namespace

}  // namespace ui_graphics_test
