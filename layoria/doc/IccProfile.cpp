/*
 * Reads the description out of ICC profile bytes and builds a minimal profile around a given
 * description. Both directions use big-endian 32-bit fields at fixed offsets: a 128-byte header, a
 * tag count, then 12-byte entries of signature, offset and size. The reader gives an empty string
 * for data that does not fit its checks.
 */
#include "layoria/doc/IccProfile.h"

#include <cstdint>

namespace layoria::doc {
namespace {
// The caller must make sure that four bytes exist at this position.
std::uint32_t Be32(std::string_view s, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

void PutBe32(std::string& s, std::size_t at, std::uint32_t v) {
  s[at] = static_cast<char>(v >> 24);
  s[at + 1] = static_cast<char>(v >> 16);
  s[at + 2] = static_cast<char>(v >> 8);
  s[at + 3] = static_cast<char>(v);
}
}  // namespace

std::string IccProfile::Description(std::string_view p) {
  if (p.size() < 132) return {};
  std::uint32_t count = Be32(p, 128);
  for (std::uint32_t i = 0; i < count && 132 + 12 * (i + 1) <= p.size(); ++i) {
    std::size_t entry = 132 + 12 * i;
    if (p.substr(entry, 4) != "desc") continue;
    std::uint32_t offset = Be32(p, entry + 4), size = Be32(p, entry + 8);
    // Comparing size with what remains after offset avoids a sum that could wrap. At least 12
    // bytes are needed for the fields read next.
    if (offset > p.size() || size > p.size() - offset || size < 12) return {};
    std::string_view tag = p.substr(offset, size);
    if (tag.substr(0, 4) == "desc") {
      std::uint32_t length = Be32(tag, 8);
      if (length > tag.size() - 12) return {};
      std::string text(tag.substr(12, length));
      while (!text.empty() && text.back() == '\0') text.pop_back();
      return text;
    }
    // 28 bytes cover the 16-byte start and one 12-byte record. The first record is used whatever
    // its language, and its offset counts from the start of the tag.
    if (tag.substr(0, 4) == "mluc" && tag.size() >= 28) {
      std::uint32_t records = Be32(tag, 8);
      if (records == 0) return {};
      std::uint32_t length = Be32(tag, 20), start = Be32(tag, 24);
      if (start > tag.size() || length > tag.size() - start) return {};
      std::string text;  // UTF-16BE; keep the Basic Latin and Latin-1 part
      for (std::uint32_t k = 0; k + 1 < length; k += 2) {
        unsigned c = (static_cast<unsigned char>(tag[start + k]) << 8) | static_cast<unsigned char>(tag[start + k + 1]);
        if (c == 0) break;
        if (c < 0x80) text += static_cast<char>(c);
        else if (c < 0x800) text += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else text += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
      }
      return text;
    }
    return {};
  }
  return {};
}

std::string IccProfile::Minimal(const std::string& description, const char colorSpace[4]) {
  // Header (128) + tag count (4) + one tag entry (12) + 'desc' tag.
  std::string desc = "desc";
  desc += std::string(4, '\0');
  std::string length(4, '\0');
  // The stored length includes the closing NUL. For "sRGB" it is 5, the tag takes 12 + 5 + 78 = 95
  // bytes, padded to 96, and the profile 144 + 96 = 240.
  PutBe32(length, 0, static_cast<std::uint32_t>(description.size() + 1));
  desc += length + description + '\0';
  desc += std::string(4 + 4 + 2 + 1 + 67, '\0');  // Unicode and ScriptCode parts, empty
  while (desc.size() % 4) desc += '\0';

  std::string p(128 + 4 + 12, '\0');
  PutBe32(p, 128, 1);
  p.replace(132, 4, "desc");
  // The tag data starts right after the header, count and single entry: 128 + 4 + 12 = 144.
  PutBe32(p, 136, 144);
  PutBe32(p, 140, static_cast<std::uint32_t>(desc.size()));
  p += desc;
  // The size field covers the whole profile, so it is written after the tag has been appended.
  PutBe32(p, 0, static_cast<std::uint32_t>(p.size()));
  p.replace(4, 4, "lyra");
  PutBe32(p, 8, 0x02100000);  // version 2.1
  p.replace(12, 4, "mntr");
  p.replace(16, 4, std::string(colorSpace, 4));
  p.replace(20, 4, "XYZ ");
  p.replace(36, 4, "acsp");
  // D50 illuminant
  PutBe32(p, 68, 0x0000F6D6);
  // These are fixed-point numbers with 16 fraction bits: 0x00010000 is 1.0 and 0x0000D32D is 54061
  // / 65536, about 0.8249.
  PutBe32(p, 72, 0x00010000);
  PutBe32(p, 76, 0x0000D32D);
  return p;
}

}  // namespace layoria::doc
