/*
 * Stores text as UTF-16 while its public positions and counts are in characters, that is, code
 * points. UTF16IndexOf and CharIndexOfUTF16 translate between the two by walking from the start,
 * so an indexed call takes time proportional to the position. An unpaired surrogate counts as one
 * character and stays in the stored text; it turns into U+FFFD only on the way to UTF-8. Numbers
 * are parsed and printed with the charconv functions, so the C locale has no effect on them.
 */
#include "host/core/WideString.h"

#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <ostream>

#include "host/core/DebugAssert.h"
#include "host/core/Utf8.h"

namespace {

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes the code point at |i| of |s| and advances |i| past it.
char32_t NextCodePoint(const std::u16string& s, std::size_t& i) {
  // |i| must be below the size of |s|; loops over the text test that before each call.
  const char16_t u = s[i++];
  if (IsHighSurrogate(u) && i < s.size() && IsLowSurrogate(s[i])) {
    const char16_t low = s[i++];
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
  }
  return u;
}

void AppendCodePoint(std::u16string& out, char32_t c) {
  // A lone surrogate value passes unchanged, so text rebuilt through NextCodePoint and this
  // function keeps its unpaired units.
  if (c > 0x10FFFF) c = Utf8::kReplacementCharacter;
  if (c >= 0x10000) {
    // The 20 bits left are split in two halves: 0x1F600 becomes 0xF600, whose top part 0x3D gives
    // D83D and low part 0x200 gives DE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(c));
  }
}

std::u16string Encode(char32_t c) {
  std::u16string s;
  AppendCodePoint(s, c);
  return s;
}

// Simple case folding maps one code point to one, so "ß" does not equal "ss" when case is ignored.
char32_t Fold(char32_t c) { return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT)); }

// The ASCII text of |s| with white space around it removed; false when |s|
// holds anything but ASCII.
bool TrimmedASCII(const WideString& s, std::string* out) {
  WideString t(s);
  t.StripWhiteSpace();
  out->clear();
  for (char16_t u : t.GetUTF16()) {
    // |out| then holds the part before the offending character, so callers must look at the result
    // before using it.
    if (u > 0x7F) return false;
    out->push_back(static_cast<char>(u));
  }
  return true;
}

}  // namespace

WideString::WideString(const char* utf8) : fChars(utf8 ? UTF8ToUTF16(utf8) : std::u16string()) {}
WideString::WideString(const std::string& utf8) : fChars(UTF8ToUTF16(utf8)) {}
WideString::WideString(const char16_t* utf16) : fChars(utf16 ? utf16 : u"") {}
WideString::WideString(const std::u16string& utf16) : fChars(utf16) {}
WideString::WideString(std::u16string&& utf16) noexcept : fChars(std::move(utf16)) {}

WideString WideString::FromChar(UTF32TextChar c) { return WideString(Encode(c)); }

std::u16string WideString::UTF8ToUTF16(std::string_view in) {
  // Most texts (keys, names, numbers) are ASCII: those bytes are their own
  // code units, copied as they are up to the first that is not.
  std::size_t i = 0;
  while (i < in.size() && static_cast<unsigned char>(in[i]) < 0x80) ++i;
  std::u16string out(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(i));
  if (i == in.size()) return out;
  // Enough for the whole result: no UTF-8 sequence yields more code units than it has bytes, and a
  // bad byte yields one.
  out.reserve(in.size());
  while (i < in.size()) AppendCodePoint(out, Utf8::DecodeNext(in, i, Utf8::Replacement::kPerByte));
  return out;
}

std::string WideString::UTF16ToUTF8(std::u16string_view in) {
  std::string out;
  // Only a starting size, as one code unit can need three bytes.
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size();) {
    char32_t c = in[i++];
    if (IsHighSurrogate(static_cast<char16_t>(c)) && i < in.size() && IsLowSurrogate(in[i]))
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(in[i++]) - 0xDC00);
    Utf8::Append(out, c);  // a lone surrogate becomes U+FFFD
  }
  return out;
}

std::string WideString::GetUTF8String() const { return UTF16ToUTF8(fChars); }

