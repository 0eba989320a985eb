// Implementation IDs of the host's Find Font dialog (in the package engine's
// space 0x6200-0x62FF). The host's resources name them.
#pragma once

#include "host/core/ZmTypes.h"

namespace layoria::package {

constexpr ImplementationID kFindFontDlgControllerImpl = 0x6230;
constexpr ImplementationID kFindFontDlgObserverImpl = 0x6231;

}  // namespace layoria::package
