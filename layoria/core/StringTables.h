// The host's string tables: per UI locale, translation key -> text.
//
// The resource manager adds the tables of every resource file it applies,
// under the file's owner (the host or a plug-in), and removes them again
// when that owner goes; tests may add tables directly (owner 0). Where two
// owners give a key, the one that gave it last wins. Translation falls back
// from the requested locale to English ("en_US") and then to the key itself.
//
// Process-wide and thread-safe: translating is a utility of the SDK that
// works without a running host; what a run added leaves with the run.
#pragma once

#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/WideString.h"
#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class LAYORIA_API StringTables {
 public:
  static constexpr const char* kFallbackLocale = "en_US";

  static StringTables& Instance();

  // Adds the entries of one locale for |owner|; an entry for a key that
  // |owner| gave already replaces it.
  void AddTable(const std::string& locale, const std::map<std::string, std::string>& entries, PluginID owner = 0);
  void AddEntry(const std::string& locale, const std::string& key, const std::string& text, PluginID owner = 0);
  // Forgets every entry |owner| gave; the entries of others show again.
  void RemoveOwner(PluginID owner);
  void RemoveTable(const std::string& locale);
  void Clear();

  bool HasLocale(const std::string& locale) const;
  std::vector<std::string> GetLocales() const;  // sorted
  std::size_t CountEntries(const std::string& locale) const;

  // The entry of |key| in |locale| alone.
  std::optional<WideString> Lookup(const std::string& locale, const WideString& key) const;
  // The text of |key| for |locale| with the fallbacks; *found (optional)
  // tells whether a table had it, otherwise the result is the key.
  WideString Translate(const WideString& key, const std::string& locale, bool* found = nullptr) const;

 private:
  StringTables() = default;
  void Put(std::vector<std::pair<PluginID, WideString>>& texts, PluginID owner, WideString text);

  mutable std::shared_mutex fMutex;
  // locale -> key -> the texts given for it, by owner, the last given last.
  std::unordered_map<std::string, std::unordered_map<WideString, std::vector<std::pair<PluginID, WideString>>>> fTables;
};

}  // namespace layoria
