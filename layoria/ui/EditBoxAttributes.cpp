// The host's IEditBoxAttributes: single-line boxes (kEditBoxAttributesImpl)
// and multi-line boxes (kMultiLineEditBoxAttributesImpl), persistent: the
// maximum length.
#include "host/core/CZmUnknown.h"
#include "host/core/IZmStream.h"
#include "host/ui/IEditBoxAttributes.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
// Both kinds of box share this class; only the flag handed to the constructor differs. The edit
// box event handler asks it whether Return starts a new line and how many characters fit.
class EditBoxAttributes : public CZmUnknown<IEditBoxAttributes> {
public:
  explicit EditBoxAttributes(IZmUnknown* boss, bool multiLine = false)
      : CZmUnknown<IEditBoxAttributes>(boss), fMultiLine(multiLine) {}

  bool WantsReturnKey() const override { return fMultiLine; }
  bool IsMultiLine() const override { return fMultiLine; }
  int32 GetMaxLength() const override { return fMaxLength; }
  // A negative length is stored as 0, and 0 means no limit: the event handler only enforces a
  // maximum above 0.
  void SetMaxLength(int32 maxLength) override { fMaxLength = maxLength < 0 ? 0 : maxLength; }
  void ReadWrite(IZmStream* stream, ImplementationID) {
    // fMultiLine is not in the stream; it follows from which implementation was created.
    stream->XferInt32(fMaxLength);
    // A stream may bring a negative length past SetMaxLength, so the same lower bound is applied
    // here.
    if (fMaxLength < 0) fMaxLength = 0;
  }

private:
  bool fMultiLine;
  int32 fMaxLength = 0;
};

class MultiLineEditBoxAttributes final : public EditBoxAttributes {
public:
  explicit MultiLineEditBoxAttributes(IZmUnknown* boss) : EditBoxAttributes(boss, true) {}
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(EditBoxAttributes, kEditBoxAttributesImpl);
LAYORIA_REGISTER_PERSIST_IMPL(MultiLineEditBoxAttributes, kMultiLineEditBoxAttributesImpl);

}  // namespace layoria
