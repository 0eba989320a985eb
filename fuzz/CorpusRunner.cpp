// Feeds every file of the regression corpus (CORPUS/TARGET/*) to its target's
// entry, as libFuzzer would, in the ordinary build:
//   fuzz_corpus CORPUS [TARGET...]
// Fails when a target has no corpus, an input throws, or an entry aborts
// (the process then ends with the entry's message).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzEntries.h"

namespace {

namespace fs = std::filesystem;

// The order of a directory listing is unspecified, so the paths are sorted to run the inputs in
// the same order each time. A folder that is missing gives an empty list, which main counts as a
// failure.
std::vector<fs::path> InputsOf(const fs::path& folder) {
  std::vector<fs::path> inputs;
  std::error_code ec;
  // Opening and advancing both report through ec instead of throwing, so a folder that can't be
  // listed ends the loop rather than the program.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) inputs.push_back(it->path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

// Binary mode keeps the bytes exactly as stored. An empty file gives an empty vector, so entries
// must also take size 0.
std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: fuzz_corpus CORPUS [TARGET...]\n");
    return 2;
  }
  ::setenv("LAYORIA_ASSERTS", "quiet", 0);
  const fs::path corpus = argv[1];
  std::vector<const fuzzentries::Target*> targets;
  // Names are all looked up before any input runs: one unknown name ends the run with 2, even when
  // others are known.
  for (int i = 2; i < argc; ++i) {
    const fuzzentries::Target* target = fuzzentries::FindTarget(argv[i]);
    if (!target) {
      std::fprintf(stderr, "fuzz_corpus: no target %s\n", argv[i]);
      return 2;
    }
    targets.push_back(target);
  }
  if (targets.empty())
    for (const fuzzentries::Target& target : fuzzentries::Targets()) targets.push_back(&target);

  int failures = 0;
  for (const fuzzentries::Target* target : targets) {
    const std::vector<fs::path> inputs = InputsOf(corpus / target->fName);
    // Without this a target whose folder was renamed or emptied would pass having tested nothing.
    if (inputs.empty()) {
      std::fprintf(stderr, "%s: no inputs in %s\n", target->fName, (corpus / target->fName).c_str());
      ++failures;
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    std::size_t taken = 0;
    for (const fs::path& input : inputs) {
      const std::vector<std::uint8_t> bytes = Bytes(input);
      try {
        // A false return means the input was refused, which is a normal outcome and leaves
        // failures alone.
        if (target->fEntry(bytes.data(), bytes.size())) ++taken;
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s: threw: %s\n", target->fName, input.c_str(), e.what());
        ++failures;
      } catch (...) {
        std::fprintf(stderr, "%s: %s: threw\n", target->fName, input.c_str());
        ++failures;
      }
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %zu inputs (%zu read, the others refused), %lld ms\n", target->fName, inputs.size(), taken,
                static_cast<long long>(ms));
  }
  // 1 means that inputs or folders failed, 2 above that the arguments were wrong.
  return failures == 0 ? 0 : 1;
}
