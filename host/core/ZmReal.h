// ZmReal: the real number of all geometry (points, device-independent
// units), and its checked conversions to integers.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/ZmTypes.h"

using ZmReal = double;

constexpr int16 kMinInt16 = -32768;
constexpr int16 kMaxInt16 = 32767;
constexpr int32 kMinInt32 = -2147483647 - 1;
constexpr int32 kMaxInt32 = 2147483647;

// Tolerance of ZmRealEqual and of the comparisons the Parts make "within 1e-8".
constexpr ZmReal kZmRealTolerance = 1e-8;

constexpr bool ZmRealEqual(ZmReal a, ZmReal b, ZmReal tolerance = kZmRealTolerance) {
  return (a > b ? a - b : b - a) <= tolerance;
}

// Truncate toward zero. A value out of range raises the host's range
// assertion and gives the nearest bound:
//   ToInt16: "r.fRealValue >= kMinInt16" / "r.fRealValue <= kMaxInt16";
//   ToInt32: "Value %4.4f is too small to convert to int32" /
//            "Value %4.4f is too large to convert to int32" (with the value
//            filled in, e.g. "Value 3000000000.0000 is too large ...").
// NaN raises "r.fRealValue is not a number" and gives 0.
HOST_API int16 ToInt16(ZmReal r);
HOST_API int32 ToInt32(ZmReal r);
// Rounds half away from zero, then as ToInt32 (for pixels).
HOST_API int32 ToInt32Rounded(ZmReal r);
