// Utf8: decoding and encoding UTF-8, the encoding of files, resources and
// std::string texts.
//
// Malformed input never stops decoding: it becomes U+FFFD. A sequence is
// malformed when its lead byte cannot start one (0x80-0xC1, 0xF5-0xFF), a
// continuation byte is missing (another byte or the end comes first), or it
// spells an overlong form, a surrogate (U+D800-U+DFFF) or a value beyond
// U+10FFFF. How much of it one U+FFFD stands for is the caller's choice:
//
//   kPerSequence  the lead byte and the continuation bytes read before the
//                 fault: "\xE2\x82x" gives U+FFFD, 'x'
//   kPerByte      the lead byte only; each stray continuation byte after it
//                 is one more: "\xE2\x82x" gives U+FFFD, U+FFFD, 'x'
//
// Encoding writes a surrogate or a value beyond U+10FFFF as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/core/HostAPI.h"

namespace Utf8 {

constexpr char32_t kReplacementCharacter = 0xFFFD;

enum class Replacement { kPerSequence, kPerByte };

// The code point that starts at byte |at| of |utf8| (which must lie inside
// it); |at| moves past what was read.
HOST_API char32_t DecodeNext(std::string_view utf8, std::size_t& at, Replacement replacement);
// The code points of |utf8|.
HOST_API std::u32string Decode(std::string_view utf8, Replacement replacement);

// Appends |c| to |out| in one to four bytes.
HOST_API void Append(std::string& out, char32_t c);
HOST_API std::string Encode(char32_t c);

}  // namespace Utf8
