/*
 * Keeps one map of texts per locale behind a shared mutex: changes take it exclusively, queries
 * share it. Keys and texts arrive as UTF-8 and are converted to WideString on the way in.
 * Translate is built on Lookup, which does the locking and hands back a copy.
 */
#include "layoria/core/StringTables.h"

#include <algorithm>
#include <mutex>

StringTables& StringTables::Instance() {
  static StringTables* tables = new StringTables();  // lives until the process ends
  return *tables;
}

// One lock covers the whole table, so a reader never sees half of it. An empty |entries| still
// creates the locale, and HasLocale then returns true with a count of 0.
void StringTables::AddTable(const std::string& locale, const std::map<std::string, std::string>& entries) {
  std::unique_lock lock(fMutex);
  auto& table = fTables[locale];
  for (const auto& [key, text] : entries) table[WideString(key)] = WideString(text);
}

void StringTables::AddEntry(const std::string& locale, const std::string& key, const std::string& text) {
  std::unique_lock lock(fMutex);
  fTables[locale][WideString(key)] = WideString(text);
}

void StringTables::RemoveTable(const std::string& locale) {
  std::unique_lock lock(fMutex);
  fTables.erase(locale);
}

void StringTables::Clear() {
  std::unique_lock lock(fMutex);
  fTables.clear();
}

bool StringTables::HasLocale(const std::string& locale) const {
  std::shared_lock lock(fMutex);
  return fTables.count(locale) != 0;
}

std::vector<std::string> StringTables::GetLocales() const {
  std::shared_lock lock(fMutex);
  std::vector<std::string> locales;
  for (const auto& entry : fTables) locales.push_back(entry.first);
  // The map is unordered, so the order has to be made here.
  std::sort(locales.begin(), locales.end());
  return locales;
}

std::size_t StringTables::CountEntries(const std::string& locale) const {
  std::shared_lock lock(fMutex);
  const auto it = fTables.find(locale);
  return it == fTables.end() ? 0 : it->second.size();
}

std::optional<WideString> StringTables::Lookup(const std::string& locale, const WideString& key) const {
  std::shared_lock lock(fMutex);
  const auto table = fTables.find(locale);
  if (table == fTables.end()) return std::nullopt;
  const auto entry = table->second.find(key);
  if (entry == table->second.end()) return std::nullopt;
  // Returned by value, since a reference could be invalidated once the lock is released.
  return entry->second;
}

// Takes no lock itself, because Lookup locks and a shared_mutex must not be locked again by the
// same thread. With |locale| "de_DE" and a key present only in "en_US", the first Lookup fails and
// the second supplies the text with *found true.
WideString StringTables::Translate(const WideString& key, const std::string& locale, bool* found) const {
  if (auto text = Lookup(locale, key)) {
    if (found) *found = true;
    return *text;
  }
  if (locale != kFallbackLocale) {
    if (auto text = Lookup(kFallbackLocale, key)) {
      if (found) *found = true;
      return *text;
    }
  }
  if (found) *found = false;
  return key;
}
