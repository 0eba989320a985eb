/*
 * Stores translated texts by locale and key and finds the one to show. A key holds a list of
 * texts, one per owner, and the last in the list is the visible one, so removing an owner uncovers
 * what another gave before. Changes take the shared mutex exclusively and lookups take it shared;
 * Translate takes no lock itself and goes through Lookup.
 */
#include "layoria/core/StringTables.h"

#include <algorithm>
#include <mutex>

namespace layoria {

StringTables& StringTables::Instance() {
  // Never deleted, so code that runs during static destruction can still translate.
  static StringTables* tables = new StringTables();  // lives until the process ends
  return *tables;
}

void StringTables::Put(std::vector<std::pair<PluginID, WideString>>& texts, PluginID owner, WideString text) {
  // Removing before appending moves the owner to the end, where its text wins. With 1:"A", 2:"B"
  // in the list, a new "C" from owner 1 leaves 2:"B", 1:"C". The caller must hold the lock
  // exclusively.
  std::erase_if(texts, [owner](const auto& given) { return given.first == owner; });
  texts.emplace_back(owner, std::move(text));
}

void StringTables::AddTable(const std::string& locale, const std::map<std::string, std::string>& entries,
                            PluginID owner) {
  std::unique_lock lock(fMutex);
  // Creates the locale even when |entries| is empty; HasLocale is then true with a count of 0.
  auto& table = fTables[locale];
  for (const auto& [key, text] : entries) Put(table[WideString(key)], owner, WideString(text));
}

void StringTables::AddEntry(const std::string& locale, const std::string& key, const std::string& text,
                            PluginID owner) {
  std::unique_lock lock(fMutex);
  Put(fTables[locale][WideString(key)], owner, WideString(text));
}

void StringTables::RemoveOwner(PluginID owner) {
  std::unique_lock lock(fMutex);
  for (auto& [locale, table] : fTables) {
    for (auto& [key, texts] : table) std::erase_if(texts, [owner](const auto& given) { return given.first == owner; });
    // Emptied keys go first and emptied locales after them, so that CountEntries and HasLocale do
    // not report leftovers.
    std::erase_if(table, [](const auto& entry) { return entry.second.empty(); });
  }
  std::erase_if(fTables, [](const auto& entry) { return entry.second.empty(); });
}

// Drops the locale for all owners, unlike RemoveOwner.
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
  std::sort(locales.begin(), locales.end());
  return locales;
}

std::size_t StringTables::CountEntries(const std::string& locale) const {
  std::shared_lock lock(fMutex);
  const auto it = fTables.find(locale);
  // Counts keys, not texts: a key given by two owners counts once.
  return it == fTables.end() ? 0 : it->second.size();
}

std::optional<WideString> StringTables::Lookup(const std::string& locale, const WideString& key) const {
  std::shared_lock lock(fMutex);
  const auto table = fTables.find(locale);
  if (table == fTables.end()) return std::nullopt;
  const auto entry = table->second.find(key);
  if (entry == table->second.end() || entry->second.empty()) return std::nullopt;
  // Returned as a copy, so it stays valid after the lock is released.
  return entry->second.back().second;
}

WideString StringTables::Translate(const WideString& key, const std::string& locale, bool* found) const {
  if (auto text = Lookup(locale, key)) {
    if (found) *found = true;
    return *text;
  }
  // For the fallback locale itself a second search would only repeat the first.
  if (locale != kFallbackLocale) {
    if (auto text = Lookup(kFallbackLocale, key)) {
      if (found) *found = true;
      return *text;
    }
  }
  if (found) *found = false;
  return key;
}

}  // namespace layoria
