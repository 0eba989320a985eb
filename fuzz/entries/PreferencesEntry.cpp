// preferences.json: values that read are written as text that reads back
// as the same values (compared as written: a NaN equals no value).
#include <map>

#include "fuzz/FuzzEntries.h"
#include "layoria/core/Preferences.h"

namespace fuzzentries {

bool ReadPreferences(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, ScriptData> values, again;
  std::string error;
  if (!layoria::Preferences::Parse(Text(data, size), "preferences.json", &values, &error)) return false;
  const std::string written = layoria::Preferences::Serialize(values);
  const bool reads = layoria::Preferences::Parse(written, "written", &again, &error);
  Require(reads, "preferences", "what was written does not read back: " + error);
  Require(layoria::Preferences::Serialize(again) == written, "preferences", "what was written reads back as other values");
  return true;
}

}  // namespace fuzzentries
