// Push buttons and picture buttons (kButtonEventHandlerImpl): the button is
// hilited while the mouse is down over it and pressed when the button comes
// up over it: its boolean data announces the press.
#include "host/ui/IBooleanControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/PressTracker.h"

namespace layoria {

namespace {
class ButtonEventHandler final : public PressTracker {
public:
  explicit ButtonEventHandler(IZmUnknown* boss) : PressTracker(boss) {}

protected:
  void Pressed() override {
    InterfacePtr<IBooleanControlData> data(this, IID_IBOOLEANCONTROLDATA);
    if (!data) return;
    data->Set(true, false, true);
    data->Set(false, false, false);
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(ButtonEventHandler, kButtonEventHandlerImpl);

}  // namespace layoria
