#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
// Process-wide: what the library's own files register while it loads.
std::vector<HostImplementations::Record>& Records() {
  static std::vector<HostImplementations::Record> records;
  return records;
}
}  // namespace

void HostImplementations::Add(const Record& record) { Records().push_back(record); }

const std::vector<HostImplementations::Record>& HostImplementations::All() { return Records(); }

}  // namespace layoria
