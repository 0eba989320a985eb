// The readers of outside bytes, each behind one entry that takes any input:
// it must return, without a crash, a hang or an exception, whatever the
// bytes are. The libFuzzer targets (one per entry, built by the fuzz preset)
// and the corpus runner of the ordinary build call the same entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzzentries {

// True when the reader took the input, false when it refused it.
using Entry = bool (*)(const std::uint8_t* data, std::size_t size);

struct Target {
  const char* fName;  // the folder of its corpus, fuzz/corpus/NAME, and of its libFuzzer target fuzz_NAME
  Entry fEntry;
};

// Every target, in a fixed order.
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

// The bytes as text, as a reader of a file gets them.
inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A property the reader promises (what it writes it reads back): when it
// does not hold, the input is reported and the process aborts, which
// libFuzzer and the corpus runner both see as a failure.
void Require(bool holds, const char* target, const std::string& what);

bool ReadDocument(const std::uint8_t* data, std::size_t size);
bool ReadBook(const std::uint8_t* data, std::size_t size);
bool ReadProfile(const std::uint8_t* data, std::size_t size);
bool ReadResources(const std::uint8_t* data, std::size_t size);
bool ReadImage(const std::uint8_t* data, std::size_t size);
bool ReadScript(const std::uint8_t* data, std::size_t size);
bool ReadPreferences(const std::uint8_t* data, std::size_t size);
bool ReadPreflightState(const std::uint8_t* data, std::size_t size);
bool ReadPanelState(const std::uint8_t* data, std::size_t size);
bool ReadPageRange(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzentries
