// What the host's library exports to plug-ins. liblayoria.so is built with
// hidden visibility; the SDK's classes whose members it defines, the base
// classes a plug-in derives from (so that their vtables and typeinfo are one
// across the library boundary) and the SDK's free functions carry HOST_API.
// Interfaces are reached through QueryInterface and need no export.
#pragma once

#include "host/core/HostAPI.h"

#define HOST_API __attribute__((visibility("default")))
