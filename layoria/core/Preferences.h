// The host's preferences (kPreferencesImpl, on the session boss), stored as
// a JSON file in the state folder:
//   { "format": "layoria-preferences", "version": 1,
//     "values": { "key": {"type": "int32", "value": 5}, ... } }
// (values as ScriptDataJson writes them). Every change rewrites the file
// atomically.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/core/IPreferences.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class LAYORIA_API Preferences final : public CZmUnknown<IPreferences> {
public:
  static constexpr const char* kFileName = "preferences.json";
  // The largest file read, and so the largest written.
  static constexpr std::uintmax_t kMaxFileBytes = 4u * 1024u * 1024u;

  explicit Preferences(IZmUnknown* boss);
  ~Preferences() override;

  bool HasValue(const WideString& key) const override;
  ScriptData GetValue(const WideString& key) const override;
  ErrorCode SetValue(const WideString& key, const ScriptData& value) override;
  ErrorCode RemoveValue(const WideString& key) override;
  std::vector<WideString> GetKeys() const override;

  // Reads |path| (a missing file gives no values) and writes there from now
  // on. A file that is not valid is moved aside to |path| + ".bad" so that
  // nothing in it is lost, the preferences start empty, and |warning| says
  // what was wrong where.
  void Open(const std::string& path, std::string* warning);
  const std::string& GetPath() const { return fPath; }

  // Parses the file's text; false with |error| naming the place.
  static bool Parse(const std::string& text, const std::string& origin, std::map<std::string, ScriptData>* values,
                    std::string* error);
  static std::string Serialize(const std::map<std::string, ScriptData>& values);

private:
  ErrorCode Store(const std::string& key, const ScriptData& value);

  std::string fPath;  // empty: kept in memory only
  std::map<std::string, ScriptData> fValues;
};

}  // namespace layoria
