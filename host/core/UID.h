// The number of a persistent boss inside its database.
#pragma once

#include "host/core/ZmTypes.h"

using UID = uint32;
constexpr UID kInvalidUID = 0;
