// The recording back end keeps every drawing operation, in order, with the
// state it was drawn in.
#include <gtest/gtest.h>

#include "host/ui/DrawStringUtils.h"
#include "layoria/ui/graphics/IconRegistry.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "tests/ui_graphics/GraphicsTestSupport.h"

namespace ui_graphics_test {

namespace {

using Kind = layoria::DrawingOp::Kind;

constexpr PluginID kPlugin = 0x9C01;

// Each test gets a fresh port, while the icon registry is shared by the whole process. The icon is
// therefore added before each test and removed after it, so that nothing stays behind for the next
// one.
class RecordingGraphicsPortTest : public ::testing::Test {
protected:
 void SetUp() override {
   // The 12 by 10 size matters: it comes back as the size of the icon's bounds in the first test.
   // A fatal failure here keeps the test body from running.
   ASSERT_TRUE(layoria::IconRegistry::Get().AddIcon(kPlugin, 6110, SolidPNG(12, 10, 0, 1, 0), nullptr));
 }
  void TearDown() override { layoria::IconRegistry::Get().RemovePlugin(kPlugin); }

  // Members are built in declaration order and destroyed in reverse, so this scope exists before
  // the port and outlives it.
  AssertionScope fAssertions;
  layoria::RecordingGraphicsPort fPort;
};

// Building a path or moving the current point leaves no operation of its own; the result shows up
// inside the operation that paints it.
TEST_F(RecordingGraphicsPortTest, RecordsASmallDrawingInOrder) {
  const InterfaceFontInfo bold = InterfaceFonts::GetFont(kDialogWindowBoldFont);
  fPort.gsave();
  fPort.setrgbcolor(1.0, 0.0, 0.0);
  fPort.rectfill(10, 20, 30, 40);
  fPort.setlinewidth(2.0);
  fPort.newpath();
  fPort.moveto(0, 0);
  fPort.lineto(50, 5);
  fPort.stroke();
  fPort.selectfont(bold);
  fPort.moveto(4, 16);
  fPort.show("Errors");
  fPort.drawicon(kPlugin, 6110, 60, 2, true);
  fPort.grestore();

  std::vector<Kind> kinds;
  for (const layoria::DrawingOp& op : fPort.GetOps()) kinds.push_back(op.fKind);
  // Thirteen calls leave nine operations: newpath, lineto and the two moveto calls are the four
  // that record nothing.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::kSave, Kind::kSetColor, Kind::kFill, Kind::kSetLineWidth, Kind::kStroke,
                                      Kind::kSelectFont, Kind::kText, Kind::kIcon, Kind::kRestore}))
      << fPort.Describe();

  const std::vector<layoria::DrawingOp> paints = fPort.GetPaints();
  // The paints are the operations that put something on the page: fill, stroke, text and icon, in
  // call order. The size is asserted because the code below indexes up to 3.
  ASSERT_EQ(paints.size(), 4u);
  const layoria::DrawingOp& fill = paints[0];
  EXPECT_TRUE(fill.fIsRectangle);
  // rectfill takes a corner and a size, ZmRect takes two corners: 10 + 30 = 40 and 20 + 40 = 60.
  EXPECT_EQ(fill.fBounds, ZmRect(10, 20, 40, 60));
  // Colour components from 0 to 1 are read back on a scale of 0 to 65535, so 1.0 becomes 65535.
  EXPECT_EQ(fill.GetColor(), (RGBColor{65535, 0, 0}));

  const layoria::DrawingOp& line = paints[1];
  EXPECT_FALSE(line.fIsRectangle);
  // The path of the stroke holds just its own two segments; the rectangle filled earlier is not
  // part of it.
  ASSERT_EQ(line.fPath.size(), 2u);
  EXPECT_EQ(line.fPath[0].fKind, layoria::PathSegment::Kind::kMove);
  EXPECT_EQ(line.fPath[1].fPoints.at(0), ZmPoint(50, 5));
  EXPECT_EQ(line.fLineWidth, 2.0);

  const layoria::DrawingOp& text = paints[2];
  EXPECT_EQ(text.fText, WideString("Errors"));
  EXPECT_EQ(text.fFont, bold);
  // The text operation carries the current point it was shown at, here the one set by the second
  // moveto.
  EXPECT_EQ(text.fX, 4.0);
  EXPECT_EQ(text.fY, 16.0);
  EXPECT_DOUBLE_EQ(text.fTextWidth, DrawStringUtils::GetStringWidth("Errors", bold));
  EXPECT_EQ(text.GetColor(), (RGBColor{65535, 0, 0}));

  const layoria::DrawingOp& icon = paints[3];
  EXPECT_EQ(icon.fPlugin, kPlugin);
  EXPECT_EQ(icon.fIconID, 6110u);
  EXPECT_TRUE(icon.fDimmed);
  EXPECT_TRUE(icon.fIconFound);
  // The bounds come from the registered image: 60 + 12 = 72 and 2 + 10 = 12.
  EXPECT_EQ(icon.fBounds, ZmRect(60, 2, 72, 12));

  EXPECT_EQ(fPort.GetSaveDepth(), 0);
  EXPECT_TRUE(DebugAssertions::Recorded().empty());
}

