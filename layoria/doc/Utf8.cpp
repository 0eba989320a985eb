/*
 * Decodes one sequence per turn of the loop: the lead byte gives the length and top bits, and each
 * continuation byte adds six more.
 */
#include "layoria/doc/Utf8.h"

namespace layoria::doc {

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra;
    char32_t c;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      // C0 and C1 are not accepted as leads because they could only begin overlong forms. C3 A9
      // gives 3, then 3 << 6 | 0x29 = 0xE9.
      extra = 1, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3, c = b & 0x07;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= s.size() || (byte(j) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (byte(j) & 0x3F);
    }
    if (ok && ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
               (c >= 0xD800 && c <= 0xDFFF)))
      ok = false;
    out.push_back(ok ? c : U'\uFFFD');
    // After a broken sequence, decoding resumes at the byte that broke it: E2 82 41 gives U+FFFD,
    // then "A".
    i = ok ? j : (j > i + 1 ? j : i + 1);
  }
  return out;
}

}  // namespace layoria::doc
