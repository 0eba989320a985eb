#include "layoria/doc/PrintSettingsJson.h"

namespace layoria::doc {

PrintSettings PrintSettingsJson::Read(JsonReader reader) {
  reader.ExpectObject();
  PrintSettings settings;
  for (const auto& item : reader.Value().items()) {
    JsonReader value = reader.Member(item.key());
    if (item.value().is_boolean()) settings.values[item.key()] = item.value().get<bool>();
    else if (item.value().is_number()) settings.values[item.key()] = item.value().get<double>();
    else if (item.value().is_string()) settings.values[item.key()] = item.value().get<std::string>();
    else value.Fail("expected a string, a number, true or false");
  }
  return settings;
}

nlohmann::ordered_json PrintSettingsJson::Write(const PrintSettings& settings) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& entry : settings.values) std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
  return out;
}

}  // namespace layoria::doc
