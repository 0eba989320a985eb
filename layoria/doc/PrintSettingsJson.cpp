/*
 * Converts print settings to and from a flat JSON object, one member per setting; nulls, arrays
 * and objects are refused on reading.
 */
#include "layoria/doc/PrintSettingsJson.h"

namespace layoria::doc {

PrintSettings PrintSettingsJson::Read(JsonReader reader) {
  reader.ExpectObject();
  PrintSettings settings;
  for (const auto& [key, value] : reader.Members()) {
    switch (value.Type()) {
      case JsonTree::Type::Boolean: settings.values[std::string(key)] = value.Bool(); break;
      // The three number types share one path, so a setting doesn't record which of them the file
      // used.
      case JsonTree::Type::Integer:
      case JsonTree::Type::Unsigned:
      case JsonTree::Type::Float: settings.values[std::string(key)] = value.Number(); break;
      case JsonTree::Type::String: settings.values[std::string(key)] = value.String(); break;
      default: value.Fail("expected a string, a number, true or false");
    }
  }
  return settings;
}

nlohmann::ordered_json PrintSettingsJson::Write(const PrintSettings& settings) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // Visiting assigns the type the setting holds, which decides the JSON type written.
  for (const auto& entry : settings.values) std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
  return out;
}

}  // namespace layoria::doc
