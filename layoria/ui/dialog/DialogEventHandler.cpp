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
#include "layoria/ui/FocusTraversal.h"
#include "layoria/ui/dialog/Dialog.h"

namespace layoria {

namespace {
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
    return FocusTraversal::MoveFocus(window.get(), GetView(), backwards);
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(DialogEventHandler, kDialogEventHandlerImpl);

}  // namespace layoria
