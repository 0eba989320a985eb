/*
 * Matches a typed profile name against the stored application profiles, first exactly, then
 * loosely. Stored reads the host's list afresh for each lookup, and Find and Near both walk it,
 * comparing names that Folded has stripped of brackets and case. NotFound builds on Near to word
 * the message for a name that Find could not resolve.
 */
#include "layoria/app/ProfileNames.h"

#include <algorithm>
#include <cctype>

#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightProfileList.h"

namespace layoria::app::ProfileNames {

namespace {
// Without a built-in profile's brackets, in lower case.
std::string Folded(std::string name) {
  // The size test keeps a lone "[" from counting as a bracket pair; "[Basic]" becomes "basic", and
  // "[]" becomes empty.
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  // The cast to unsigned char matters because tolower is undefined for negative values, which the
  // bytes of UTF-8 text can be.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// One holds the other, or they are at most two edits apart.
bool IsNear(const std::string& name, const std::string& typed) {
  // An empty string is contained in every name, so without this test it would be near them all.
  if (name.empty() || typed.empty()) return false;
  if (name.find(typed) != std::string::npos || typed.find(name) != std::string::npos) return true;
  // Edit distance with a single row: row[j] is the cost of turning the part of the name read so
  // far into the first j typed characters. "basic" against "basci" costs two replacements, so it
  // is near.
  std::vector<std::size_t> row(typed.size() + 1);
  for (std::size_t j = 0; j <= typed.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= name.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= typed.size(); ++j) {
      // The old value is kept because the next column needs it as its diagonal after row[j] is
      // overwritten.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (name[i - 1] == typed[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[typed.size()] <= 2;
}

std::vector<InterfacePtr<IPreflightProfile>> Stored() {
  // Stays empty when the manager or its list is missing, so callers see no profiles rather than an
  // error.
  std::vector<InterfacePtr<IPreflightProfile>> out;
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> list(manager ? manager->QueryApplicationProfileList() : nullptr);
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n)
    if (InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n)); profile) out.push_back(profile);
  return out;
}
}  // namespace

std::string Shown(const IPreflightProfile* profile) {
  // GetName may give a translation key, so the text is translated in this local before it is read.
  ZmString name = profile->GetName();
  name.Translate();
  return name.GetUTF8String();
}

InterfacePtr<IPreflightProfile> Find(const std::string& typed) {
  const std::vector<InterfacePtr<IPreflightProfile>> stored = Stored();
  // Exact names are tried over the whole list first, so a profile that matches only when folded
  // cannot win over a later exact one.
  for (const auto& profile : stored)
    if (profile->GetName().GetUTF8String() == typed || Shown(profile.get()) == typed) return profile;
  for (const auto& profile : stored)
    if (Folded(profile->GetName().GetUTF8String()) == Folded(typed) || Folded(Shown(profile.get())) == Folded(typed))
      return profile;
  return InterfacePtr<IPreflightProfile>();
}

std::vector<std::string> Near(const std::string& typed) {
  std::vector<std::string> out;
  for (const auto& profile : Stored())
    if (IsNear(Folded(Shown(profile.get())), Folded(typed))) out.push_back(Shown(profile.get()));
  return out;
}

std::string NotFound(const std::string& typed) {
  std::string text = "no profile named \"" + typed + "\"";
  const std::vector<std::string> near = Near(typed);
  // The first near name opens the question and later ones are joined with "or"; with none, the
  // question and its mark are left out.
  for (std::size_t n = 0; n < near.size(); ++n) text += (n ? " or \"" : "; did you mean \"") + near[n] + "\"";
  if (!near.empty()) text += "?";
  return text + " (see layoria profiles list)";
}

}  // namespace layoria::app::ProfileNames
