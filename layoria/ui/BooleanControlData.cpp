// The host's IBooleanControlData (kBooleanControlDataImpl), persistent.
#include "host/core/CZmUnknown.h"
#include "host/core/IZmStream.h"
#include "host/ui/IBooleanControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetHelpers.h"

namespace layoria {

namespace {
class BooleanControlData final : public CZmUnknown<IBooleanControlData> {
public:
  explicit BooleanControlData(IZmUnknown* boss) : CZmUnknown<IBooleanControlData>(boss) {}

  void Set(bool value, bool invalidate, bool notifyOfChange) override {
    // Comes before the value changes, as in the other setters of persistent data.
    PreDirty();
    // Stored before the redraw and the message, so that whoever answers them by asking GetBool
    // gets the new value. The old value is not compared: setting true twice with notifyOfChange
    // sends the message twice.
    fValue = value;
    if (invalidate) WidgetHelpers::InvalidateWidget(this);
    if (notifyOfChange)
      WidgetHelpers::Broadcast(this, value ? kTrueStateMessage : kFalseStateMessage, IID_IBOOLEANCONTROLDATA);
  }
  bool GetBool() const override { return fValue; }
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferBool(fValue); }

private:
  bool fValue = false;
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(BooleanControlData, kBooleanControlDataImpl);

}  // namespace layoria
