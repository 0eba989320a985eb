// Implementation IDs of the host's package engine (host space 0x6200-0x62FF;
// see host/package/PackageIDs.h). The host's resources name them.
#pragma once

#include "host/core/ZmTypes.h"

namespace layoria::package {

constexpr ImplementationID kPackageTargetImpl = 0x6200;
constexpr ImplementationID kPackagePreferencesImpl = 0x6201;
constexpr ImplementationID kDocumentPackageDataImpl = 0x6202;
constexpr ImplementationID kPrintSettingsSummaryImpl = 0x6203;
constexpr ImplementationID kPackageUtilsImpl = 0x6204;
constexpr ImplementationID kBookPackageDataImpl = 0x6205;

}  // namespace layoria::package
