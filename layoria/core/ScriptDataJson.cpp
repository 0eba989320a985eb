/*
 * Writes a ScriptData as a small JSON object and reads one back, with a branch for each type on
 * both sides. Writing picks the getter by the data's type. Reading checks the object, then its
 * type text, then its value, and builds the answer in a local ScriptData that is copied out only
 * at the end, so refused input leaves the caller's object as it was. No state is kept between
 * calls.
 */
#include "layoria/core/ScriptDataJson.h"

#include <cmath>
#include <limits>

namespace layoria {

namespace ScriptDataJson {

nlohmann::json ToJson(const ScriptData& data) {
  nlohmann::json json = nlohmann::json::object();
  // FromJson compares this text with literals of its own, so a type name changed on one side only
  // makes written data unreadable.
  json["type"] = ScriptData::TypeName(data.GetType());
  switch (data.GetType()) {
    case ScriptData::s_empty:
      break;
    case ScriptData::s_boolean:
      json["value"] = data.GetBoolean();
      break;
    case ScriptData::s_string:
      json["value"] = data.GetString().GetUTF8String();
      break;
    case ScriptData::s_int16:
      json["value"] = data.GetInt16();
      break;
    case ScriptData::s_int32:
      json["value"] = data.GetInt32();
      break;
    case ScriptData::s_real: {
      const double r = data.GetReal();
      // JSON has no numbers for these, and nlohmann::json would print them as null, which FromJson
      // refuses as a real.
      if (std::isnan(r))
        json["value"] = "nan";
      else if (std::isinf(r))
        json["value"] = r > 0 ? "inf" : "-inf";
      else
        json["value"] = r;
      break;
    }
  }
  return json;
}

namespace {

bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

template <class Int>
bool ReadInt(const nlohmann::json& value, Int* out, const char* typeName, std::string* error) {
  // Goes by how the number is stored, not by its value: 5.0 is floating point and is refused
  // although it is whole.
  if (!value.is_number_integer()) return Fail(error, std::string("a ") + typeName + " value must be an integer");
  // Unsigned values are compared as unsigned. Read as int64, 18446744073709551615 would turn into
  // -1 and pass the range check below; here it exceeds the maximum, as 40000 does for an int16.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
      return Fail(error, std::string("value out of the ") + typeName + " range");
    *out = static_cast<Int>(u);
    return true;
  }
  // For an int16, -32768 still passes and -32769 is refused.
  const auto i = value.get<std::int64_t>();
  if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max())
    return Fail(error, std::string("value out of the ") + typeName + " range");
  *out = static_cast<Int>(i);
  return true;
}

}  // namespace

bool FromJson(const nlohmann::json& json, ScriptData* out, std::string* error) {
  if (!json.is_object()) return Fail(error, "a ScriptData must be an object");
  const auto type = json.find("type");
  if (type == json.end() || !type->is_string()) return Fail(error, "a ScriptData needs a \"type\" text");
  const std::string name = type->get<std::string>();
  const auto value = json.find("value");
  ScriptData result;
  if (name == "empty") {
    // The key alone counts, so even a null value is refused here.
    if (value != json.end()) return Fail(error, "an empty ScriptData has no value");
  } else {
    if (value == json.end()) return Fail(error, "a " + name + " ScriptData needs a \"value\"");
    if (name == "boolean") {
      if (!value->is_boolean()) return Fail(error, "a boolean value must be true or false");
      result.SetBoolean(value->get<bool>());
    } else if (name == "string") {
      if (!value->is_string()) return Fail(error, "a string value must be a text");
      result.SetString(WideString(value->get<std::string>()));
    } else if (name == "int16") {
      int16 v = 0;
      if (!ReadInt(*value, &v, "int16", error)) return false;
      result.SetInt16(v);
    } else if (name == "int32") {
      int32 v = 0;
      if (!ReadInt(*value, &v, "int32", error)) return false;
      result.SetInt32(v);
    } else if (name == "real") {
      // Integers are taken too: 2 becomes 2.0. The three texts must match exactly, so "NaN" is
      // refused.
      if (value->is_number()) {
        result.SetReal(value->get<double>());
      } else if (value->is_string() && (*value == "nan" || *value == "inf" || *value == "-inf")) {
        const std::string s = value->get<std::string>();
        result.SetReal(s == "nan"   ? std::numeric_limits<double>::quiet_NaN()
                       : s == "inf" ? std::numeric_limits<double>::infinity()
                                    : -std::numeric_limits<double>::infinity());
      } else {
        return Fail(error, "a real value must be a number");
      }
    } else {
      return Fail(error, "unknown ScriptData type \"" + name + "\"");
    }
  }
  // With a null |out| the call only checks the JSON.
  if (out) *out = result;
  return true;
}

}  // namespace ScriptDataJson

}  // namespace layoria
