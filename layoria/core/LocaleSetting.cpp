/*
 * Checks locale codes and guards the one current locale of the process. A ZmLocale holds a
 * well-formed code from construction on, so its language and region can be cut at the underscore
 * without further checks. Reads and changes of the current locale go through one mutex.
 */
#include "host/core/LocaleSetting.h"

#include <mutex>

#include "host/core/DebugAssert.h"

namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view LanguageOf(std::string_view code) {
  const std::size_t sep = code.find('_');
  return sep == std::string_view::npos ? code : code.substr(0, sep);
}

struct Current {
  std::mutex fMutex;
  ZmLocale fLocale;
};

Current& GetCurrent() {
  // Allocated once and not deleted, so it remains usable while other static objects are being
  // destroyed.
  static Current* current = new Current();
  return *current;
}

}  // namespace

ZmLocale::ZmLocale() : fCode(LocaleSetting::kEnglish) {}

// A malformed code asserts and leaves the object at English.
ZmLocale::ZmLocale(std::string_view code) : fCode(LocaleSetting::kEnglish) {
  if (IsWellFormed(code))
    fCode = std::string(code);
  else
    ZmAssertFail("ZmLocale: malformed locale code \"" + std::string(code) + "\"");
}

std::string ZmLocale::GetLanguage() const { return std::string(LanguageOf(fCode)); }

std::string ZmLocale::GetRegion() const {
  const std::size_t sep = fCode.find('_');
  return sep == std::string::npos ? std::string() : fCode.substr(sep + 1);
}

// Looks at the language only, so "ar" and "ar_EG" both count.
bool ZmLocale::IsRightToLeftLanguage(std::string_view code) {
  const std::string_view language = LanguageOf(code);
  for (const char* rtl : {"he", "ar", "fa", "ur"})
    if (language == rtl) return true;
  return false;
}

// Accepts "en", "en_US" and "es_419". Rejects "EN", "en-US" (without an underscore it is all
// language, and too long) and "en_" (empty region).
bool ZmLocale::IsWellFormed(std::string_view code) {
  const std::string_view language = LanguageOf(code);
  if (language.size() < 2 || language.size() > 3) return false;
  for (char c : language)
    if (!IsLower(c)) return false;
  if (language.size() == code.size()) return true;
  const std::string_view region = code.substr(language.size() + 1);
  if (region.size() == 2) return IsUpper(region[0]) && IsUpper(region[1]);
  if (region.size() == 3) return IsDigit(region[0]) && IsDigit(region[1]) && IsDigit(region[2]);
  return false;
}

namespace LocaleSetting {

ZmLocale GetLocale() {
  Current& current = GetCurrent();
  std::lock_guard<std::mutex> lock(current.fMutex);
  // The copy is made while the lock is held, so callers keep their own value.
  return current.fLocale;
}

bool SetLocale(std::string_view code) {
  // Checked first so that a bad code leaves the current locale unchanged instead of resetting it
  // to English.
  if (!ZmLocale::IsWellFormed(code)) {
    ZmAssertFail("LocaleSetting::SetLocale: malformed locale code \"" + std::string(code) + "\"");
    return false;
  }
  Current& current = GetCurrent();
  std::lock_guard<std::mutex> lock(current.fMutex);
  current.fLocale = ZmLocale(code);
  return true;
}

bool IsRightToLeft() { return GetLocale().IsRightToLeft(); }

}  // namespace LocaleSetting
