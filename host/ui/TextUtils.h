// Where lines may break: Unicode line breaking (UAX #14, through ICU).
#pragma once

#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/WideString.h"

namespace TextUtils {
// Whether a line may end after the character at |charIndex| (a code point
// index): after a space, a hyphen, between ideographs ... Never after the
// last character's position is asked about (the end always may).
HOST_API bool CanBreakLineAfter(const WideString& text, int32 charIndex);
// Every character index after which a line may end, in order.
HOST_API std::vector<int32> LineBreakOpportunities(const WideString& text);
}  // namespace TextUtils
