// The running session's preferences (null without a session), for the
// package engine's settings that live there.
#pragma once

#include "host/core/IPreferences.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"

namespace layoria::package {

inline InterfacePtr<IPreferences> SessionPreferences() {
  ISession* session = GetExecutionContextSession();
  return InterfacePtr<IPreferences>(session ? session->QueryPreferences() : nullptr);
}

// A yes/no preference: its value, or |fallback| without a session or value.
inline bool GetPreference(const char* key, bool fallback) {
  InterfacePtr<IPreferences> preferences = SessionPreferences();
  return preferences ? preferences->GetBoolean(WideString(key), fallback) : fallback;
}
inline ErrorCode SetPreference(const char* key, bool value) {
  InterfacePtr<IPreferences> preferences = SessionPreferences();
  return preferences ? preferences->SetBoolean(WideString(key), value) : kFailure;
}

}  // namespace layoria::package
