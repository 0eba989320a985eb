// Pages drawn by the page renderer: colours, stacking, visibility, placed
// pictures and what stands in for those that cannot be shown, guides.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "layoria/doc/ImageFileWriter.h"
#include "layoria/layout/PagePicture.h"
#include "layoria/layout/PageRenderer.h"
#include "layoria/layout/ScreenColor.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace doc = layoria::doc;
using layoria::layout::PagePicture;
using layoria::layout::PageRenderer;
using layoria::layout::RenderOptions;
using layoria::layout::RgbColor;
using layoria::layout::ScreenColor;

// Compares red, green and blue one at a time and ignores the top byte, so alpha has no say in the
// answer. The tolerance is per channel and inclusive: at 3, 0xFD0000 matches 0xFF0000 (2 apart)
// and 0xFB0000 does not (4 apart).
bool Near(uint32_t argb, uint32_t rgb, int tolerance = 3) {
  // Both channels become signed ints before the subtraction; unsigned arithmetic would turn 0
  // minus 1 into a huge number and fail a near match.
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((argb >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

// The mask drops alpha, which keeps the text to six digits and well inside the buffer.
std::string Hex(uint32_t argb) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", argb & 0xFFFFFF);
  return text;
}

// A small page, 100 x 80 points, drawn at one pixel a point.
testsupport::DocumentBuilder SmallPage() {
  testsupport::DocumentBuilder builder("small");
  builder.LastPage().size = {100, 80};
  // Fills refer to swatches by name. "Black", which tests below also use, is not added here and
  // has to come with the builder's document.
  builder.Document().swatches.push_back({"Red", doc::ColorModel::Process, doc::ColorSpace::RGB, {255, 0, 0}});
  builder.Document().swatches.push_back({"Blue", doc::ColorModel::Process, doc::ColorSpace::RGB, {0, 0, 255}});
  return builder;
}

// Draws a page and records the renderer's error text when that fails. gtest's fatal ASSERT macros
// need a function returning void, so a failure here is non-fatal and the caller gets a null
// pointer.
std::unique_ptr<PagePicture> Picture(PageRenderer& renderer, const RenderOptions& options = {}, int page = 0) {
  std::string error;
  auto picture = PagePicture::OfPage(renderer, page, options, &error);
  EXPECT_TRUE(picture) << error;
  return picture;
}

// One row of the colour table: tint is in percent, and the expected channels run from 0 to 1.
struct ColorCase {
  const char* name;
  doc::Swatch swatch;
  double tint;
  RgbColor expected;
};

TEST(ScreenColorTest, EverySpaceGoesToRgbByItsFormula) {
  // Ink takes light away and black scales what is left: CMYK 0, 50, 0, 50 gives red 1 x 0.5 = 0.5
  // and green 0.5 x 0.5 = 0.25. A tint mixes with white paper: 25 % of black leaves 1 - 0.25 =
  // 0.75.
  const ColorCase cases[] = {
      {"cmyk cyan", {"C", doc::ColorModel::Process, doc::ColorSpace::CMYK, {100, 0, 0, 0}}, 100, {0, 1, 1}},
      {"cmyk with black", {"C", doc::ColorModel::Process, doc::ColorSpace::CMYK, {0, 50, 0, 50}}, 100, {0.5, 0.25, 0.5}},
      {"rgb", {"R", doc::ColorModel::Process, doc::ColorSpace::RGB, {255, 51, 0}}, 100, {1, 0.2, 0}},
      {"gray is percent black", {"G", doc::ColorModel::Process, doc::ColorSpace::Gray, {25}}, 100, {0.75, 0.75, 0.75}},
      {"lab white", {"L", doc::ColorModel::Process, doc::ColorSpace::Lab, {100, 0, 0}}, 100, {1, 1, 1}},
      {"lab black", {"L", doc::ColorModel::Process, doc::ColorSpace::Lab, {0, 0, 0}}, 100, {0, 0, 0}},
      {"hsb green", {"H", doc::ColorModel::Process, doc::ColorSpace::HSB, {120, 100, 100}}, 100, {0, 1, 0}},
      {"tint mixes with paper", {"C", doc::ColorModel::Process, doc::ColorSpace::CMYK, {0, 0, 0, 100}}, 25, {0.75, 0.75, 0.75}},
      {"spot through its values", {"S", doc::ColorModel::Spot, doc::ColorSpace::CMYK, {0, 100, 100, 0}}, 100, {1, 0, 0}},
      {"registration is black", {"Registration", doc::ColorModel::Registration, doc::ColorSpace::CMYK, {100, 100, 100, 100}, true}, 100, {0, 0, 0}},
      {"paper is white", {"Paper", doc::ColorModel::Process, doc::ColorSpace::CMYK, {0, 0, 0, 0}, true}, 100, {1, 1, 1}},
      {"short values read as zero", {"X", doc::ColorModel::Process, doc::ColorSpace::CMYK, {}}, 100, {1, 1, 1}},
  };
  for (const ColorCase& c : cases) {
    const RgbColor got = ScreenColor::OfSwatch(c.swatch, c.tint);
    // 0.01 is about two and a half steps of an 8-bit channel, enough for rounding in the
    // conversions but too little to hide a wrong formula.
    EXPECT_NEAR(got.red, c.expected.red, 0.01) << c.name;
    EXPECT_NEAR(got.green, c.expected.green, 0.01) << c.name;
    EXPECT_NEAR(got.blue, c.expected.blue, 0.01) << c.name;
  }
  const doc::Document document = doc::Document::NewDefault();
  // "None" and a name the document does not have both give an empty result, so a caller cannot
  // tell them apart by the result alone.
  EXPECT_FALSE(ScreenColor::OfName(document, "None"));
  EXPECT_FALSE(ScreenColor::OfName(document, "Nowhere"));
}

// The master's blue frame covers the whole page, so wherever a frame is left out the pixel reads
// blue rather than paper white.
TEST(PageRendererTest, FramesStackMastersFirstAndFollowVisibility) {
  auto builder = SmallPage();
  doc::Document& d = builder.Document();
  d.masters.push_back({"A-Master", {}});
  doc::Frame master;
  master.id = 100;
  master.bounds = {0, 0, 100, 80};
  master.fill = doc::Fill{"Blue"};
  // push_back copies the frame, so its bounds and fill have to be set before this line.
  d.masters[0].frames.push_back(master);
  // The page finds its master by name, so this string has to equal the one given to the master
  // above.
  d.pages[0].master = "A-Master";
  d.layers.push_back({"Hidden", false});
  // The first flag shows the layer and the second lets it print. Frame 4 on this layer is
  // therefore seen on screen and missing from output.
  d.layers.push_back({"Screen only", true, false});
  builder.Shape(1).Bounds({10, 10, 50, 50});
  builder.LastFrame().fill = doc::Fill{"Red"};
  builder.Shape(2).Bounds({30, 30, 70, 70});
  // This is a 50 % tint, not opacity: it gives a solid grey. Frames 1 and 2 overlap from 30 to 50
  // both ways, so pixel (40, 40) must be plain 0x808080 with no red showing through.
  builder.LastFrame().fill = doc::Fill{"Black", 50};
  builder.Shape(3).Bounds({60, 0, 100, 20}).Layer("Hidden");
  builder.LastFrame().fill = doc::Fill{"Red"};
  builder.Shape(4).Bounds({0, 60, 20, 80}).Layer("Screen only");
  builder.LastFrame().fill = doc::Fill{"Red"};
  builder.Shape(5).Bounds({80, 60, 100, 80});
  builder.LastFrame().fill = doc::Fill{"Red"};
  builder.LastFrame().hidden = true;
  builder.Shape(6).Bounds({40, 0, 60, 20});
  builder.LastFrame().fill = doc::Fill{"Red"};
  // Opacity, unlike a tint, mixes with what lies behind: half of red plus half of the master's
  // blue is about 0x800080.
  builder.LastFrame().transparency.opacity = 50;
  PageRenderer renderer(d);

  auto screen = Picture(renderer);
  EXPECT_TRUE(Near(screen->GetPixel(2, 2), 0x0000FF)) << "the master's frame, behind";
  EXPECT_TRUE(Near(screen->GetPixel(15, 15), 0xFF0000)) << Hex(screen->GetPixel(15, 15));
  EXPECT_TRUE(Near(screen->GetPixel(40, 40), 0x808080)) << "the later frame is in front";
  EXPECT_TRUE(Near(screen->GetPixel(90, 10), 0x0000FF)) << "a hidden layer's frame is left out";
  EXPECT_TRUE(Near(screen->GetPixel(90, 70), 0x0000FF)) << "a hidden frame is left out";
  EXPECT_TRUE(Near(screen->GetPixel(10, 70), 0xFF0000)) << "a layer that does not print still shows";
  EXPECT_TRUE(Near(screen->GetPixel(50, 10), 0x800080, 4)) << "half opaque red over blue: " << Hex(screen->GetPixel(50, 10));

  RenderOptions output;
  // The same renderer draws again with other options, so the choice of frames has to follow the
  // options of each call.
  output.printableOnly = true;
  auto printed = Picture(renderer, output);
  EXPECT_TRUE(Near(printed->GetPixel(10, 70), 0x0000FF)) << "left out of output";
  // The four are the master's frame and frames 1, 2 and 6. Frame 3 is on the hidden layer, 4 on
  // the layer that does not print, and 5 is hidden itself.
  EXPECT_EQ(renderer.DrawnFrames(0, output).size(), 4u);
  // Leaving a frame out because of its visibility is not reported as an issue.
  EXPECT_TRUE(renderer.Issues().empty());
}

TEST(PageRendererTest, StrokesRotationAndScaleAboutTheCentre) {
  auto builder = SmallPage();
  builder.Shape(1).Bounds({20, 20, 60, 60});
  // The stroke is centred on the frame's edge: a weight of 4 at x = 20 covers 18 to 22, so pixels
  // 19 and 21 are both red.
  builder.LastFrame().stroke = doc::Stroke{4, "Red"};
  builder.Shape(2).Bounds({76, 30, 84, 70});  // tall and thin, turned a quarter: wide and flat
  builder.LastFrame().fill = doc::Fill{"Blue"};
  // The frame turns about its centre (80, 50). Its 8 x 40 box then covers 60 to 100 across and 46
  // to 54 down, so (66, 50) is inside it and (80, 35), inside before the turn, is bare paper.
  builder.LastFrame().rotation = 90;
  PageRenderer renderer(builder.Document());
  auto picture = Picture(renderer);
  EXPECT_TRUE(Near(picture->GetPixel(19, 40), 0xFF0000)) << "half the weight outside the edge";
  EXPECT_TRUE(Near(picture->GetPixel(21, 40), 0xFF0000)) << "half inside";
  EXPECT_TRUE(Near(picture->GetPixel(40, 40), 0xFFFFFF)) << "no fill";
  EXPECT_TRUE(Near(picture->GetPixel(80, 35), 0xFFFFFF)) << "turned away";
  EXPECT_TRUE(Near(picture->GetPixel(66, 50), 0x0000FF)) << "turned into view: " << Hex(picture->GetPixel(66, 50));
}

TEST(PageRendererTest, PicturesAreScaledFromTheCornerAndCropped) {
  testsupport::TempFolder folder;
  // A 20 x 20 picture, red, as a PNG made by drawing a page.
  {
    // A page of 20 x 20 points at one pixel a point becomes a 20 x 20 picture, filled to its edges
    // by the red frame.
    auto red = SmallPage();
    red.LastPage().size = {20, 20};
    red.Shape(1).Bounds({0, 0, 20, 20});
    red.LastFrame().fill = doc::Fill{"Red"};
    PageRenderer redRenderer(red.Document());
    std::string error;
    // The rest of the test reads this file, so a failure to write it ends the test here.
    ASSERT_TRUE(Picture(redRenderer)->WritePNG(folder / "red.png", &error)) << error;
  }
  auto builder = SmallPage();
  // The document is not saved. Its path is set so that the relative link "red.png" is looked up in
  // the temporary folder.
  builder.Document().file = folder / "small.lydoc";
  builder.Graphic(1, "red.png").Bounds({10, 10, 20, 20});   // 100 %: a 10-point window on the picture
  // 150 % of 20 points is 30, laid from the frame's top left corner: the picture covers 40 to 70
  // across and 10 to 40 down. Pixel (68, 38) is just inside that, and (72, 15) is past it though
  // still in the frame.
  builder.Graphic(2, "red.png").Bounds({40, 10, 90, 70}).Scale(150);  // 30 points of picture in a larger frame
  PageRenderer renderer(builder.Document());
  auto picture = Picture(renderer);
  EXPECT_TRUE(Near(picture->GetPixel(15, 15), 0xFF0000));
  EXPECT_TRUE(Near(picture->GetPixel(25, 15), 0xFFFFFF)) << "cropped at the frame";
  EXPECT_TRUE(Near(picture->GetPixel(68, 38), 0xFF0000)) << "scaled to 30 points";
  EXPECT_TRUE(Near(picture->GetPixel(72, 15), 0xFFFFFF)) << "beyond the scaled picture";
  EXPECT_TRUE(renderer.Issues().empty());
}

// What cannot be shown is drawn as a crossed frame and reported, once per
// frame, never a crash.
TEST(PageRendererTest, UnshowablePicturesAreCrossedFramesAndReported) {
  testsupport::TempFolder folder;
  // The signature is that of a real PNG, so a look at the first eight bytes would accept this
  // file; it has to be refused on what follows.
  folder.Write("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not a picture");
  folder.Write("huge.png", "");
  // A folder with a picture's name exists on disk, so a check for existence alone would let it
  // through.
  std::filesystem::create_directories(folder / "folder.png");
  // A PNG whose header claims a picture far too large to decode.
  doc::ImageSpec spec;
  spec.width = 2;
  spec.height = 2;
  doc::ImageFileWriter::WritePng(folder / "small.png", spec);
  std::string bytes = testsupport::TempFolder::Read(folder / "small.png");
  // A PNG starts with an 8-byte signature, then the chunk's 4-byte length and 4-byte type, which
  // puts the width at offset 16, high byte first. The width of 2 becomes 0x7F000002, over two
  // thousand million pixels. The chunk's checksum is not redone and no longer matches.
  bytes[16] = 0x7F;  // IHDR width's top byte
  folder.Write("giant.png", bytes);

  struct Case {
    const char* link;
    const char* reason;
    bool embedded = false;
  };
  const Case cases[] = {
      {"gone.png", "no such file"},
      {"broken.png", ""},
      {"folder.png", "not a regular file"},
      {"giant.png", ""},
      {"huge.png", ""},
      {"kept-inside.png", "embedded", true},
      {"drawing.eps", "only PNG and JPEG"},
  };
  for (const Case& c : cases) {
    auto builder = SmallPage();
    builder.Document().file = folder / "small.lydoc";
    builder.Graphic(1, c.link).Bounds({10, 10, 90, 70});
    // "kept-inside.png" is not in the folder, yet the message has to say that it is embedded
    // rather than that the file is missing.
    builder.LastFrame().graphic->link.embedded = c.embedded;
    // With left equal to right and top equal to bottom this frame has no area, but its picture
    // must still be reported. That makes the count below two.
    builder.Graphic(2, c.link).Bounds({50, 50, 50, 50});  // no size at all
    PageRenderer renderer(builder.Document());
    auto picture = Picture(renderer);
    ASSERT_TRUE(picture) << c.link;
    // (50, 40) is the middle of the frame, where the diagonals meet; the wide tolerance allows for
    // the smoothing of thin lines. (50, 20) lies between the diagonals, which at that height are
    // near x = 23 and x = 77, so it stays white.
    EXPECT_TRUE(Near(picture->GetPixel(50, 40), 0x737373, 40)) << c.link << ": the cross's centre " << Hex(picture->GetPixel(50, 40));
    EXPECT_TRUE(Near(picture->GetPixel(50, 20), 0xFFFFFF)) << c.link;
    Picture(renderer);  // drawn again: reported once
    // Issues are kept in the renderer from one drawing to the next, so the second drawing must not
    // add the same two again.
    ASSERT_EQ(renderer.Issues().size(), 2u) << c.link;
    EXPECT_EQ(renderer.Issues()[0].frameId, 1u);
    EXPECT_NE(renderer.Issues()[0].message.find(c.link), std::string::npos) << renderer.Issues()[0].message;
    EXPECT_NE(renderer.Issues()[0].message.find(c.reason), std::string::npos) << renderer.Issues()[0].message;
  }
}

TEST(PageRendererTest, GuidesGrowTheAreaByBleedAndSlug) {
  auto builder = SmallPage();
  builder.Document().settings.facingPages = false;
  builder.Document().settings.bleed = {5, 5, 5, 5};
  builder.Document().settings.slug = {20, 20, 20, 20};
  builder.Shape(1).Bounds({-10, -10, 10, 10});  // into the bleed
  builder.LastFrame().fill = doc::Fill{"Blue"};
  PageRenderer renderer(builder.Document());
  RenderOptions guides;
  guides.guides = true;
  // Without the guides option the area is the bare page, whatever bleed and slug the document
  // sets.
  EXPECT_EQ(renderer.PageArea(0, {}), (doc::Rect{0, 0, 100, 80}));
  // Bleed and slug are both measured from the page's edge, not added together: the area grows by
  // 20 on each side, not by 25.
  EXPECT_EQ(renderer.PageArea(0, guides), (doc::Rect{-20, -20, 120, 100}));
  auto plain = Picture(renderer);
  auto framed = Picture(renderer, guides);
  // 100 points of page and 20 of slug on either side. The pixel positions below depend on this
  // size, so a mismatch ends the test.
  ASSERT_EQ(framed->Width(), 140);
  EXPECT_TRUE(Near(plain->GetPixel(0, 0), 0x0000FF));
  // With guides the page's corner is at pixel (20, 20), so pixel (17, 17) is page point (-3, -3):
  // outside the page, but inside both the frame and the 5-point bleed.
  EXPECT_TRUE(Near(framed->GetPixel(17, 17), 0x0000FF)) << "the frame reaches into the bleed";
  // The bleed's top edge is at -5, which is pixel row 15, and the slug's at -20, which is row 0.
  // Row 8 is point -12, between the two lines.
  EXPECT_TRUE(Near(framed->GetPixel(60, 15), 0xED3330, 40)) << "the bleed guide: " << Hex(framed->GetPixel(60, 15));
  EXPECT_TRUE(Near(framed->GetPixel(60, 0), 0x4AA3DE, 40)) << "the slug guide: " << Hex(framed->GetPixel(60, 0));
  EXPECT_TRUE(Near(framed->GetPixel(60, 8), 0xFFFFFF)) << "between them";
}

TEST(PageRendererTest, SpreadsPutPagesSideBySide) {
  testsupport::DocumentBuilder builder("spread");
  builder.Pages(3);
  builder.LastPage().size = {300, 792};
  builder.Document().spreads.pop_back();  // page 1 alone, then 2 and 3
  // The last spread was just removed, so the third page has to move to index 1, where it joins the
  // second.
  builder.Document().pages[2].spread = 1;
  PageRenderer renderer(builder.Document());
  ASSERT_EQ(renderer.PagesOfSpread(1), (std::vector<int>{1, 2}));
  // The second page is 612 points wide, so the third begins at 612 and ends at 612 + 300 = 912.
  EXPECT_EQ(renderer.PageInSpread(2), (doc::Rect{612, 0, 912, 792}));
  EXPECT_EQ(renderer.SpreadArea(1, {}), (doc::Rect{0, 0, 912, 792}));
  // With nothing to draw on, drawing reports failure through its result.
  EXPECT_FALSE(renderer.DrawPage(nullptr, 0, {}));
  std::string error;
  EXPECT_FALSE(PagePicture::OfPage(renderer, 3, {}, &error));
  // Page indexes count from 0 and messages from 1, so index 3 is reported as page 4.
  EXPECT_EQ(error, "no page 4");
  RenderOptions huge;
  // At this scale a page of 612 x 792 points would need 61200 x 79200 pixels, nearly five thousand
  // million, so it has to be refused with a message.
  huge.scale = 100;
  EXPECT_FALSE(PagePicture::OfPage(renderer, 0, huge, &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

}  // namespace

namespace {

// Dark pixels (any channel below half) in a box of the picture.
int DarkPixels(const PagePicture& picture, int left, int top, int right, int bottom, uint32_t* last = nullptr) {
  int dark = 0;
  // The right and bottom edges are outside the box, so boxes that share an edge count no pixel
  // twice.
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const uint32_t p = picture.GetPixel(x, y);
      // One low channel is enough, so coloured ink counts as well: pure red has green and blue at
      // 0. A light grey such as 0xC0C0C0 does not count.
      if (((p >> 16) & 0xFF) < 128 || ((p >> 8) & 0xFF) < 128 || (p & 0xFF) < 128) {
        ++dark;
        // Holds the last dark pixel in row order. It is left untouched when there is none, so the
        // caller has to give it a starting value.
        if (last) *last = p;
      }
    }
  return dark;
}

TEST(PageRendererTextTest, ComposedTextIsDrawnInItsColourAndOversetIsMarkedOnScreen) {
  auto builder = SmallPage();
  builder.LastPage().size = {200, 100};
  builder.Text(1, "Hello").Bounds({10, 10, 190, 40}).Size(20);
  builder.LastRun().fill = doc::Fill{"Red"};
  builder.Text(2, "This is far too long to fit").Bounds({10, 60, 60, 90}).Size(24);
  builder.Text(3, "Nobody has it").Bounds({100, 60, 190, 90}).Font("Nonexistent Grotesk");
  builder.Text(4, "No room").Bounds({5, 95, 5, 95});  // no size: overset, nothing drawn
  builder.Shape(5).Bounds({195, 95, 195, 95});
  // A filled shape without area must neither mark the page nor raise an issue; the count of one
  // issue below covers that.
  builder.LastFrame().fill = doc::Fill{"Red"};
  PageRenderer renderer(builder.Document());
  auto screen = Picture(renderer);
  uint32_t ink = 0;
  EXPECT_GT(DarkPixels(*screen, 10, 10, 190, 40, &ink), 40) << "the glyphs";
  // Smoothing mixes red with white paper, which keeps the red channel high even at a glyph's edge,
  // so whichever dark pixel came last will do. Black text would fail here.
  EXPECT_GT((ink >> 16) & 0xFF, 200u) << "in red: " << Hex(ink);
  EXPECT_TRUE(Near(screen->GetPixel(55, 85), 0xD91A1A, 60)) << "the overset mark: " << Hex(screen->GetPixel(55, 85));
  EXPECT_GT(DarkPixels(*screen, 100, 60, 190, 90), 20) << "a missing font is drawn in another";
  // The missing font is the one issue. Text that does not fit gets a mark on screen but no entry
  // in the list.
  ASSERT_EQ(renderer.Issues().size(), 1u);
  EXPECT_EQ(renderer.Issues()[0].frameId, 3u);
  EXPECT_NE(renderer.Issues()[0].message.find("Nonexistent Grotesk Regular: the font is missing"), std::string::npos)
      << renderer.Issues()[0].message;

  RenderOptions output;
  output.printableOnly = true;
  auto printed = Picture(renderer, output);
  EXPECT_TRUE(Near(printed->GetPixel(55, 85), 0xFFFFFF, 10)) << "no mark in output";

  // Text edited after the first drawing is drawn as it is now.
  builder.Document().pages[0].frames[0].text->paragraphs[0].runs[0].text = "";
  // The renderer has already drawn this text once and has to be told that it changed. The call
  // belongs after the edit and before the next drawing.
  renderer.TextMayHaveChanged();
  EXPECT_EQ(DarkPixels(*Picture(renderer), 10, 10, 190, 40), 0);
}

// Bad text input is drawn as far as it goes, never a hang: a thread that
// loops back into itself, insets larger than the frame.
TEST(PageRendererTextTest, LoopingThreadsAndOversizedInsetsAreDrawnAsFarAsTheyGo) {
  auto builder = SmallPage();
  builder.LastPage().size = {200, 100};
  builder.Text(1, "Round and round").Bounds({10, 10, 190, 40});
  builder.Text(2, "").Bounds({10, 50, 190, 90});
  builder.Document().pages[0].frames[0].text->threadNext = 2;
  // Frame 1 leads to frame 2 and frame 2 back to frame 1, so following the thread meets no last
  // frame; composing has to stop by another rule.
  builder.Document().pages[0].frames[1].text->threadNext = 1;
  builder.Text(3, "No room inside").Bounds({10, 50, 100, 60});
  // The frame is 10 points high and the top and bottom insets take 80, which leaves a height of
  // -70 for the text.
  builder.Document().pages[0].frames[2].text->insets = {40, 40, 40, 40};
  PageRenderer renderer(builder.Document());
  auto picture = Picture(renderer);
  ASSERT_TRUE(picture);
  // The looping thread must still show its text in the first frame; a blank page would not pass.
  EXPECT_GT(DarkPixels(*picture, 10, 10, 190, 40), 20);
}

}  // namespace
