// Conversion of the real bounds of a parameter table into the type in which
// the rule data stores the value.
#pragma once

#include "host/core/ScriptData.h"

namespace ParamRangeConversion {
// Truncate toward zero. A value beyond the type's range raises a debug
// assertion and gives the nearest value of the range; not-a-number gives 0.
int16 ToInt16(ZmReal value);
int32 ToInt32(ZmReal value);
// |value| as a ScriptData of |type| (16-bit, 32-bit or real); false for
// any other type, leaving |out| as it was.
bool ToScriptData(ZmReal value, ScriptDataType type, ScriptData& out);
}  // namespace ParamRangeConversion
