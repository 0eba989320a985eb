// SHA-256 of a stream of bytes, fed in pieces (the package manifest's
// digests, computed while files are copied).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "layoria/core/LayoriaAPI.h"

namespace layoria::package {

class LAYORIA_API Sha256 {
 public:
  Sha256();
  void Update(const void* data, std::size_t size);
  void Update(std::string_view text) { Update(text.data(), text.size()); }
  // The digest as 64 lower-case hexadecimal digits; the object is spent.
  std::string HexDigest();

  // Whether the processor's SHA instructions are used (where it has them);
  // tests turn them off to check the portable rounds.
  static bool UsesHardware();
  static void AllowHardware(bool allow);

  static std::string Of(std::string_view text) {
    Sha256 sha;
    sha.Update(text);
    return sha.HexDigest();
  }

 private:
  // Runs the rounds over |count| 64-byte blocks.
  void Blocks(const std::uint8_t* blocks, std::size_t count);
  void Block(const std::uint8_t* block);

  std::array<std::uint32_t, 8> fState;
  std::array<std::uint8_t, 64> fBuffer{};
  std::size_t fBuffered = 0;
  std::uint64_t fLength = 0;  // bytes
};

}  // namespace layoria::package
