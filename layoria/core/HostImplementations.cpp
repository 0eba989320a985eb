/*
 * Holds the registered records in a function-local static, which exists before the first Add
 * whatever order static initialisers run in.
 */
#include "layoria/core/HostImplementations.h"

namespace {
std::vector<HostImplementations::Record>& Records() {
  static std::vector<HostImplementations::Record> records;
  return records;
}
}  // namespace

void HostImplementations::Add(const Record& record) { Records().push_back(record); }

const std::vector<HostImplementations::Record>& HostImplementations::All() { return Records(); }
