// One libFuzzer target: FUZZ_TARGET_NAME names its entry.
#include <cstdlib>

#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("LAYORIA_ASSERTS", "quiet", 0);  // recorded, not printed for every input
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzentries::Target* target = fuzzentries::FindTarget(FUZZ_TARGET_NAME);
  target->fEntry(data, size);
  return 0;
}
