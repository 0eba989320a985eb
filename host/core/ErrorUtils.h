// The global error code: the last error a command or host operation
// reported, kSuccess when none. It stays set until someone clears it.
#pragma once

#include "host/core/ZmTypes.h"

namespace ErrorUtils {
ErrorCode ZmGetGlobalErrorCode();
void ZmSetGlobalErrorCode(ErrorCode code);
}  // namespace ErrorUtils
