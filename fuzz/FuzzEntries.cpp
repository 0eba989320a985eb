/*
 * Holds the one table that ties target names to entries, which both the corpus runner and the
 * libFuzzer targets search. Entries report a broken promise through Require.
 */
#include "fuzz/FuzzEntries.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzentries {

namespace {
constexpr Target kTargets[] = {
    {"document", &ReadDocument},
    {"book", &ReadBook},
    {"profile", &ReadProfile},
    {"resources", &ReadResources},
    {"image", &ReadImage},
    {"script", &ReadScript},
    {"preferences", &ReadPreferences},
    {"preflight_state", &ReadPreflightState},
    {"panel_state", &ReadPanelState},
    {"page_range", &ReadPageRange},
};
}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target* FindTarget(std::string_view name) {
  for (const Target& target : kTargets)
    if (name == target.fName) return &target;
  return nullptr;
}

// Aborts rather than throws, so the corpus runner's catch blocks can't count it and go on.
void Require(bool holds, const char* target, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "%s: %s\n", target, what.c_str());
  std::abort();
}

}  // namespace fuzzentries
