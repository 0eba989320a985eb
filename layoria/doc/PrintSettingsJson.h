// Print settings in document and book files: an object of named strings,
// numbers and booleans.
#pragma once

#include <nlohmann/json.hpp>

#include "layoria/doc/JsonReader.h"
#include "layoria/doc/model/PrintSettings.h"

namespace layoria::doc {

class PrintSettingsJson {
 public:
  static PrintSettings Read(JsonReader reader);
  static nlohmann::ordered_json Write(const PrintSettings& settings);
};

}  // namespace layoria::doc
