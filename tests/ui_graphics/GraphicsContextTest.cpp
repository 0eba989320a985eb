// The context a view draws in: origin at the view's top-left, clipped to
// its frame, restored afterwards, nested for child views.
#include <gtest/gtest.h>

#include "host/ui/DrawStringUtils.h"
#include "host/ui/GraphicsContext.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "tests/ui_graphics/GraphicsTestSupport.h"

namespace ui_graphics_test {

namespace {

using Kind = layoria::DrawingOp::Kind;

// Opens contexts over a recording port and reads from the recorded fills where a view's drawing
// lands on the device and how it is clipped. Constructing a context moves the origin and narrows
// the clip, and destroying it undoes both, so the braces in these tests decide which view is
// current. Contexts nest on one port, the inner one ending first.
TEST(GraphicsContext, ViewsDrawInTheirOwnCoordinatesInsideTheirFrame) {
  AssertionScope assertions;
  layoria::RecordingGraphicsPort port;
  {
    GraphicsContext panel(&port, ZmRect(100, 50, 300, 250));
    EXPECT_EQ(panel.GetViewBounds(), ZmRect(0, 0, 200, 200));
    EXPECT_EQ(panel.GetUpdateRect(), ZmRect(0, 0, 200, 200));
    port.rectfill(panel.GetViewBounds());
    {
      // A child at (10, 20) of the panel, only its lower half needs drawing.
      GraphicsContext child(&port, ZmRect(10, 20, 60, 40), ZmRect(0, 10, 50, 30));
      // The requested area runs to 30, but the child is only 40 - 20 = 20 high, so it is cut to
      // the child's bounds.
      EXPECT_EQ(child.GetUpdateRect(), ZmRect(0, 10, 50, 20));
      port.rectfill(0, 0, 5, 5);
    }
    port.rectfill(1, 1, 2, 2);
  }
  EXPECT_EQ(port.GetSaveDepth(), 0);

  const std::vector<layoria::DrawingOp> fills = port.GetOps(Kind::kFill);
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].fDeviceBounds, ZmRect(100, 50, 300, 250));
  EXPECT_EQ(fills[0].fClip, ZmRect(100, 50, 300, 250));
  EXPECT_EQ(fills[1].fDeviceBounds, ZmRect(110, 70, 115, 75));
  // The child's origin is at (110, 70), so its update rows 10 to 20 become 80 to 90. The fill
  // above them is recorded all the same.
  EXPECT_EQ(fills[1].fClip, ZmRect(110, 80, 160, 90));
  // Back in the panel after the child.
  EXPECT_EQ(fills[2].fDeviceBounds, ZmRect(101, 51, 103, 53));
  EXPECT_EQ(fills[2].fClip, ZmRect(100, 50, 300, 250));
  EXPECT_TRUE(DebugAssertions::Recorded().empty());
}

TEST(GraphicsContext, UnbalancedDrawingIsTidiedUp) {
  AssertionScope assertions;
  layoria::RecordingGraphicsPort port;
  port.setrgbcolor(0, 1, 0);
  {
    GraphicsContext view(&port, ZmRect(10, 10, 20, 20));
    // Left open on purpose: the context has to unwind these two as well as its own, or the red
    // would stay current.
    port.gsave();
    port.gsave();
    port.setrgbcolor(1, 0, 0);
  }
  EXPECT_EQ(port.GetSaveDepth(), 0);
  EXPECT_TRUE(DebugAssertions::WasRaised("A view's drawing left gsave and grestore unbalanced"));
  port.rectfill(0, 0, 1, 1);
  const layoria::DrawingOp fill = port.GetOps(Kind::kFill).at(0);
  EXPECT_EQ(fill.GetColor(), (RGBColor{0, 65535, 0}));
  EXPECT_FALSE(fill.fClipped);
  EXPECT_EQ(fill.fDeviceBounds, ZmRect(0, 0, 1, 1));
}

TEST(GraphicsContext, WithoutAPortItOnlyMeasures) {
  const GraphicsContext measuring(ZmRect(0, 0, 120, 84));
  EXPECT_EQ(measuring.GetPort(), nullptr);
  EXPECT_EQ(measuring.GetViewBounds(), ZmRect(0, 0, 120, 84));
  const InterfaceFontInfo bold = InterfaceFonts::GetFont(kDialogWindowBoldFont);
  EXPECT_EQ(measuring.GetStringWidth("Problem: ", bold), DrawStringUtils::GetStringWidth("Problem: ", bold));
  // Empty text has no width but keeps the font's height.
  const StringMetrics empty = measuring.MeasureString(WideString(), bold);
  EXPECT_EQ(empty.fWidth, 0.0);
  EXPECT_GT(empty.Height(), 0.0);
}

}  // namespace

}  // namespace ui_graphics_test
