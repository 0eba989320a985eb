/*
 * Converts reals to 16-bit and 32-bit integers: NaN gives 0 and values out of range are clamped to
 * the nearest limit, in each case after a call to ZmAssertFail.
 */
#include "host/core/ZmReal.h"

#include <cmath>

#include "host/core/DebugAssert.h"

int16 ToInt16(ZmReal r) {
  if (std::isnan(r)) {
    ZmAssertFail("r.fRealValue is not a number");
    return 0;
  }
  // Truncating before the range tests lets 32767.9 pass as 32767; 32768.0 is clamped.
  const ZmReal t = std::trunc(r);
  if (t < kMinInt16) {
    ZmAssertFail("r.fRealValue >= kMinInt16");
    return kMinInt16;
  }
  if (t > kMaxInt16) {
    ZmAssertFail("r.fRealValue <= kMaxInt16");
    return kMaxInt16;
  }
  return static_cast<int16>(t);
}

int32 ToInt32(ZmReal r) {
  if (std::isnan(r)) {
    ZmAssertFail("r.fRealValue is not a number");
    return 0;
  }
  const ZmReal t = std::trunc(r);
  if (t < static_cast<ZmReal>(kMinInt32)) {
    ZmAssertFail(DebugAssertions::Format("Value %4.4f is too small to convert to int32", r));
    return kMinInt32;
  }
  if (t > static_cast<ZmReal>(kMaxInt32)) {
    ZmAssertFail(DebugAssertions::Format("Value %4.4f is too large to convert to int32", r));
    return kMaxInt32;
  }
  return static_cast<int32>(t);
}

// Halves round away from zero, so -2.5 gives -3; ToInt32 handles NaN and the limits.
int32 ToInt32Rounded(ZmReal r) { return ToInt32(std::isnan(r) ? r : std::round(r)); }
