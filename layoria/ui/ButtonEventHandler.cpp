// Push buttons and picture buttons (kButtonEventHandlerImpl): the button is
// hilited while the mouse is down over it and pressed when the button comes
// up over it: its boolean data announces the press.
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IControlView.h"
#include "host/ui/LMControlEventHandler.h"
#include "layoria/core/HostImplementations.h"

namespace {
class ButtonEventHandler final : public LMControlEventHandler {
public:
  explicit ButtonEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    if (!IsViewActive()) return LMControlEventHandler::LButtonDn(e);
    GetView()->Hilite(true);
    return true;
  }
  bool LButtonDblClk(IEvent* e) override { return LButtonDn(e); }
  bool MouseDrag(IEvent* e) override {
    GetView()->Hilite(GetView()->HitTest(ViewPoint(e)));
    return true;
  }
  bool LButtonUp(IEvent* e) override {
    IControlView* view = GetView();
    const bool wasDown = view->IsHilited();
    view->Hilite(false);
    if (wasDown && view->HitTest(ViewPoint(e))) Press();
    return true;
  }

private:
  void Press() {
    InterfacePtr<IBooleanControlData> data(this, IID_IBOOLEANCONTROLDATA);
    if (!data) return;
    data->Set(true, false, true);
    data->Set(false, false, false);
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(ButtonEventHandler, kButtonEventHandlerImpl);
