// The application's preferences: named values, kept in the state folder.
// Every change is written to disk at once and broadcast on the subject of
// the preferences' boss: kPreferenceChangedMessage on protocol
// IID_IPREFERENCES, with a pointer to the key (const WideString*) as the
// changed-by data.
#pragma once

#include <vector>

#include "host/core/CoreServiceIDs.h"
#include "host/core/IZmUnknown.h"
#include "host/core/ScriptData.h"
#include "host/core/WideString.h"

class IPreferences : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFERENCES };

  virtual bool HasValue(const WideString& key) const = 0;
  // The stored value; empty when there is none.
  virtual ScriptData GetValue(const WideString& key) const = 0;
  // Stores and writes; an empty value removes the key. kFileError (and
  // nothing changes) when the file cannot be written.
  virtual ErrorCode SetValue(const WideString& key, const ScriptData& value) = 0;
  virtual ErrorCode RemoveValue(const WideString& key) = 0;
  // Every key, in order.
  virtual std::vector<WideString> GetKeys() const = 0;

  // Typed reads: |defaultValue| when the key is missing or holds a value
  // that does not convert without loss (see ScriptData).
  bool GetBoolean(const WideString& key, bool defaultValue) const {
    bool value = false;
    return GetValue(key).GetBoolean(&value) == kSuccess ? value : defaultValue;
  }
  int32 GetInt32(const WideString& key, int32 defaultValue) const {
    int32 value = 0;
    return GetValue(key).GetInt32(&value) == kSuccess ? value : defaultValue;
  }
  ZmReal GetReal(const WideString& key, ZmReal defaultValue) const {
    ZmReal value = 0;
    return GetValue(key).GetReal(&value) == kSuccess ? value : defaultValue;
  }
  WideString GetString(const WideString& key, const WideString& defaultValue) const {
    WideString value;
    return GetValue(key).GetString(&value) == kSuccess ? value : defaultValue;
  }
  ErrorCode SetBoolean(const WideString& key, bool value) { return SetValue(key, ScriptData(value)); }
  ErrorCode SetInt32(const WideString& key, int32 value) { return SetValue(key, ScriptData(value)); }
  ErrorCode SetReal(const WideString& key, ZmReal value) { return SetValue(key, ScriptData(value)); }
  ErrorCode SetString(const WideString& key, const WideString& value) { return SetValue(key, ScriptData(value)); }

protected:
  ~IPreferences() override = default;
};
