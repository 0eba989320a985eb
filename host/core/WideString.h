// WideString: an untranslated Unicode string, a value type.
//
// The text is stored as UTF-16 (a std::u16string). Every index and count of
// the character operations is in Unicode code points ("characters"): a
// surrogate pair counts once. A lone surrogate (which only a UTF-16 source can
// bring in) counts as one character. NumUTF16TextChars gives the length in
// UTF-16 units.
//
// UTF-8 input that is not valid UTF-8 is taken byte by byte, every bad byte
// becoming U+FFFD; GetUTF8String writes a lone surrogate as U+FFFD.
//
// Order (operator<, operator<=>, Compare) is by code point, case-sensitive
// unless Compare is asked otherwise; case-insensitive comparison folds each
// code point with Unicode simple case folding.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "host/core/HostAPI.h"
#include "host/core/ZmReal.h"
#include "host/core/ZmTypes.h"

using UTF16TextChar = char16_t;
using UTF32TextChar = char32_t;

class HOST_API WideString {
 public:
  // Which ends StripWhiteSpace works on.
  enum WhiteSpaceSide { kLeading = 1, kTrailing = 2, kLeadingAndTrailing = 3 };

  WideString() = default;
  WideString(const char* utf8);  // null gives the empty string
  WideString(const std::string& utf8);
  WideString(const char16_t* utf16);  // null gives the empty string
  WideString(const std::u16string& utf16);
  WideString(std::u16string&& utf16) noexcept;
  // A string of one character.
  static WideString FromChar(UTF32TextChar c);

  // Conversions.
  std::string GetUTF8String() const;
  const std::u16string& GetUTF16() const { return fChars; }
  const UTF16TextChar* GrabUTF16Buffer() const { return fChars.c_str(); }
  static std::u16string UTF8ToUTF16(std::string_view utf8);
  static std::string UTF16ToUTF8(std::u16string_view utf16);

  // Size.
  int32 CharCount() const;  // code points
  int32 NumUTF16TextChars() const { return static_cast<int32>(fChars.size()); }
  bool empty() const { return fChars.empty(); }
  void clear() { fChars.clear(); }

  // Characters by character index (0 .. CharCount() - 1). An index out of
  // range raises an assertion and gives 0 / changes nothing.
  UTF32TextChar GetChar(int32 charIndex) const;
  UTF32TextChar operator[](int32 charIndex) const { return GetChar(charIndex); }
  void SetChar(int32 charIndex, UTF32TextChar c);
  UTF32TextChar LastChar() const;  // 0 for the empty string
  // UTF-16 offset of a character index (CharCount() gives the end) and back.
  int32 UTF16IndexOf(int32 charIndex) const;
  int32 CharIndexOfUTF16(int32 utf16Index) const;

  // Editing. Positions and counts are clamped to the string; a negative count
  // means "to the end".
  void Append(const WideString& other);
  void Append(UTF32TextChar c);
  void AppendNumber(int32 n);
  void Insert(const WideString& other, int32 charPos);
  void Insert(UTF32TextChar c, int32 charPos);
  void Remove(int32 charPos, int32 count = 1);
  // Removes |count| characters from the end.
  void Truncate(int32 count);
  // Keeps the first |count| characters.
  void SetCharCount(int32 count);
  WideString Substring(int32 charPos, int32 count = -1) const;
  // Replaces every occurrence of |what| (not empty) by |with|; returns how many.
  int32 ReplaceAll(const WideString& what, const WideString& with);
  void StripWhiteSpace(WhiteSpaceSide side = kLeadingAndTrailing);
  void ToLower();  // simple (one to one) Unicode case mapping
  void ToUpper();

  // Searching: character index of the first (last) match at or after (at or
  // before) |from|, -1 when there is none. An empty |what| is found at |from|.
  int32 Find(const WideString& what, int32 from = 0) const;
  int32 Find(UTF32TextChar c, int32 from = 0) const;
  int32 FindLast(const WideString& what) const;
  int32 FindLast(UTF32TextChar c) const;
  bool Contains(const WideString& what) const { return Find(what) >= 0; }
  bool StartsWith(const WideString& prefix) const;
  bool EndsWith(const WideString& suffix) const;

  // White space is Unicode White_Space (blank, tab, line feed, no-break space ...).
  static bool IsWhiteSpace(UTF32TextChar c);
  // True for the empty string and for a string of nothing but white space.
  bool IsAllWhiteSpace() const;

  // Comparison: <0, 0 or >0 (exactly -1, 0, 1).
  int32 Compare(const WideString& other, bool caseSensitive = true) const;
  bool IsEqual(const WideString& other, bool caseSensitive = true) const { return Compare(other, caseSensitive) == 0; }
  friend bool operator==(const WideString& a, const WideString& b) { return a.fChars == b.fChars; }
  friend std::strong_ordering operator<=>(const WideString& a, const WideString& b) {
    const int32 c = a.Compare(b, true);
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
  }

  // Numbers. AsNumber reads the whole string (white space around it
  // allowed) as a decimal 32-bit integer with an optional sign; AsReal as a
  // finite decimal number ("2.5", "-1e3"). On failure they give 0 and *ok
  // false. The "." is the only decimal separator.
  int32 AsNumber(bool* ok = nullptr) const;
  ZmReal AsReal(bool* ok = nullptr) const;
  // Sets the string to |value| with |decimals| digits after the "." (0 to 15),
  // e.g. AsNumber(45.0, 3) gives "45.000"; a negative zero is written "0".
  void AsNumber(ZmReal value, int32 decimals);
  static WideString FromNumber(int32 n);
  static WideString FromNumber(int64 n);
  static WideString FromNumber(ZmReal value, int32 decimals);

  friend WideString operator+(const WideString& a, const WideString& b) {
    WideString r(a);
    r.Append(b);
    return r;
  }
  WideString& operator+=(const WideString& other) {
    Append(other);
    return *this;
  }
  WideString& operator+=(UTF32TextChar c) {
    Append(c);
    return *this;
  }

 private:
  std::u16string fChars;
};

// UTF-8 text, for logs and test messages.
HOST_API std::ostream& operator<<(std::ostream& os, const WideString& s);

template <>
struct std::hash<WideString> {
  std::size_t operator()(const WideString& s) const noexcept { return std::hash<std::u16string>()(s.GetUTF16()); }
};
