/*
 * Converts real numbers to the integer or real type a parameter is stored in, clamping where an
 * integer cannot hold them. ToScriptData picks the conversion by type and relies on the two
 * integer functions for the limits.
 */
#include "preflightui/source/rulesui/ParamRangeConversion.h"

#include <cmath>
#include <limits>

#include "host/core/DebugAssert.h"

namespace ParamRangeConversion {

int16 ToInt16(ZmReal value) {
  constexpr ZmReal kMinInt16 = std::numeric_limits<int16>::min();
  constexpr ZmReal kMaxInt16 = std::numeric_limits<int16>::max();
  // Tested first because not-a-number fails every comparison below and would reach the cast, which
  // is undefined for it.
  if (std::isnan(value)) return 0;
  ZmAssert(value >= kMinInt16, "r.fRealValue >= kMinInt16");
  ZmAssert(value <= kMaxInt16, "r.fRealValue <= kMaxInt16");
  // A fraction beyond a limit already counts as out of range here: 32767.5 raises the assertion
  // and gives 32767.
  if (value <= kMinInt16) return std::numeric_limits<int16>::min();
  if (value >= kMaxInt16) return std::numeric_limits<int16>::max();
  return static_cast<int16>(std::trunc(value));
}

int32 ToInt32(ZmReal value) {
  constexpr ZmReal kMinInt32 = std::numeric_limits<int32>::min();
  constexpr ZmReal kMaxInt32 = std::numeric_limits<int32>::max();
  if (std::isnan(value)) return 0;
  // Truncation keeps any value above -2147483649 and below 2147483648.
  if (value <= kMinInt32 - 1.0) {
    ZmAssertFail(DebugAssertions::Format("Value %4.4f is too small to convert to int32", value));
    return std::numeric_limits<int32>::min();
  }
  // Only a whole step beyond the limit is too large: 2147483647.5 passes and truncates to
  // 2147483647, while 2147483648 is clamped.
  if (value >= kMaxInt32 + 1.0) {
    ZmAssertFail(DebugAssertions::Format("Value %4.4f is too large to convert to int32", value));
    return std::numeric_limits<int32>::max();
  }
  return static_cast<int32>(std::trunc(value));
}

bool ToScriptData(ZmReal value, ScriptDataType type, ScriptData& out) {
  switch (type) {
    case ScriptData::s_int16:
      out.SetInt16(ToInt16(value));
      return true;
    case ScriptData::s_int32:
      out.SetInt32(ToInt32(value));
      return true;
    case ScriptData::s_real:
      out.SetZmReal(value);
      return true;
    default:
      return false;
  }
}

}  // namespace ParamRangeConversion