// The same rectangle is filled twice, once inside the gsave pair and once after it, so a
// difference between the two operations can only come from the restored state: colour, opacity,
// translation and clip.
TEST_F(RecordingGraphicsPortTest, GrestoreBringsTheSavedStateBack) {
  fPort.setrgbcolor(0.0, 0.0, 1.0);
  fPort.setopacity(0.5);
  fPort.gsave();
  fPort.setrgbcolor(1.0, 1.0, 0.0);
  fPort.setopacity(1.0);
  fPort.translate(100, 50);
  fPort.rectclip(0, 0, 10, 10);
  fPort.rectfill(2, 2, 4, 4);
  fPort.grestore();
  fPort.rectfill(2, 2, 4, 4);

  const std::vector<layoria::DrawingOp> fills = fPort.GetOps(Kind::kFill);
  ASSERT_EQ(fills.size(), 2u);
  // Device bounds include the translation: 2 + 100 = 102 and 2 + 50 = 52, then 4 more each way for
  // the size.
  EXPECT_EQ(fills[0].fDeviceBounds, ZmRect(102, 52, 106, 56));
  EXPECT_TRUE(fills[0].fClipped);
  // The clip is kept in device coordinates too. It was set after the translation, so 0 to 10
  // becomes 100 to 110 across and 50 to 60 down.
  EXPECT_EQ(fills[0].fClip, ZmRect(100, 50, 110, 60));
  EXPECT_EQ(fills[0].fOpacity, 1.0);
  EXPECT_EQ(fills[1].fDeviceBounds, ZmRect(2, 2, 6, 6));
  EXPECT_FALSE(fills[1].fClipped);
  EXPECT_EQ(fills[1].fOpacity, 0.5);
  EXPECT_EQ(fills[1].GetColor(), (RGBColor{0, 0, 65535}));
}

TEST_F(RecordingGraphicsPortTest, PathsKeepTheirSegments) {
  fPort.moveto(0, 0);
  fPort.curveto(10, 0, 20, 10, 20, 20);
  fPort.lineto(0, 20);
  fPort.closepath();
  fPort.fill();
  fPort.rectpath(5, 5, 10, 10);
  fPort.clip();
  // Painting consumed the path: a stroke now has nothing.
  fPort.stroke();

  const std::vector<layoria::DrawingOp>& ops = fPort.GetOps();
  // Three operations remain, the fill, the clip and the stroke.
  ASSERT_EQ(ops.size(), 3u);
  using S = layoria::PathSegment::Kind;
  std::vector<S> segments;
  for (const layoria::PathSegment& s : ops[0].fPath) segments.push_back(s.fKind);
  EXPECT_EQ(segments, (std::vector<S>{S::kMove, S::kCurve, S::kLine, S::kClose}));
  EXPECT_EQ(ops[0].fPath[1].fPoints.size(), 3u);
  // The curve's control points (10, 0) and (20, 10) lie inside the box spanned by the end points,
  // so they do not widen it.
  EXPECT_EQ(ops[0].fBounds, ZmRect(0, 0, 20, 20));
  EXPECT_FALSE(ops[0].fIsRectangle);
  EXPECT_EQ(ops[1].fKind, Kind::kClip);
  EXPECT_TRUE(ops[1].fIsRectangle);
  // A stroke without a path is still recorded, with no segments, and it carries the clip that was
  // set just before it.
  EXPECT_TRUE(ops[2].fPath.empty());
  EXPECT_TRUE(ops[2].fClipped);
  EXPECT_EQ(ops[2].fClip, ZmRect(5, 5, 15, 15));
}