int32 WideString::CharCount() const {
  int32 count = 0;
  for (std::size_t i = 0; i < fChars.size();) {
    NextCodePoint(fChars, i);
    ++count;
  }
  return count;
}

// Clamps instead of failing: a negative index gives 0 and one past the end gives the length in
// code units. In "a😀b", character 2 is at code unit 3.
int32 WideString::UTF16IndexOf(int32 charIndex) const {
  if (charIndex <= 0) return 0;
  std::size_t i = 0;
  int32 c = 0;
  while (i < fChars.size() && c < charIndex) {
    NextCodePoint(fChars, i);
    ++c;
  }
  return static_cast<int32>(i);
}

// An index in the middle of a pair counts that pair as passed: in "a😀b", code unit 2 gives
// character 2.
int32 WideString::CharIndexOfUTF16(int32 utf16Index) const {
  if (utf16Index <= 0) return 0;
  std::size_t i = 0;
  int32 c = 0;
  while (i < fChars.size() && i < static_cast<std::size_t>(utf16Index)) {
    NextCodePoint(fChars, i);
    ++c;
  }
  return c;
}

UTF32TextChar WideString::GetChar(int32 charIndex) const {
  if (charIndex >= 0) {
    std::size_t i = static_cast<std::size_t>(UTF16IndexOf(charIndex));
    if (i < fChars.size()) return NextCodePoint(fChars, i);
  }
  ZmAssertFail(
      DebugAssertions::Format("WideString::GetChar: index %d out of range (%d characters)", charIndex, CharCount()));
  return 0;
}

void WideString::SetChar(int32 charIndex, UTF32TextChar c) {
  if (charIndex < 0 || charIndex >= CharCount()) {
    ZmAssertFail(
        DebugAssertions::Format("WideString::SetChar: index %d out of range (%d characters)", charIndex, CharCount()));
    return;
  }
  // The whole character is replaced, both halves of a pair included, so the text may grow or
  // shrink by one code unit.
  const std::size_t start = static_cast<std::size_t>(UTF16IndexOf(charIndex));
  std::size_t end = start;
  NextCodePoint(fChars, end);
  fChars.replace(start, end - start, Encode(c));
}

UTF32TextChar WideString::LastChar() const {
  if (fChars.empty()) return 0;
  std::size_t i = fChars.size() - 1;
  // Steps back only when both halves are there; a lone low surrogate is returned as it is.
  if (i > 0 && IsLowSurrogate(fChars[i]) && IsHighSurrogate(fChars[i - 1])) --i;
  return NextCodePoint(fChars, i);
}

void WideString::Append(const WideString& other) { fChars += other.fChars; }
void WideString::Append(UTF32TextChar c) { AppendCodePoint(fChars, c); }
void WideString::AppendNumber(int32 n) { Append(FromNumber(n)); }

// Through the clamping in UTF16IndexOf, a negative position inserts at the front and one past the
// end appends.
void WideString::Insert(const WideString& other, int32 charPos) {
  fChars.insert(static_cast<std::size_t>(UTF16IndexOf(charPos)), other.fChars);
}

void WideString::Insert(UTF32TextChar c, int32 charPos) { Insert(FromChar(c), charPos); }

// A negative |count| removes everything from |charPos| on, while a negative |charPos| removes
// nothing.
void WideString::Remove(int32 charPos, int32 count) {
  if (count == 0 || charPos < 0) return;
  const std::size_t start = static_cast<std::size_t>(UTF16IndexOf(charPos));
  if (start >= fChars.size()) return;
  if (count < 0) {
    fChars.erase(start);
    return;
  }
  const std::size_t end = static_cast<std::size_t>(UTF16IndexOf(charPos + count));
  fChars.erase(start, end - start);
}

// |count| is the number of characters to drop from the end, not the length to keep: Truncate(2) on
// five characters leaves three.
void WideString::Truncate(int32 count) {
  if (count <= 0) return;
  const int32 total = CharCount();
  SetCharCount(total > count ? total - count : 0);
}

// Can only shorten: UTF16IndexOf stops at the end of the text, so a larger |count| changes
// nothing.
void WideString::SetCharCount(int32 count) {
  if (count < 0) count = 0;
  fChars.resize(static_cast<std::size_t>(UTF16IndexOf(count)));
}

