// The host's ITextControlData (kTextControlDataImpl), persistent: the text.
#include "host/core/CZmUnknown.h"
#include "host/core/IZmStream.h"
#include "host/ui/ITextControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetHelpers.h"

namespace layoria {

namespace {
class TextControlData final : public CZmUnknown<ITextControlData> {
public:
  explicit TextControlData(IZmUnknown* boss) : CZmUnknown<ITextControlData>(boss) {}

  // Does not compare with the old text: setting the same string again still calls PreDirty and, if
  // asked, redraws and broadcasts.
  void SetString(const ZmString& text, bool invalidate, bool notifyOfChange) override {
    PreDirty();
    fText = text;
    if (invalidate) WidgetHelpers::InvalidateWidget(this);
    if (notifyOfChange) WidgetHelpers::Broadcast(this, kTextChangedMessage, IID_ITEXTCONTROLDATA);
  }
  const ZmString& GetString() const override { return fText; }

  // One call serves reading and writing, as the stream decides, and neither redraws nor
  // broadcasts.
  void ReadWrite(IZmStream* stream, ImplementationID) { stream->XferZmString(fText); }

private:
  ZmString fText;
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(TextControlData, kTextControlDataImpl);

}  // namespace layoria
