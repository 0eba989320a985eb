#pragma once

#include <string>
#include <string_view>

namespace layoria::doc {

// Decodes UTF-8. Each malformed sequence (bad lead or continuation byte,
// overlong form, surrogate, beyond U+10FFFF, cut short) gives one U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace layoria::doc