// Unlike Remove, a negative |charPos| is taken as 0. A negative |count| takes the rest of the
// text.
WideString WideString::Substring(int32 charPos, int32 count) const {
  if (charPos < 0) charPos = 0;
  const std::size_t start = static_cast<std::size_t>(UTF16IndexOf(charPos));
  if (start >= fChars.size() || count == 0) return WideString();
  if (count < 0) return WideString(fChars.substr(start));
  const std::size_t end = static_cast<std::size_t>(UTF16IndexOf(charPos + count));
  return WideString(fChars.substr(start, end - start));
}

int32 WideString::ReplaceAll(const WideString& what, const WideString& with) {
  // An empty |what| would match at the same position for ever.
  if (what.empty()) return 0;
  int32 count = 0;
  // The result is built apart and the search resumes after each match, so inserted text is not
  // searched again: replacing "a" by "aa" in "aa" gives "aaaa" and returns 2. As fChars is
  // unchanged until the end, either argument may be this very string.
  std::u16string out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t found = fChars.find(what.fChars, pos);
    if (found == std::u16string::npos) break;
    out.append(fChars, pos, found - pos);
    out += with.fChars;
    pos = found + what.fChars.size();
    ++count;
  }
  if (count == 0) return 0;
  out.append(fChars, pos, std::u16string::npos);
  fChars = std::move(out);
  return count;
}

bool WideString::IsWhiteSpace(UTF32TextChar c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

void WideString::StripWhiteSpace(WhiteSpaceSide side) {
  if (side & kTrailing) {
    while (!fChars.empty() && IsWhiteSpace(LastChar())) {
      // LastChar read a pair as one character, so both of its code units must go together;
      // removing one would leave half a character behind.
      const bool pair =
          fChars.size() > 1 && IsLowSurrogate(fChars.back()) && IsHighSurrogate(fChars[fChars.size() - 2]);
      fChars.resize(fChars.size() - (pair ? 2 : 1));
    }
  }
  if (side & kLeading) {
    std::size_t i = 0;
    while (i < fChars.size()) {
      std::size_t next = i;
      if (!IsWhiteSpace(NextCodePoint(fChars, next))) break;
      i = next;
    }
    fChars.erase(0, i);
  }
}

bool WideString::IsAllWhiteSpace() const {
  for (std::size_t i = 0; i < fChars.size();)
    if (!IsWhiteSpace(NextCodePoint(fChars, i))) return false;
  return true;
}

// Maps each code point to exactly one other, without regard to locale or context, so the character
// count stays the same.
void WideString::ToLower() {
  std::u16string out;
  for (std::size_t i = 0; i < fChars.size();)
    AppendCodePoint(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(NextCodePoint(fChars, i)))));
  fChars = std::move(out);
}

// One-to-one like ToLower, so "ß", whose full upper case is two letters, stays as it is.
void WideString::ToUpper() {
  std::u16string out;
  for (std::size_t i = 0; i < fChars.size();)
    AppendCodePoint(out, static_cast<char32_t>(u_toupper(static_cast<UChar32>(NextCodePoint(fChars, i)))));
  fChars = std::move(out);
}

int32 WideString::Find(const WideString& what, int32 from) const {
  if (from < 0) from = 0;
  // Starting exactly at the end is allowed, and there an empty |what| is still found.
  if (from > CharCount()) return -1;
  const std::size_t start = static_cast<std::size_t>(UTF16IndexOf(from));
  std::size_t found = fChars.find(what.fChars, start);
  // A match must start on a character boundary (not inside a surrogate pair).
  while (found != std::u16string::npos && found > 0 && IsLowSurrogate(fChars[found]) &&
         IsHighSurrogate(fChars[found - 1]))
    found = fChars.find(what.fChars, found + 1);
  return found == std::u16string::npos ? -1 : CharIndexOfUTF16(static_cast<int32>(found));
}

int32 WideString::Find(UTF32TextChar c, int32 from) const { return Find(FromChar(c), from); }

