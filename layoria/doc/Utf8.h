// How the document model reads the UTF-8 of its texts: one U+FFFD for each
// malformed sequence (see host/core/Utf8.h).
#pragma once

#include <string>
#include <string_view>

#include "host/core/Utf8.h"

namespace layoria::doc {

inline std::u32string DecodeUtf8(std::string_view utf8) { return Utf8::Decode(utf8, Utf8::Replacement::kPerSequence); }

}  // namespace layoria::doc
