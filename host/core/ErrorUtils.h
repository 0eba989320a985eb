// The global error code: the last error a command or host operation
// reported, kSuccess when none. It stays set until someone clears it.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/ZmTypes.h"

namespace ErrorUtils {
HOST_API ErrorCode ZmGetGlobalErrorCode();
HOST_API void ZmSetGlobalErrorCode(ErrorCode code);
}  // namespace ErrorUtils
