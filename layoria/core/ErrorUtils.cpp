/*
 * Keeps one global error code, which stays until the next set.
 */
#include "host/core/ErrorUtils.h"

namespace {
ErrorCode gGlobalErrorCode = kSuccess;
}

ErrorCode ErrorUtils::ZmGetGlobalErrorCode() { return gGlobalErrorCode; }

void ErrorUtils::ZmSetGlobalErrorCode(ErrorCode code) { gGlobalErrorCode = code; }
