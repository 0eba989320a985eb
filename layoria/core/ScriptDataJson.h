// ScriptData to and from JSON (documents, profiles, the interchange file):
//
//   {"type": "empty"}
//   {"type": "boolean", "value": true}
//   {"type": "string",  "value": "text"}
//   {"type": "int16",   "value": 5}
//   {"type": "int32",   "value": -7}
//   {"type": "real",    "value": 2.5}     (non-finite reals: "nan", "inf", "-inf")
//
// Reading is strict: an unknown type, a missing or mistyped value or an
// integer out of its type's range is refused with a message.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "host/core/ScriptData.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

namespace ScriptDataJson {
LAYORIA_API nlohmann::json ToJson(const ScriptData& data);
// False (with |error| set, when given) when |json| is not a ScriptData.
LAYORIA_API bool FromJson(const nlohmann::json& json, ScriptData* out, std::string* error = nullptr);
}  // namespace ScriptDataJson

}  // namespace layoria
