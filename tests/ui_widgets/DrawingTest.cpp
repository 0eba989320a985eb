// What the widgets draw: the texts and marks of the test dialog on the
// recording port, redrawing only what was invalidated, and the dialog's
// picture as PNG (left in build/test-output/ui_widgets/ for people to look
// at).
#include <gtest/gtest.h>

#include <fstream>

#include "host/ui/DrawStringUtils.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/WidgetUtils.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "tests/ui_widgets/UIWidgetsFixture.h"

namespace ui_widgets_test {
namespace {

// The tests share no window: each opens the view it needs, so what has been drawn or invalidated
// starts anew every time.
class DrawingTest : public UIWidgetsTest {};

// Returns the first text operation whose whole string equals |text|, or nullptr if there is none;
// part of a longer string does not match. The pointer is good only as long as the recorded
// operations it points into.
const layoria::DrawingOp* FindText(const layoria::RecordingGraphicsPort& port, const char* text) {
  for (const layoria::DrawingOp& op : port.GetOps())
    if (op.fKind == layoria::DrawingOp::Kind::kText && op.fText == WideString(text)) return &op;
  return nullptr;
}

// Strokes whose device bounds lie inside |box| (window picture coordinates).
int CountStrokesIn(const layoria::RecordingGraphicsPort& port, const ZmRect& box) {
  int count = 0;
  // A stroke that crosses the edge of the box is not counted, so marks of neighbouring widgets
  // stay out of the result.
  for (const layoria::DrawingOp& op : port.GetOps(layoria::DrawingOp::Kind::kStroke))
    if (box.Contains(op.fDeviceBounds)) ++count;
  return count;
}

TEST_F(DrawingTest, TheDialogDrawsEveryTextWhereItsWidgetIs) {
  InterfacePtr<IWindow> window = Open(kDialogView);
  layoria::RecordingGraphicsPort port;
  window->DrawWindow(&port);
  // A depth of 0 means that every saved state of the port was restored by the end of the drawing.
  EXPECT_EQ(port.GetSaveDepth(), 0);
  // Widget boxes are measured from the window's content, while recorded bounds include the frame.
  // The border shifts both axes and the title bar only the vertical one.
  const ZmPoint offset(window->GetBorderWidth(), window->GetBorderWidth() + window->GetTitleBarHeight());
  const char* texts[] = {"Widget test", "Name:", "Untitled", "Rows per error:", "100", "Show hidden data",
                         "Profile:",    "Basic", "Pages",    "All",             "Range:", "1-3", "Cancel", "OK"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_NE(FindText(port, text), nullptr);
  }
  // The button's title is centred in the button.
  const layoria::DrawingOp* ok = FindText(port, "OK");
  ASSERT_NE(ok, nullptr);
  ZmRect button = Widget(kOKButtonWidgetID)->GetBBox();
  button.MoveRel(offset.X(), offset.Y());
  EXPECT_NEAR(ok->fDeviceBounds.CenterX(), button.CenterX(), 1.0);
  EXPECT_TRUE(button.Contains(ok->fDeviceBounds));
  // Disabled text is drawn in the disabled colour.
  RGBColor disabled;
  InterfaceColors::GetThemeColor(kThemeStaticTextDisabled, disabled);
  EXPECT_EQ(FindText(port, "1-3")->GetColor(), disabled);

  // Selecting the check box adds its tick.
  ZmRect box = Widget(kHiddenDataCheckWID)->GetBBox();
  box.MoveRel(offset.X(), offset.Y());
  // The picture is compared before and after the change, so the box's own outline does not matter.
  // A new port records the second picture, which keeps the first one's strokes out of the second
  // count.
  const int before = CountStrokesIn(port, box);
  InterfacePtr<ITriStateControlData>(Widget(kHiddenDataCheckWID), IID_ITRISTATECONTROLDATA)->Select();
  layoria::RecordingGraphicsPort after;
  window->DrawWindow(&after);
  EXPECT_EQ(CountStrokesIn(after, box), before + 1);
}

TEST_F(DrawingTest, AnUpdateDrawsOnlyWhatWasInvalidated) {
  InterfacePtr<IWindow> window = Open(kSwatchView);
  auto* swatch = dynamic_cast<TestSwatchView*>(Widget(30));
  ASSERT_NE(swatch, nullptr);
  window->Update();
  // The counter separates the cases: an update with nothing invalid must not call the view, and
  // one small invalid rectangle causes a single draw.
  EXPECT_EQ(swatch->fDrawCount, 1);
  window->Update();
  EXPECT_EQ(swatch->fDrawCount, 1) << "nothing was invalidated";
  EXPECT_FALSE(window->NeedsUpdate());
  swatch->Invalidate(ZmRect(0, 0, 5, 5));
  EXPECT_TRUE(window->NeedsUpdate());
  window->Update();
  EXPECT_EQ(swatch->fDrawCount, 2);
  // ForceRedraw draws at once, without waiting for an Update, so the count rises immediately.
  swatch->ForceRedraw();
  EXPECT_EQ(swatch->fDrawCount, 3);
  swatch->Hide();
  window->Update();
  EXPECT_EQ(swatch->fDrawCount, 3) << "a hidden view is not drawn";
}

TEST_F(DrawingTest, TheDialogsPictureIsAWindowOfTheRightSize) {
  InterfacePtr<IWindow> window = Open(kDialogView);
  // A person's session: a ticked box, a typed name, a chosen profile.
  fDriver->Click(kHiddenDataCheckWID);
  fDriver->Click(kNameEditWID);
  fDriver->PressKey(kVirtualCharKey, kControlModifier, U'a');
  fDriver->TypeText(WideString("Magazine"));
  fDriver->PickListItem(kProfileDropDownWID, 1);
  fDriver->Click(kNameEditWID);  // the name box has the focus in the picture
  const std::string path = OutputFolder() + "/dialog.png";
  ASSERT_TRUE(fDriver->TakePicture(path)) << fDriver->GetLastFailure();

  std::ifstream in(path, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A PNG starts with 8 bytes of signature, then 8 bytes of length and type for the header chunk,
  // then width and height of 4 bytes each, so 24 bytes are needed to read both.
  ASSERT_GT(png.size(), 24u);
  ASSERT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
  // PNG stores its numbers with the highest byte first. The cast to uchar keeps bytes above 0x7F
  // from turning negative before they are shifted.
  auto be32 = [&](std::size_t at) {
    return (uint32(uchar(png[at])) << 24) | (uint32(uchar(png[at + 1])) << 16) | (uint32(uchar(png[at + 2])) << 8) |
           uint32(uchar(png[at + 3]));
  };
  EXPECT_EQ(be32(16), 362u);  // 360 + the border
  EXPECT_EQ(be32(20), 264u);  // 236 + the border and the title bar

  // The same picture, drawn again, shows each part in its colour.
  layoria::CairoGraphicsPort picture(362, 264);
  window->DrawWindow(&picture);
  // The border of 1 and the title bar of 26 points, so that the pixel positions below can be given
  // in the window's content coordinates.
  const ZmPoint offset(1, 27);
  // The mask drops the highest byte and leaves the three colour bytes for the comparison.
  auto pixel = [&](const ZmPoint& at) { return picture.GetPixel(int32(at.X() + offset.X()), int32(at.Y() + offset.Y())) & 0xFFFFFF; };
  EXPECT_EQ(pixel(ZmPoint(5, 5)), 0xECECECu) << "the window's background";
  EXPECT_EQ(pixel(ZmPoint(300, 30)), 0xFFFFFFu) << "inside the name box, right of its text";
  EXPECT_EQ(pixel(ZmPoint(97, 25)), 0x3B82D6u) << "the focused box's ring";
  const ZmRect check = Widget(kHiddenDataCheckWID)->GetBBox();
  EXPECT_NE(pixel(ZmPoint(check.Left() + 6, check.CenterY())), 0xFFFFFFu) << "the tick";
  // Counts pixels over the whole picture, frame included, as a rough sign that texts were really
  // painted; the exact number would depend on the font.
  int dark = 0;
  for (int32 y = 0; y < 264; ++y)
    for (int32 x = 0; x < 362; ++x)
      if ((picture.GetPixel(x, y) & 0xFF) < 0x60) ++dark;
  EXPECT_GT(dark, 500) << "texts and frames";
}

TEST_F(DrawingTest, StaticMultiLineTextBreaksItsLinesToItsWidth) {
  InterfacePtr<IWindow> window = Open(kMultiLineView);
  layoria::RecordingGraphicsPort port;
  window->DrawWindow(&port);
  std::vector<WideString> lines;
  for (const layoria::DrawingOp& op : port.GetOps(layoria::DrawingOp::Kind::kText))
    if (op.fText != WideString("Widget test")) {
      lines.push_back(op.fText);
      // The box is 204 wide and 4 of that is not available to text, leaving 200. The tiny
      // allowance takes up rounding in the measured width.
      EXPECT_LE(op.fTextWidth, 204 - 4 + 1e-8) << op.fText;
    }
  ASSERT_GE(lines.size(), 3u);
  WideString joined;
  // Joining the lines with one space must give back the full sentence, which shows that breaking
  // removes just the space at each break and neither loses nor repeats a word.
  for (const WideString& line : lines) joined += (joined.empty() ? WideString() : WideString(" ")) + line;
  EXPECT_EQ(joined, WideString("A multi-line text breaks its lines at the spaces to fit the width of its box."));
  const std::string path = OutputFolder() + "/multiline.png";
  EXPECT_TRUE(fDriver->TakePicture(path));
}

}  // namespace
}  // namespace ui_widgets_test
