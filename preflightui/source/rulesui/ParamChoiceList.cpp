/*
 * Turns a static array of choices into two parallel lists, so that a value and its label share an
 * index.
 */
#include "preflightui/source/rulesui/ParamChoiceList.h"

namespace ParamChoiceList {

void Fill(const ParamChoice* choices, std::size_t count, ScriptDataType valueType, std::vector<ScriptData>& values,
          std::vector<ScriptData>& labels) {
  // Clearing first lets a caller reuse its vectors without old choices staying in front.
  values.clear();
  labels.clear();
  for (std::size_t i = 0; i < count; ++i) {
    ScriptData value;
    switch (valueType) {
      case ScriptData::s_boolean:
        // Any nonzero number becomes true, so 1 and 2 would be indistinguishable.
        value.SetBoolean(choices[i].fValue != 0);
        break;
      case ScriptData::s_int16:
        value.SetInt16(static_cast<int16>(choices[i].fValue));
        break;
      default:
        value.SetInt32(choices[i].fValue);
        break;
    }
    values.push_back(value);
    labels.emplace_back(choices[i].fLabel);
  }
}

}  // namespace ParamChoiceList
