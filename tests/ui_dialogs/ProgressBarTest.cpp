// The progress window's bar: the display hands the fraction done to the
// bar's value, and the bar is filled that far.
#include <cmath>

#include "host/ui/IControlView.h"
#include "host/ui/IIntData.h"
#include "host/ui/IWindow.h"
#include "host/ui/dialog/DialogIDs.h"
#include "host/ui/dialog/RangeProgressBar.h"
#include "layoria/ui/dialog/ProgressWindow.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "tests/ui_dialogs/DialogsFixture.h"

namespace ui_dialogs_test {
namespace {

using ProgressBarTest = DialogsTest;

TEST_F(ProgressBarTest, TheBarIsFilledToTheFractionDone) {
  layoria::ProgressWindowDisplay display;
  ProgressDisplay* previous = ProgressDisplays::SetDisplay(&display);
  for (int32 position : {1, 3, 4}) {
    SCOPED_TRACE(position);
    RangeProgressBar bar(ZmString("Packaging", ZmString::kNoTranslate), 0, 4);
    bar.SetPosition(position, WideString("Copying fonts"));
    IControlView* view = fDriver->FindWidget(kProgressBarWidgetID);
    InterfacePtr<IIntData> value(view, IID_IINTDATA);
    ASSERT_TRUE(value);
    // The value counts in ten-thousandths of the range: position 3 of 4 gives 7500.
    EXPECT_EQ(value->GetInt(), position * 2500);

    IWindow* window = display.GetWindow();
    ASSERT_TRUE(window);
    layoria::RecordingGraphicsPort port;
    window->DrawWindow(&port);
    ZmRect box = view->GetBBox();
    // The view's box is relative to the window's content, while the recorded fills are in the
    // whole window's coordinates, so it is moved past the border and the title bar.
    box.MoveRel(window->GetBorderWidth(), window->GetBorderWidth() + window->GetTitleBarHeight());
    // One unit at each side of the box stays unfilled. A box 202 wide at position 3 gives 200 * 3
    // / 4 = 150.
    const ZmReal filled = (box.Width() - 2.0) * position / 4.0;
    bool found = false;
    // The window may fill other shapes as well, so one fill with the right left edge and width is
    // enough.
    for (const layoria::DrawingOp& op : port.GetOps(layoria::DrawingOp::Kind::kFill))
      found = found || (std::abs(op.fDeviceBounds.Left() - (box.Left() + 1.0)) < 0.5 &&
                        std::abs(op.fDeviceBounds.Width() - filled) < 0.5);
    EXPECT_TRUE(found) << "a fill " << filled << " wide from the bar's left";
  }
  ProgressDisplays::SetDisplay(previous);
}

}  // namespace
}  // namespace ui_dialogs_test
