// The window's own handler (kWindowEventHandlerImpl), last in every chain:
// Tab and Shift-Tab move the keyboard focus to the next (previous) widget
// that can have it, in the order of the widget tree.
#include <vector>

#include "host/ui/EventUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/WidgetUtils.h"
#include "layoria/core/HostImplementations.h"

namespace {
void CollectFocusable(IControlView* view, std::vector<InterfacePtr<IEventHandler>>& out) {
  if (!view->IsVisible() || !view->IsEnabled()) return;
  InterfacePtr<IEventHandler> handler(view, IID_IEVENTHANDLER);
  if (handler && handler->CanHaveKeyFocus()) out.push_back(handler);
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  for (int32 i = 0; panel && i < panel->Length(); ++i)
    if (IControlView* child = panel->GetWidget(i)) CollectFocusable(child, out);
}

class WindowEventHandler final : public LMControlEventHandler {
public:
  explicit WindowEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool KeyDown(IEvent* e) override {
    if (e->GetVirtualKey() != kVirtualTabKey || e->ControlKeyDown() || e->AltKeyDown()) return false;
    InterfacePtr<IWindow> window(this, IID_IWINDOW);
    IControlView* root = GetView();
    if (!window || !root) return false;
    std::vector<InterfacePtr<IEventHandler>> focusable;
    CollectFocusable(root, focusable);
    if (focusable.empty()) return true;
    const auto count = static_cast<int32>(focusable.size());
    int32 at = -1;
    for (int32 i = 0; i < count; ++i)
      if (focusable[i].get() == window->GetKeyFocus()) at = i;
    const int32 next = at < 0 ? (e->ShiftKeyDown() ? count - 1 : 0) : (at + (e->ShiftKeyDown() ? count - 1 : 1)) % count;
    window->SetKeyFocus(focusable[next].get());
    return true;
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(WindowEventHandler, kWindowEventHandlerImpl);
