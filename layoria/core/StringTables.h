// The host's string tables: per UI locale, translation key -> text.
//
// The resource loader adds the tables of every resource file it reads
// (AddTable per locale of the file's "strings"); tests may add tables
// directly. Translation falls back from the requested locale to English
// ("en_US") and then to the key itself. Process-wide and thread-safe.
#pragma once

#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/core/WideString.h"

class StringTables {
 public:
  static constexpr const char* kFallbackLocale = "en_US";

  static StringTables& Instance();

  // Adds the entries of one locale; an entry for a key the locale already
  // has replaces it (the later file wins).
  void AddTable(const std::string& locale, const std::map<std::string, std::string>& entries);
  void AddEntry(const std::string& locale, const std::string& key, const std::string& text);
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
  mutable std::shared_mutex fMutex;
  std::unordered_map<std::string, std::unordered_map<WideString, WideString>> fTables;
};
