/*
 * Adds a translation state to WideString. While fTranslatable is set and fTranslated is not, the
 * text itself is the key; Translate looks it up for the current locale, puts the result in its
 * place and moves the key to fKey. The setters change text, key and both flags together, because
 * GetKey and Translate rely on them agreeing.
 */
#include "host/core/ZmString.h"

#include "host/core/LocaleSetting.h"
#include "layoria/core/StringTables.h"

using namespace layoria;

ZmString::ZmString(const char* keyOrText, TranslationFlag flag)
    : WideString(keyOrText), fTranslatable(flag == kTranslate) {}
ZmString::ZmString(const std::string& keyOrText, TranslationFlag flag)
    : WideString(keyOrText), fTranslatable(flag == kTranslate) {}
ZmString::ZmString(const WideString& keyOrText, TranslationFlag flag)
    : WideString(keyOrText), fTranslatable(flag == kTranslate) {}
ZmString::ZmString(WideString&& keyOrText, TranslationFlag flag) noexcept
    : WideString(std::move(keyOrText)), fTranslatable(flag == kTranslate) {}

ZmString ZmString::Translated(const WideString& key) {
  ZmString s(key, kTranslate);
  s.Translate();
  return s;
}

void ZmString::Translate() {
  // Keeps a second call from looking up the translated text as if it were a key. A later change of
  // locale therefore does not alter this string.
  if (!fTranslatable || fTranslated) return;
  WideString key(static_cast<const WideString&>(*this));
  WideString text = StringTables::Instance().Translate(key, LocaleSetting::GetLocale().GetCode());
  static_cast<WideString&>(*this) = std::move(text);
  fKey = std::move(key);
  fTranslated = true;
}

WideString ZmString::GetKey() const {
  if (fTranslated) return fKey;
  if (fTranslatable) return static_cast<const WideString&>(*this);
  return WideString();
}

void ZmString::SetKey(const WideString& key) {
  static_cast<WideString&>(*this) = key;
  fKey.clear();
  fTranslatable = true;
  fTranslated = false;
}

void ZmString::SetString(const WideString& text, TranslationFlag flag) {
  static_cast<WideString&>(*this) = text;
  fKey.clear();
  fTranslatable = flag == kTranslate;
  fTranslated = false;
}

// Marks the text as already translated, so a later Translate keeps it and does no lookup.
void ZmString::SetTranslation(const WideString& key, const WideString& text) {
  static_cast<WideString&>(*this) = text;
  fKey = key;
  fTranslatable = true;
  fTranslated = true;
}

void ZmString::ReplaceStringParameterList(const std::vector<WideString>& params) {
  // Must come first, so that the markers are sought in the translation and not in the key.
  if (IsKey()) Translate();
  const std::u16string& in = GetUTF16();
  std::u16string out;
  out.reserve(in.size());
  bool changed = false;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == u'^' && i + 1 < in.size() && in[i + 1] >= u'1' && in[i + 1] <= u'9') {
      const std::size_t n = static_cast<std::size_t>(in[i + 1] - u'1');
      // A marker without a parameter stays as written: with the one parameter "A", "^1 of ^2"
      // becomes "A of ^2". Only one digit is read, so "^10" is parameter 1 followed by "0".
      if (n < params.size()) {
        out += params[n].GetUTF16();
        ++i;
        changed = true;
        continue;
      }
    }
    out.push_back(in[i]);
  }
  if (changed) static_cast<WideString&>(*this) = WideString(std::move(out));
}

ZmString ZmString::FromNumber(int32 n) { return ZmString(WideString::FromNumber(n), kNoTranslate); }

ZmString ZmString::FromNumber(ZmReal value, int32 decimals) {
  return ZmString(WideString::FromNumber(value, decimals), kNoTranslate);
}