// Searches backwards, skipping matches that begin inside a surrogate pair. An empty |what| is
// found at the end, where fChars[found] reads the terminating null.
int32 WideString::FindLast(const WideString& what) const {
  std::size_t found = fChars.rfind(what.fChars);
  while (found != std::u16string::npos && found > 0 && IsLowSurrogate(fChars[found]) &&
         IsHighSurrogate(fChars[found - 1]))
    found = found == 0 ? std::u16string::npos : fChars.rfind(what.fChars, found - 1);
  return found == std::u16string::npos ? -1 : CharIndexOfUTF16(static_cast<int32>(found));
}

int32 WideString::FindLast(UTF32TextChar c) const { return FindLast(FromChar(c)); }

bool WideString::StartsWith(const WideString& prefix) const {
  return fChars.size() >= prefix.fChars.size() && fChars.compare(0, prefix.fChars.size(), prefix.fChars) == 0;
}

bool WideString::EndsWith(const WideString& suffix) const {
  if (fChars.size() < suffix.fChars.size()) return false;
  const std::size_t start = fChars.size() - suffix.fChars.size();
  // A suffix that begins with a low surrogate must not match the second half of a pair in this
  // text.
  if (start > 0 && !suffix.empty() && IsLowSurrogate(fChars[start]) && IsHighSurrogate(fChars[start - 1])) return false;
  return fChars.compare(start, suffix.fChars.size(), suffix.fChars) == 0;
}

// Orders by code point, not by code unit: U+FF5E comes before U+1F600, although the latter's first
// unit, D83D, is the smaller number. When one text is a prefix of the other, the shorter comes
// first.
int32 WideString::Compare(const WideString& other, bool caseSensitive) const {
  std::size_t i = 0, j = 0;
  const std::u16string& a = fChars;
  const std::u16string& b = other.fChars;
  while (i < a.size() && j < b.size()) {
    char32_t ca = NextCodePoint(a, i);
    char32_t cb = NextCodePoint(b, j);
    if (!caseSensitive) {
      ca = Fold(ca);
      cb = Fold(cb);
    }
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

// The whole text, apart from white space around it, must be a number in range: " +7 " gives 7,
// while "12 px" gives 0 with |ok| false. Without |ok|, a failure looks the same as a real 0.
int32 WideString::AsNumber(bool* ok) const {
  std::string text;
  int32 value = 0;
  bool good = TrimmedASCII(*this, &text) && !text.empty();
  if (good) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes a minus but no plus, so one plus is skipped here. In "+-5" it is left in
    // place, which makes the parse fail instead of giving -5.
    if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
    const auto result = std::from_chars(begin, end, value, 10);
    good = result.ec == std::errc() && result.ptr == end;
  }
  if (!good) value = 0;
  if (ok) *ok = good;
  return value;
}

ZmReal WideString::AsReal(bool* ok) const {
  std::string text;
  double value = 0.0;
  bool good = TrimmedASCII(*this, &text) && !text.empty();
  if (good) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars also reads words such as "inf" and "nan"; the last test turns those into
    // failures.
    good = result.ec == std::errc() && result.ptr == end && std::isfinite(value);
  }
  if (!good) value = 0.0;
  if (ok) *ok = good;
  return value;
}

// Despite sharing a name with the parsing overload, this one replaces the string's own text with
// the formatted value.
void WideString::AsNumber(ZmReal value, int32 decimals) { *this = FromNumber(value, decimals); }

WideString WideString::FromNumber(int32 n) { return FromNumber(static_cast<int64>(n)); }

WideString WideString::FromNumber(int64 n) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  return WideString(std::string(buffer, result.ptr));
}

WideString WideString::FromNumber(ZmReal value, int32 decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (!std::isfinite(value)) return WideString(std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf");
  // The largest double has 309 digits before the point; with a sign, the point and 15 decimals
  // that is 326 characters, so the fixed format fits.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // Drops the sign of a value that rounds to zero: -0.001 with two decimals prints as "-0.00" and
  // becomes "0.00".
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return WideString(text);
}

std::ostream& operator<<(std::ostream& os, const WideString& s) { return os << s.GetUTF8String(); }
