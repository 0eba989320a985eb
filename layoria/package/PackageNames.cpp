/*
 * Turns arbitrary names into plain file names and keeps those of one folder apart. Clean is
 * stateless; Take runs it first and then tries numbered variants against the set of taken names.
 * That set belongs to the object, so each folder needs its own PackageNames.
 */
#include "layoria/package/PackageNames.h"

#include <algorithm>

namespace layoria::package {
namespace {

constexpr std::size_t kMaxNameBytes = 200;

std::string Folded(std::string_view name) {
  std::string out(name);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// Cuts UTF-8 text to at most |bytes| without splitting a character.
std::string CutUtf8(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // With a limit of 4, "abcé" has 5 bytes and text[4] is a continuation byte, so end steps back to
  // 3 and "abc" is left.
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

std::string PackageNames::Clean(std::string_view name, std::string_view fallback) {
  // Only the last part of a path counts, whichever separator it uses.
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  std::string out;
  for (char c : name) {
    // Where char is signed, UTF-8 bytes are negative and would pass for control characters without
    // this cast.
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7F || c == ':') ? '_' : c;
  }
  // No hidden names, no "." or "..", no trailing blanks or dots.
  while (!out.empty() && (out.front() == '.' || out.front() == ' ')) out.erase(out.begin());
  while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
  out = CutUtf8(std::move(out), kMaxNameBytes);
  return out.empty() ? std::string(fallback) : out;
}

std::string PackageNames::Take(std::string_view name, std::string_view fallback) {
  const std::string clean = Clean(name, fallback);
  std::string candidate = clean;
  // The insertion is both test and reservation, so a returned name is already taken.
  if (fTaken.insert(Folded(candidate)).second) return candidate;
  const std::size_t dot = clean.rfind('.');
  // "a.tar.gz" becomes "a.tar (2).gz": only the last extension stays behind the number.
  const std::string stem = dot == std::string::npos || dot == 0 ? clean : clean.substr(0, dot);
  const std::string extension = dot == std::string::npos || dot == 0 ? std::string() : clean.substr(dot);
  for (int n = 2;; ++n) {
    candidate = stem + " (" + std::to_string(n) + ")" + extension;
    if (fTaken.insert(Folded(candidate)).second) return candidate;
  }
}

void PackageNames::Reserve(std::string_view name) { fTaken.insert(Folded(name)); }

}  // namespace layoria::package
