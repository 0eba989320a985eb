// ILineBreaker: breaks a text into the lines of a multi-line text view. The
// host's StaticTextLineBreaker breaks at the places where Unicode lets a
// line end, and inside a word only when the word alone is too wide.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/InterfaceFontInfo.h"
#include "host/ui/UIIDs.h"

class ILineBreaker : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ILINEBREAKER };

  // Replaces the lines by those of |text| in |font|, each at most |width|
  // wide (a single character may be wider).
  virtual void CreateLineBreaks(const WideString& text, ZmReal width, const InterfaceFontInfo& font) = 0;
  virtual int32 GetNumLines() const = 0;
  // The line's text (without its line break) and measured size; empty out
  // of range.
  virtual WideString GetNthLine(int32 n) const = 0;
  virtual StringMetrics GetNthLineSize(int32 n) const = 0;

protected:
  ~ILineBreaker() override = default;
};
