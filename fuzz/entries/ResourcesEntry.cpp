// A compiled resource file (.lyrsrc): its text, then the resources in it.
#include "fuzz/FuzzEntries.h"
#include "layoria/core/ResourceFile.h"

namespace fuzzentries {

bool ReadResources(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto document = layoria::ResourceFile::ParseText(Text(data, size), "fuzz.lyrsrc", &error);
  if (!document) return false;
  const auto resources = layoria::ResourceFile::FromJSON(*document, "fuzz.lyrsrc", nullptr, std::string(), &error);
  if (!resources) return false;
  // What a resource file holds is written as text that reads back.
  const std::string written = resources->ToJSON().dump(1);
  const auto again = layoria::ResourceFile::ParseText(written, "written.lyrsrc", &error);
  Require(again && layoria::ResourceFile::FromJSON(*again, "written.lyrsrc", nullptr, std::string(), &error),
          "resources", "what was written does not read back: " + error);
  return true;
}

}  // namespace fuzzentries
