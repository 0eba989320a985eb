// The event handler of a document window's layout view area
// (kLayoutViewAreaEventHandlerImpl): a click selects the front-most frame
// of the page under the mouse (Shift adds it to the selection or takes it
// out), a click on no frame deselects; the wheel scrolls through the
// document, Control with the wheel zooms; once clicked, the pages have the
// keys: Page Up and Page Down go a page back and on.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/doc/ISelectionManager.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IEvent.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/panel/PanelIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/LayoutView.h"

namespace layoria::doc {

namespace {

constexpr double kWheelStep = 48;     // view units a notch
constexpr double kZoomStep = 1.25;    // a notch with Control

class LayoutViewAreaEH final : public LMControlEventHandler {
public:
  using LMControlEventHandler::LMControlEventHandler;

  bool LButtonDn(IEvent* e) override {
    LayoutView* view = LayoutView::OfArea(this);
    InterfacePtr<ISelectionManager> selection(view, IID_ISELECTIONMANAGER);
    if (!view || !selection) return LMControlEventHandler::LButtonDn(e);
    if (!EventUtils::HasKeyFocus(this)) EventUtils::SetKeyFocus(this);  // a click gives the pages the keys
    const uint32 frame = view->FrameAt(ViewPoint(e));
    if (e->ShiftKeyDown()) {
      if (frame == 0) return true;
      std::vector<uint32> frames = selection->GetSelectedFrames();
      auto found = std::find(frames.begin(), frames.end(), frame);
      if (found != frames.end()) frames.erase(found);
      else frames.push_back(frame);
      if (frames.empty()) selection->DeselectAll();
      else selection->SelectFrames(frames);
    } else if (frame != 0) {
      selection->SelectFrames({frame});
    } else {
      selection->DeselectAll();
    }
    return true;
  }

  bool MouseWheel(IEvent* e) override {
    LayoutView* view = LayoutView::OfArea(this);
    if (!view || e->GetWheelDelta() == 0) return LMControlEventHandler::MouseWheel(e);
    if (e->ControlKeyDown()) {
      const double zoom = view->Geometry().scale;
      view->SetZoom(zoom * std::pow(kZoomStep, e->GetWheelDelta()));
    } else {
      view->ScrollThrough(-kWheelStep * e->GetWheelDelta());
    }
    return true;
  }

  bool CanHaveKeyFocus() const override { return true; }

  bool KeyDown(IEvent* e) override {
    LayoutView* view = LayoutView::OfArea(this);
    if (view && e->IsKey(kVirtualPageDownKey)) return view->ShowPage(view->GetCurrentPageIndex() + 1), true;
    if (view && e->IsKey(kVirtualPageUpKey)) return view->ShowPage(view->GetCurrentPageIndex() - 1), true;
    return LMControlEventHandler::KeyDown(e);
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(LayoutViewAreaEH, kLayoutViewAreaEventHandlerImpl);

}  // namespace layoria::doc
