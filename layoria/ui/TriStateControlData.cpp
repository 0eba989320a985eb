// The host's ITriStateControlData (kTriStateControlDataImpl), persistent:
// the state.
#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/core/IZmStream.h"
#include "host/ui/ITriStateControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetHelpers.h"

namespace layoria {

namespace {
class TriStateControlData final : public CZmUnknown<ITriStateControlData> {
public:
  explicit TriStateControlData(IZmUnknown* boss) : CZmUnknown<ITriStateControlData>(boss) {}

  TriState GetState() const override { return fState; }
  void SetState(TriState state, bool invalidate, bool notifyOfChange) override {
    // Refuses values cast from outside the three states, leaving the state as it was.
    if (state != kUnselected && state != kUnknown && state != kSelected) {
      ZmAssertFail("ITriStateControlData::SetState: no such state");
      return;
    }
    // Setting the present state again is no change: no PreDirty, redraw or message.
    if (state == fState) return;
    PreDirty();
    fState = state;
    if (invalidate) WidgetHelpers::InvalidateWidget(this);
    // Sent after the state is stored, so a receiver that asks GetState sees the new one; the
    // message itself also tells which state it is.
    if (notifyOfChange)
      WidgetHelpers::Broadcast(this,
                               state == kSelected   ? kTrueStateMessage
                               : state == kUnknown ? kUnknownStateMessage
                                                   : kFalseStateMessage,
                               IID_ITRISTATECONTROLDATA);
  }

  void ReadWrite(IZmStream* stream, ImplementationID) {
    // Goes through an int32 so that a value read can be checked before it becomes a TriState.
    int32 state = fState;
    stream->XferInt32(state);
    if (stream->IsReading()) {
      // Accepts what lies between the first and last state; anything else sets a format error and
      // reads as unselected.
      if (state < kUnselected || state > kSelected) {
        stream->SetError(kFormatError);
        state = kUnselected;
      }
      fState = static_cast<TriState>(state);
    }
  }

private:
  TriState fState = kUnselected;
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(TriStateControlData, kTriStateControlDataImpl);

}  // namespace layoria
