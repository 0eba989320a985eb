// StaticTextLineBreaker: the host's line breaker (see ILineBreaker). Line
// feed, carriage return and the pair of them end a line; two in a row leave
// an empty line. Derived breakers fill fLines and fLineSizes themselves.
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"
#include "host/core/WideString.h"
#include "host/ui/ILineBreaker.h"

class HOST_API StaticTextLineBreaker : public CZmUnknown<ILineBreaker> {
public:
  explicit StaticTextLineBreaker(IZmUnknown* boss);
  ~StaticTextLineBreaker() override;

  void CreateLineBreaks(const WideString& text, ZmReal width, const InterfaceFontInfo& font) override;
  int32 GetNumLines() const override { return static_cast<int32>(fLines.size()); }
  WideString GetNthLine(int32 n) const override;
  StringMetrics GetNthLineSize(int32 n) const override;

  std::vector<WideString> fLines;
  std::vector<StringMetrics> fLineSizes;
};