TEST_F(RecordingGraphicsPortTest, TextMovesTheCurrentPoint) {
  const InterfaceFontInfo font = InterfaceFonts::GetDefaultFont();
  fPort.moveto(10, 20);
  fPort.show("Bold: ");
  fPort.show("value");
  const std::vector<layoria::DrawingOp> texts = fPort.GetOps(Kind::kText);
  ASSERT_EQ(texts.size(), 2u);
  // No font was selected, so the port must use the default one. The second show starts where the
  // first ended, at 10 plus the width of the first text, with no moveto between them.
  EXPECT_DOUBLE_EQ(texts[1].fX, 10.0 + DrawStringUtils::GetStringWidth("Bold: ", font));
  EXPECT_EQ(texts[1].fY, 20.0);
  // The y of the current point is the baseline: the bounds reach up from it by the ascent and down
  // by the descent.
  EXPECT_DOUBLE_EQ(texts[0].fBounds.Top(), 20.0 - DrawStringUtils::GetFontAscent(font));
  EXPECT_DOUBLE_EQ(texts[0].fBounds.Bottom(), 20.0 + DrawStringUtils::GetFontDescent(font));
  EXPECT_EQ(fPort.GetTexts(), (std::vector<WideString>{"Bold: ", "value"}));
}

// Each misuse must raise its own assertion and leave neither an operation nor a changed save depth
// behind.
TEST_F(RecordingGraphicsPortTest, MisuseIsReportedAndDrawsNothing) {
  struct Case {
    const char* name;
    void (*misuse)(layoria::RecordingGraphicsPort&);
    const char* assertion;
  };
  const Case cases[] = {
      {"grestore without gsave", [](layoria::RecordingGraphicsPort& p) { p.grestore(); }, "grestore without gsave"},
      {"show without a current point", [](layoria::RecordingGraphicsPort& p) { p.show("lost"); },
       "show without a current point"},
      {"show after fill", [](layoria::RecordingGraphicsPort& p) {
         p.rectpath(0, 0, 5, 5);
         // Filling uses up the path and the current point with it, so the show that follows has no
         // place to start.
         p.fill();
         p.show("lost");
       },
       "show without a current point"},
      {"scale by zero", [](layoria::RecordingGraphicsPort& p) { p.scale(0, 1); }, "scale by zero or not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two cases expect the same message. Without this call the second of them could pass on the
    // assertion raised by the first.
    DebugAssertions::Clear();
    layoria::RecordingGraphicsPort port;
    c.misuse(port);
    EXPECT_TRUE(DebugAssertions::WasRaised(c.assertion));
    EXPECT_TRUE(port.GetOps(Kind::kText).empty());
    EXPECT_TRUE(port.GetOps(Kind::kRestore).empty());
    EXPECT_TRUE(port.GetOps(Kind::kScale).empty());
    EXPECT_EQ(port.GetSaveDepth(), 0);
  }
}

TEST_F(RecordingGraphicsPortTest, MissingIconIsRecordedAsPlaceholderAndAsserted) {
  fPort.drawicon(kPlugin, 9300, 4, 4, false);
  const std::vector<layoria::DrawingOp> icons = fPort.GetOps(Kind::kIcon);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_FALSE(icons[0].fIconFound);
  // A missing icon has no size of its own, so the placeholder takes 16 by 16: 4 + 16 = 20 both
  // ways.
  EXPECT_EQ(icons[0].fBounds, ZmRect(4, 4, 20, 20));
  EXPECT_TRUE(DebugAssertions::WasRaised("Icon 9300 of plug-in 0x9C01 is missing"));
}

}  // namespace

}  // namespace ui_graphics_test
