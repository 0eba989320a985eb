// ZmString: a translatable string, everything a user interface needs to
// show a translated message.
//
// A ZmString is a WideString (its text) with two flags:
//   translatable  the text may be translated: it is a key such as
//                 "kProfileNameBlank" until Translate is called;
//   translated    Translate has run (the text is now the translation, or the
//                 key itself when the tables have no entry for it).
// Strings built from text are translatable unless kNoTranslate is given:
//
//   ZmString key("kProfileNameBlank");          // a key, translatable
//   key.Translate();                            // the text of the UI locale
//   ZmString name(typed, ZmString::kNoTranslate);  // plain text, shown as is
//   ZmString message("kCantEditBasicProfile");
//   message.Translate();
//   message.ReplaceStringParameters(defaultName);  // fills "^1"
//
// Translate looks the text up in the string tables of the current UI locale
// (LocaleSetting), then English ("en_US"), and otherwise keeps the key; it
// does nothing for a string that is not translatable or already translated.
//
// Equality, order and hashing are those of the text alone (the flags do not
// count), as for WideString. The operators of WideString (+, Substring ...)
// give WideStrings: wrap a result in ZmString(result, ZmString::kNoTranslate)
// when it is finished text. ZmString has no implicit conversion from a
// WideString for that reason.
#pragma once

#include <type_traits>
#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/WideString.h"

class HOST_API ZmString : public WideString {
 public:
  enum TranslationFlag { kTranslate = 0, kNoTranslate = 1 };

  ZmString() = default;
  ZmString(const char* keyOrText, TranslationFlag flag = kTranslate);
  explicit ZmString(const std::string& keyOrText, TranslationFlag flag = kTranslate);
  explicit ZmString(const WideString& keyOrText, TranslationFlag flag = kTranslate);
  explicit ZmString(WideString&& keyOrText, TranslationFlag flag = kTranslate) noexcept;

  // A key (translatable, not yet translated) or plain text (not translatable).
  static ZmString Key(const WideString& key) { return ZmString(key, kTranslate); }
  static ZmString Text(const WideString& text) { return ZmString(text, kNoTranslate); }
  // The translation of |key| in the UI locale (translated; still translatable).
  static ZmString Translated(const WideString& key);

  // Flags.
  bool IsTranslatable() const { return fTranslatable; }
  void SetTranslatable(bool translatable) { fTranslatable = translatable; }
  bool HasTranslated() const { return fTranslated; }
  void SetTranslated(bool translated = true) { fTranslated = translated; }
  // True while the text is a key waiting for translation.
  bool IsKey() const { return fTranslatable && !fTranslated; }

  // Translates in place (see above). After it, HasTranslated is true even
  // when the tables had no entry.
  void Translate();
  // The key this string holds or was translated from; empty for plain text.
  WideString GetKey() const;

  // Replaces the contents by a key (translatable, not translated) ...
  void SetKey(const WideString& key);
  // ... or by plain text (not translatable unless |flag| says kTranslate).
  void SetString(const WideString& text, TranslationFlag flag = kNoTranslate);
  // ... or by |text|, the translation of |key| (translated, translatable).
  void SetTranslation(const WideString& key, const WideString& text);

  // Fills the numbered placeholders "^1" ... "^9" with the parameters, in one
  // pass: text that a parameter brings in is not searched again, and a
  // placeholder without a parameter stays as it is. A translatable string
  // that has not been translated yet is translated first, so that the
  // placeholders of the translation are the ones filled. The flags stay.
  template <class... P>
  requires(sizeof...(P) >= 1 && sizeof...(P) <= 9 &&
           (std::is_convertible_v<const P&, WideString> && ...)) void ReplaceStringParameters(const P&... params) {
    ReplaceStringParameterList(std::vector<WideString>{WideString(params)...});
  }
  void ReplaceStringParameterList(const std::vector<WideString>& params);

  // Numbers as plain (not translatable) text.
  static ZmString FromNumber(int32 n);
  static ZmString FromNumber(ZmReal value, int32 decimals);

 private:
  WideString fKey;  // the key the text was translated from (only when translated)
  bool fTranslatable = true;
  bool fTranslated = false;
};

template <>
struct std::hash<ZmString> {
  std::size_t operator()(const ZmString& s) const noexcept { return std::hash<WideString>()(s); }
};
