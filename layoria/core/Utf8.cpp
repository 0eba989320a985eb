/*
 * Converts between UTF-8 bytes and code points, putting the replacement character where input is
 * malformed. Decode loops over DecodeNext, which moves the caller's offset on by at least one
 * byte, so the loop ends; Encode wraps Append.
 */
#include "host/core/Utf8.h"

namespace {
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }
}  // namespace

// |at| must be below the size of |utf8|, since the lead byte is read without a check.
char32_t Utf8::DecodeNext(std::string_view utf8, std::size_t& at, Replacement replacement) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
  const std::size_t start = at;
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  std::size_t length = 0;
  // |least| is the smallest value that needs this length. It rejects overlong forms: E0 80 80
  // decodes to 0, below 0x800.
  char32_t c = 0, least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return kReplacementCharacter;
  }
  while (at - start < length && at < utf8.size() && IsContinuation(byte(at))) c = (c << 6) | (byte(at++) & 0x3F);
  if (at - start == length && c >= least && IsScalarValue(c)) return c;
  // Going back to just after the lead makes the next call judge the following byte by itself: E2
  // 82 before an "A" gives two replacement characters here, but one in the other mode.
  if (replacement == Replacement::kPerByte) at = start + 1;
  return kReplacementCharacter;
}

std::u32string Utf8::Decode(std::string_view utf8, Replacement replacement) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) out.push_back(DecodeNext(utf8, at, replacement));
  return out;
}

void Utf8::Append(std::string& out, char32_t c) {
  if (!IsScalarValue(c)) c = kReplacementCharacter;
  auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

std::string Utf8::Encode(char32_t c) {
  std::string out;
  Append(out, c);
  return out;
}
