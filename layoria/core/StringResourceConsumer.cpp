// Every resource file's string tables join the host's string tables.
#include "layoria/core/ResourceManager.h"
#include "layoria/core/StringTables.h"

namespace {
const ResourceConsumerRegistrar gStringTables([](PluginID, const ResourceFile& file) {
  for (const auto& [locale, table] : file.fStrings) StringTables::Instance().AddTable(locale, table);
});
}  // namespace
