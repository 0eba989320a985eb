// The host's IEditBoxLimits for integer boxes (kIntEditBoxLimitsImpl) and
// real boxes (kRealEditBoxLimitsImpl), persistent: minimum, maximum, range
// checking, decimals.
#include <algorithm>
#include <cmath>

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/core/IZmStream.h"
#include "host/ui/IEditBoxLimits.h"
#include "host/ui/ITextControlData.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
WideString Number(ZmReal value, IEditBoxLimits::ValueKind kind, int32 decimals) {
  if (kind == IEditBoxLimits::kInteger) return WideString::FromNumber(ToInt32(value));
  // Shortest form: trailing zeros of the decimals go.
  WideString text = WideString::FromNumber(value, decimals);
  // Only zeros behind a decimal point may go: with 2 decimals, 1.50 becomes "1.5" and 2.00 becomes
  // "2." and then "2". Without this test a 100 written with no decimals would shrink to "1".
  if (text.Contains(WideString("."))) {
    while (text.LastChar() == U'0') text.Truncate(1);
    if (text.LastChar() == U'.') text.Truncate(1);
  }
  return text;
}

// The numeric value is not kept here. It lives as text in the ITextControlData of the same boss
// and is parsed or formatted on each call, so the text and the value cannot drift apart.
class EditBoxLimits : public CZmUnknown<IEditBoxLimits> {
public:
  explicit EditBoxLimits(IZmUnknown* boss, ValueKind kind = kInteger) : CZmUnknown<IEditBoxLimits>(boss), fKind(kind) {}

  ValueKind GetValueKind() const override { return fKind; }
  void SetLimits(ZmReal minimum, ZmReal maximum) override {
    // The two limits may come in either order: SetLimits(10, 2) stores 2 and 10, so fMinimum never
    // ends up above fMaximum.
    fMinimum = std::min(minimum, maximum);
    fMaximum = std::max(minimum, maximum);
  }
  ZmReal GetMinimum() const override { return fMinimum; }
  ZmReal GetMaximum() const override { return fMaximum; }
  void SetRangeChecking(bool on) override { fChecking = on; }
  bool IsRangeChecking() const override { return fChecking; }
  void SetDecimals(int32 decimals) override { fDecimals = std::clamp(decimals, 0, 15); }
  int32 GetDecimals() const override { return fDecimals; }

  bool GetValue(ZmReal* value) const override {
    InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
    // False when there is no text data or the text is not a number; Parse then leaves *value as it
    // was.
    return text && Parse(text->GetString(), value);
  }
  void SetValue(ZmReal value, bool invalidate, bool notifyOfChange) override {
    InterfacePtr<ITextControlData> text(this, IID_ITEXTCONTROLDATA);
    if (text) text->SetString(ZmString::Text(Number(value, fKind, fDecimals)), invalidate, notifyOfChange);
  }
  bool Validate(const WideString& text, ZmString* message) const override {
    // Without range checking any text passes, even one that is not a number.
    if (!fChecking) return true;
    ZmReal value = 0.0;
    if (!Parse(text, &value)) {
      if (message) *message = ZmString::Translated(WideString("kEditBoxNotANumber"));
      return false;
    }
    // The tolerance keeps a value that misses a limit only by rounding from being refused.
    if (value < fMinimum - kZmRealTolerance || value > fMaximum + kZmRealTolerance) {
      if (message) {
        ZmString m("kEditBoxValueOutOfRange");
        m.Translate();
        // The parameters go in after the translation, and the limits are written as the box writes
        // its own values: a maximum of 32000.0 reads "32000".
        m.ReplaceStringParameters(Number(fMinimum, fKind, fDecimals), Number(fMaximum, fKind, fDecimals));
        *message = m;
      }
      return false;
    }
    return true;
  }
  // Looks at one character without its place in the text, so "1-2" can be typed; whether the whole
  // is a number is for Validate to find out.
  bool AcceptsCharacter(UTF32TextChar c) const override {
    if (c >= U'0' && c <= U'9') return true;
    if (c == U'-' || c == U'+') return true;
    return fKind == kReal && c == U'.';
  }

  void ReadWrite(IZmStream* stream, ImplementationID) {
    // The order of these four calls is the stored format; changing it makes existing data
    // unreadable. fKind is not stored, since the class sets it.
    stream->XferReal(fMinimum);
    stream->XferReal(fMaximum);
    stream->XferBool(fChecking);
    stream->XferInt32(fDecimals);
    if (stream->IsReading()) {
      // Values just read go through the setters to restore their rules: swapped limits are put in
      // order, and 40 decimals become 15.
      SetLimits(fMinimum, fMaximum);
      SetDecimals(fDecimals);
    }
  }

private:
  bool Parse(const WideString& text, ZmReal* value) const {
    bool ok = false;
    if (fKind == kInteger) {
      const int32 n = text.AsNumber(&ok);
      if (ok) *value = n;
    } else {
      const ZmReal r = text.AsReal(&ok);
      if (ok) *value = r;
    }
    return ok;
  }

  ValueKind fKind;
  ZmReal fMinimum = 0.0;
  ZmReal fMaximum = 32000.0;
  bool fChecking = false;
  int32 fDecimals = 2;
};

class RealEditBoxLimits final : public EditBoxLimits {
public:
  explicit RealEditBoxLimits(IZmUnknown* boss) : EditBoxLimits(boss, kReal) {}
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(EditBoxLimits, kIntEditBoxLimitsImpl);
LAYORIA_REGISTER_PERSIST_IMPL(RealEditBoxLimits, kRealEditBoxLimitsImpl);

}  // namespace layoria
