// Values shared by the document operations.
#pragma once

#include "host/core/ZmTypes.h"

// How much the host may show while it opens, saves or closes a document:
// nothing (errors are only returned), or alerts and questions through the
// host's user interface (the minimal form asks only what cannot be
// decided without the user).
enum UIFlags : int32 { kSuppressUI = 0, kMinimalUI = 1, kFullUI = 2 };
