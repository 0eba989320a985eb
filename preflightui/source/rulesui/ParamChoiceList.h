// Choice lists of rule parameters: 32-bit values with the translation keys
// of their labels, in list order.
#pragma once

#include <cstddef>
#include <vector>

#include "host/core/ScriptData.h"

struct ParamChoice {
  int32 fValue;
  const char* fLabel;  // translation key
};

namespace ParamChoiceList {
// Replaces |values| and |labels| by the choices: each value as a ScriptData
// of |valueType| (boolean, 16-bit or 32-bit integer; anything else gives
// 32-bit), each label as a string holding its key.
void Fill(const ParamChoice* choices, std::size_t count, ScriptDataType valueType, std::vector<ScriptData>& values,
          std::vector<ScriptData>& labels);

template <std::size_t N>
void Fill(const ParamChoice (&choices)[N], ScriptDataType valueType, std::vector<ScriptData>& values,
          std::vector<ScriptData>& labels) {
  Fill(choices, N, valueType, values, labels);
}
}  // namespace ParamChoiceList
