// The user-interface locale: which string tables translate ZmStrings, and
// whether layouts are mirrored (right to left).
//
// A locale code is a language ("en", "he": two or three lower-case letters),
// optionally followed by "_" and a region ("US", "IL": two upper-case letters
// or three digits): "en_US", "he_IL". Right to left is a fixed property of
// the language: Hebrew (he), Arabic (ar), Persian (fa) and Urdu (ur); every
// other language is left to right. The default is English, "en_US".
//
// The setting is process-wide and may be read from any thread.
#pragma once

#include <string>
#include <string_view>

#include "host/core/HostAPI.h"

class HOST_API ZmLocale {
 public:
  ZmLocale();  // en_US
  // A code that is not well formed raises an assertion and gives en_US.
  explicit ZmLocale(std::string_view code);

  const std::string& GetCode() const { return fCode; }
  std::string GetLanguage() const;  // "he" of "he_IL"
  std::string GetRegion() const;    // "IL" of "he_IL", empty when there is none
  bool IsRightToLeft() const { return IsRightToLeftLanguage(fCode); }

  // Whether |code| (a language or a full code) is written right to left.
  static bool IsRightToLeftLanguage(std::string_view code);
  static bool IsWellFormed(std::string_view code);

  bool operator==(const ZmLocale& other) const = default;
  bool operator==(std::string_view code) const { return fCode == code; }

 private:
  std::string fCode;
};

namespace LocaleSetting {
inline constexpr const char* kEnglish = "en_US";
inline constexpr const char* kHebrew = "he_IL";

HOST_API ZmLocale GetLocale();
// Sets the UI locale; a code that is not well formed raises an assertion,
// changes nothing and gives false.
HOST_API bool SetLocale(std::string_view code);
// The right-to-left flag of the current locale.
HOST_API bool IsRightToLeft();

// Sets a locale for the lifetime of the object and restores the previous one
// afterwards (tests, previews).
class ScopedLocale {
 public:
  HOST_API explicit ScopedLocale(std::string_view code) : fPrevious(GetLocale()) { SetLocale(code); }
  HOST_API ~ScopedLocale() { SetLocale(fPrevious.GetCode()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  ZmLocale fPrevious;
};
}  // namespace LocaleSetting
