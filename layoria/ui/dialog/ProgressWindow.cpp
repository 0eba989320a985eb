/*
 * Shows running progress in one window, which opens when a bar starts and closes when the bar it
 * is following ends. Each notification carries the bar itself, and Show copies its title, fraction
 * and item into the window's widgets. The fraction travels as a whole number of steps in the bar
 * widget's IIntData, which ProgressBarView turns back into a width when it draws. The display
 * follows one bar at a time through fBar, and notifications from other bars are ignored.
 */
#include "layoria/ui/dialog/ProgressWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/core/LocaleSetting.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IIntData.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/LMControlView.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/dialog/DialogIDs.h"
#include "layoria/core/Application.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/ViewFactory.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/WindowList.h"

namespace layoria {

namespace {
// The bar's value (its IIntData) counts the fraction done in these steps.
constexpr int32 kProgressSteps = 10000;

// The bar (kProgressBarViewImpl): a sunken track filled to the fraction
// (from the right in a right-to-left locale).
class ProgressBarView final : public LMControlView {
public:
  explicit ProgressBarView(IZmUnknown* boss) : LMControlView(boss) {}
  // The frame goes on last so that it lies over the edges of the track and the fill.
  void Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    if (!port || !IsVisible()) return;
    const ZmRect r = GetLocalFrame();
    WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(kInterfaceEditBackground));
    InterfacePtr<IIntData> value(this, IID_IINTDATA);
    // A missing value draws an empty bar, and a value outside the range is held to its nearest
    // end.
    const ZmReal fraction = value ? std::clamp(value->GetInt(), 0, kProgressSteps) / ZmReal(kProgressSteps) : 0.0;
    // One unit is kept free on each side: at width 102 and value 2500 the fill is 25 wide, from 1
    // to 26, or from 76 to 101 when right-to-left.
    const ZmReal filled = (r.Width() - 2.0) * fraction;
    const ZmRect bar = LocaleSetting::IsRightToLeft() ? ZmRect(r.Right() - 1.0 - filled, 1.0, r.Right() - 1.0, r.Bottom() - 1.0)
                                                      : ZmRect(1.0, 1.0, 1.0 + filled, r.Bottom() - 1.0);
    WidgetDrawing::FillRect(port, bar, WidgetDrawing::Color(kInterfaceSelectionBackground));
    WidgetDrawing::FrameRect(port, r, WidgetDrawing::Color(kInterfaceFrame));
  }
};

IControlView* Find(IWindow* window, WidgetID id) {
  InterfacePtr<IPanelControlData> panel(window, IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(id) : nullptr;
}
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(ProgressBarView, kProgressBarViewImpl);

ProgressWindowDisplay::ProgressWindowDisplay() = default;
// Closes a window that is still open when the display goes away in the middle of a bar.
ProgressWindowDisplay::~ProgressWindowDisplay() {
  if (fWindow) fWindow->Close();
}

// A window that is already open is taken over by the new bar instead of opening a second one.
void ProgressWindowDisplay::ProgressStarted(const RangeProgressBar& bar) {
  fBar = &bar;
  if (!fWindow) {
    std::string error;
    InterfacePtr<IControlView> view =
        ViewFactory::CreateView(kLayoriaHostPluginID, kProgressViewRsrcID, LocaleSetting::GetLocale().GetCode(), &error);
    // Without a view or a window the bar simply runs unseen, since Show does nothing while fWindow
    // is null.
    if (!view) return;
    fWindow.reset(WindowUtils::CreateWindowForView(view.get(), bar.GetTitle()));
    if (!fWindow) return;
    fWindow->Open();
  }
  Show(bar);
}

void ProgressWindowDisplay::ProgressChanged(const RangeProgressBar& bar) {
  if (&bar == fBar) Show(bar);
}

void ProgressWindowDisplay::ProgressEnded(const RangeProgressBar& bar) {
  if (&bar != fBar) return;
  fBar = nullptr;
  // The member is emptied before Close runs, so GetWindow already answers null and the destructor
  // has nothing left to close.
  if (fWindow) std::exchange(fWindow, nullptr)->Close();
}

void ProgressWindowDisplay::Show(const RangeProgressBar& bar) {
  if (!fWindow) return;
  fWindow->SetTitle(bar.GetTitle());
  IControlView* barView = Find(fWindow.get(), kProgressBarWidgetID);
  if (InterfacePtr<IIntData> value(barView, IID_IINTDATA); value) {
    // Rounds to the nearest step: one third becomes 3333.
    value->Set(static_cast<int32>(std::lround(std::clamp(bar.GetFraction(), 0.0, 1.0) * kProgressSteps)));
    barView->Invalidate();
  }
  InterfacePtr<ITextControlData> text(Find(fWindow.get(), kProgressTextWidgetID), IID_ITEXTCONTROLDATA);
  if (text) text->SetString(ZmString(bar.GetItem(), ZmString::kNoTranslate), true, false);
  WindowList::UpdateAll();
}

}  // namespace layoria
