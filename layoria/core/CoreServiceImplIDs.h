// Implementation IDs of the host's core services (observers, commands,
// session, services, preferences), in the core implementation space.
#pragma once

#include "host/core/ZmTypes.h"

namespace layoria {

constexpr ImplementationID kSubjectImpl = 0x400;
constexpr ImplementationID kSessionImpl = 0x401;
constexpr ImplementationID kSessionObjectModelImpl = 0x402;
constexpr ImplementationID kSessionServiceRegistryImpl = 0x403;
constexpr ImplementationID kSessionCommandProcessorImpl = 0x404;
constexpr ImplementationID kPreferencesImpl = 0x405;
constexpr ImplementationID kApplicationInfoImpl = 0x406;
// 0x407-0x41F: reserved for further core services.

}  // namespace layoria
