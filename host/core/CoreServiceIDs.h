// Identifiers of the core services that CoreIDs.h does not list yet.
#pragma once

#include "host/core/CoreIDs.h"

constexpr InterfaceID IID_ICOMMANDSEQUENCE = 0x1F0;

// Change IDs broadcast by core services.
constexpr ChangeID kPreferenceChangedMessage = 0x1F1;  // on protocol IID_IPREFERENCES; changedBy: const std::string* key
