// A dialog window's own handler (kDialogEventHandlerImpl), last in every
// chain: Return and Enter press the default button, Escape the cancel
// button; Tab and Shift-Tab move the keyboard focus through the widgets that
// can have it, in the order of the widget tree.
#include <vector>

#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/LMControlEventHandler.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/dialog/Dialog.h"

namespace {
void CollectFocusable(IControlView* view, std::vector<InterfacePtr<IEventHandler>>& out) {
  if (!view->IsVisible() || !view->IsEnabled()) return;
  InterfacePtr<IEventHandler> handler(view, IID_IEVENTHANDLER);
  if (handler && handler->CanHaveKeyFocus()) out.push_back(handler);
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  for (int32 i = 0; panel && i < panel->Length(); ++i)
    if (IControlView* child = panel->GetWidget(i)) CollectFocusable(child, out);
}

class DialogEventHandler final : public LMControlEventHandler {
public:
  explicit DialogEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool KeyDown(IEvent* e) override {
    Dialog* dialog = Dialog::From(this);
    if (e->GetVirtualKey() == kVirtualTabKey && !e->ControlKeyDown() && !e->AltKeyDown()) return MoveFocus(e->ShiftKeyDown());
    if (!dialog || e->ControlKeyDown() || e->AltKeyDown()) return false;
    if (e->IsKey(kVirtualReturnKey)) {
      dialog->PressButton(dialog->GetDefaultButton());
      return true;
    }
    if (e->GetVirtualKey() == kVirtualEscapeKey) {
      dialog->PressButton(dialog->GetCancelButton());
      return true;
    }
    return false;
  }

private:
  bool MoveFocus(bool backwards) {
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
    const int32 next = at < 0 ? (backwards ? count - 1 : 0) : (at + (backwards ? count - 1 : 1)) % count;
    window->SetKeyFocus(focusable[next].get());
    return true;
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(DialogEventHandler, kDialogEventHandlerImpl);
