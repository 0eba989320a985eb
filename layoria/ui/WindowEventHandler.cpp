// The window's own handler (kWindowEventHandlerImpl), last in every chain:
// Tab and Shift-Tab move the keyboard focus to the next (previous) widget
// that can have it, in the order of the widget tree.
#include "host/ui/EventUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/WidgetUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/FocusTraversal.h"

namespace layoria {

namespace {
class WindowEventHandler final : public LMControlEventHandler {
public:
  explicit WindowEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool KeyDown(IEvent* e) override {
    if (e->GetVirtualKey() != kVirtualTabKey || e->ControlKeyDown() || e->AltKeyDown()) return false;
    InterfacePtr<IWindow> window(this, IID_IWINDOW);
    return FocusTraversal::MoveFocus(window.get(), GetView(), e->ShiftKeyDown());
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(WindowEventHandler, kWindowEventHandlerImpl);

}  // namespace layoria
