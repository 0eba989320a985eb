#include "layoria/core/HostEngine.h"

#include <algorithm>

namespace layoria {

namespace {
// Process-wide: the engines are what the library (and a test) declares, not
// what a run made.
std::vector<HostEngines::Entry>& Entries() {
  static std::vector<HostEngines::Entry> entries;
  return entries;
}
}  // namespace

void HostEngines::Add(Entry entry) {
  Remove(entry.fName);
  Entries().push_back(std::move(entry));
}

void HostEngines::Remove(const std::string& name) {
  std::erase_if(Entries(), [&](const Entry& entry) { return entry.fName == name; });
}

std::vector<HostEngines::Entry> HostEngines::InOrder() {
  std::vector<Entry> entries = Entries();
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.fOrder != b.fOrder ? a.fOrder < b.fOrder : a.fName < b.fName;
  });
  return entries;
}

}  // namespace layoria
