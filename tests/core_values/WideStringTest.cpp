// WideString: counting with non-BMP characters, editing, searching,
// comparison, numbers.
#include <gtest/gtest.h>

#include <sstream>
#include <unordered_map>

#include "host/core/DebugAssert.h"
#include "host/core/WideString.h"

namespace core_values_test {

namespace {

// U+1F600 (a surrogate pair in UTF-16), U+05D0 (Hebrew alef), U+00E9.
const char* const kGrin = "\xF0\x9F\x98\x80";
const char* const kAlef = "\xD7\x90";

// The expected counts for one UTF-8 input: code points, and the units the same text takes in
// UTF-16.
struct CountCase {
  std::string utf8;
  int32 chars;
  int32 utf16;
};

// The two counts part as soon as a character lies beyond U+FFFF: a, U+1F600, b, U+1F600 are 4
// characters but 1 + 2 + 1 + 2 = 6 units.
TEST(WideStringTest, CountsCodePoints) {
  const CountCase cases[] = {
      {"", 0, 0},
      {"abc", 3, 3},
      {"\xC3\xA9t\xC3\xA9", 3, 3},
      {kAlef, 1, 1},
      {kGrin, 1, 2},
      {std::string("a") + kGrin + "b" + kGrin, 4, 6},
      {"\xF0\x90\x8D\x88\xE2\x82\xAC", 2, 3},  // U+10348, U+20AC
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    WideString s(c.utf8);
    EXPECT_EQ(s.CharCount(), c.chars);
    EXPECT_EQ(s.NumUTF16TextChars(), c.utf16);
    EXPECT_EQ(s.GetUTF8String(), c.utf8);  // round trip
  }
}

// WideString replaces malformed UTF-8 byte by byte, the same counts that Utf8 gives under
// kPerByte. The string never refuses input, so a caller that must detect bad bytes has to look for
// U+FFFD or check beforehand.
TEST(WideStringTest, InvalidInputBecomesReplacementCharacters) {
  EXPECT_EQ(WideString("a\xFF"
                       "b")
                .GetUTF8String(),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(WideString("\xC0\xAF").CharCount(), 2);      // overlong: two bad bytes
  EXPECT_EQ(WideString("\xED\xA0\x80").CharCount(), 3);  // encoded surrogate
  EXPECT_EQ(WideString("\xE2\x82").CharCount(), 2);      // cut short
  // The lone surrogate is appended as a number because a string literal may not name one. It
  // counts as one character and comes out in UTF-8 as U+FFFD.
  std::u16string lone = u"x";
  lone.push_back(static_cast<char16_t>(0xD800));
  WideString s(lone);
  EXPECT_EQ(s.CharCount(), 2);
  EXPECT_EQ(s.GetUTF8String(), "x\xEF\xBF\xBD");
  // A null pointer gives an empty string. The cast picks the const char* constructor, since a bare
  // nullptr could be ambiguous.
  EXPECT_EQ(WideString(static_cast<const char*>(nullptr)).CharCount(), 0);
}

// Positions are characters, not UTF-16 units. Here the units are a at 0, the pair at 1 and 2, and
// b at 3, so character 2 and unit 3 name the same place.
TEST(WideStringTest, IndexesByCharacter) {
  // The assertion record is shared beyond this test, so it is emptied first to make the count of
  // zero below mean something, and again at the end so that the deliberate failure is not left
  // behind.
  DebugAssertions::Clear();
  WideString s(std::string("a") + kGrin + "b");
  EXPECT_EQ(s[0], U'a');
  EXPECT_EQ(s[1], U'\U0001F600');
  EXPECT_EQ(s[2], U'b');
  EXPECT_EQ(s.LastChar(), U'b');
  EXPECT_EQ(s.UTF16IndexOf(2), 3);
  EXPECT_EQ(s.CharIndexOfUTF16(3), 2);
  EXPECT_EQ(DebugAssertions::Count(), 0u);
  // An index one past the end yields 0 and records an assertion rather than failing hard. The
  // match is against the unformatted message, with its %d still in place.
  EXPECT_EQ(s[3], 0u);
  EXPECT_TRUE(DebugAssertions::WasRaisedMatching("WideString::GetChar: index %d out of range (%d characters)"));
  // Swapping a pair for a single unit shortens the text by one unit, and the next SetChar
  // lengthens it again. Unit offsets taken before such a call no longer hold, while character
  // positions do.
  s.SetChar(1, U'-');
  EXPECT_EQ(s.GetUTF8String(), "a-b");
  s.SetChar(0, U'\U0001F600');
  EXPECT_EQ(s.NumUTF16TextChars(), 4);
  EXPECT_EQ(WideString(kGrin).LastChar(), U'\U0001F600');
  DebugAssertions::Clear();
}

// Positions and counts are all in characters, so the emoji at position 2 counts once and is never
// cut in half.
TEST(WideStringTest, Edits) {
  WideString s(std::string("ab") + kGrin + "cd");
  WideString t(s);
  t.Insert(WideString("XY"), 3);
  EXPECT_EQ(t.GetUTF8String(), std::string("ab") + kGrin + "XYcd");
  // Three characters from position 2 are the emoji, X and Y.
  t.Remove(2, 3);
  EXPECT_EQ(t.GetUTF8String(), "abcd");
  // A count that reaches past the end is cut to what is there, and below a count of -1 means
  // everything up to the end.
  t.Remove(3, 10);
  EXPECT_EQ(t.GetUTF8String(), "abc");
  t.Remove(1, -1);
  EXPECT_EQ(t.GetUTF8String(), "a");
  t.Append(U'\U0001F600');
  t.Append(WideString("z"));
  t.AppendNumber(-5);
  EXPECT_EQ(t.GetUTF8String(), std::string("a") + kGrin + "z-5");
  EXPECT_EQ(s.Substring(2, 1).GetUTF8String(), kGrin);
  EXPECT_EQ(s.Substring(3).GetUTF8String(), "cd");
  EXPECT_EQ(s.Substring(1, 100).GetUTF8String(), std::string("b") + kGrin + "cd");
  // A start beyond the end gives an empty string, not an error.
  EXPECT_TRUE(s.Substring(9).empty());
  WideString u(s);
  // Truncate takes the number of characters to drop from the end, while SetCharCount takes the
  // number to keep. With five characters, Truncate(3) leaves two and SetCharCount(3) leaves three.
  u.Truncate(3);
  EXPECT_EQ(u.GetUTF8String(), "ab");
  u.Truncate(10);
  EXPECT_TRUE(u.empty());
  WideString v(s);
  v.SetCharCount(3);
  EXPECT_EQ(v.GetUTF8String(), std::string("ab") + kGrin);
  v.Insert(U'!', 0);
  EXPECT_EQ(v.GetUTF8String(), std::string("!ab") + kGrin);
  v.clear();
  EXPECT_TRUE(v.empty());
  WideString w("a-b-c");
  // The search goes on after the inserted text. Were the new dashes searched again, the
  // replacement would never end.
  EXPECT_EQ(w.ReplaceAll(WideString("-"), WideString("--")), 2);
  EXPECT_EQ(w.GetUTF8String(), "a--b--c");
  WideString x = WideString("a") + "b" + WideString(kAlef);
  x += U'c';
  x += WideString("d");
  EXPECT_EQ(x.GetUTF8String(), std::string("ab") + kAlef + "cd");
}

// By character the text is: emoji 0, ab 1 and 2, carriage return 3, cd 4 and 5, newline 6, ab 7
// and 8. Results are counted from the start of the string, even when the search begins later.
TEST(WideStringTest, Finds) {
  WideString s(std::string(kGrin) + "ab\rcd\nab");
  EXPECT_EQ(s.Find(WideString("ab")), 1);
  EXPECT_EQ(s.Find(WideString("ab"), 2), 7);
  EXPECT_EQ(s.Find(U'\n'), 6);
  EXPECT_EQ(s.Find(U'\r', 4), -1);
  EXPECT_EQ(s.Find(WideString("zz")), -1);
  // An empty text is found where the search starts, as long as that position lies within the
  // string.
  EXPECT_EQ(s.Find(WideString(""), 3), 3);
  EXPECT_EQ(s.Find(WideString(""), 99), -1);
  EXPECT_EQ(s.FindLast(WideString("ab")), 7);
  EXPECT_EQ(s.FindLast(U'\U0001F600'), 0);
  EXPECT_EQ(s.FindLast(U'x'), -1);
  EXPECT_TRUE(s.StartsWith(WideString(kGrin)));
  EXPECT_TRUE(s.EndsWith(WideString("\nab")));
  EXPECT_FALSE(s.EndsWith(WideString("a")));
  EXPECT_TRUE(s.EndsWith(WideString()));
  EXPECT_TRUE(s.Contains(WideString("cd")));
}

TEST(WideStringTest, WhiteSpace) {
  // Ends in a no-break space (C2 A0) and a newline. Both are stripped, so white space here is
  // wider than ASCII.
  WideString s(" \t name \xC2\xA0\n");
  WideString t(s);
  t.StripWhiteSpace(WideString::kTrailing);
  EXPECT_EQ(t.GetUTF8String(), " \t name");
  t.StripWhiteSpace(WideString::kLeading);
  EXPECT_EQ(t.GetUTF8String(), "name");
  s.StripWhiteSpace();
  EXPECT_EQ(s.GetUTF8String(), "name");
  EXPECT_TRUE(WideString("  \t").IsAllWhiteSpace());
  // An empty string counts as all white space, so this one call also serves as a test for blank
  // input.
  EXPECT_TRUE(WideString("").IsAllWhiteSpace());
  EXPECT_FALSE(WideString(" a ").IsAllWhiteSpace());
  EXPECT_TRUE(WideString::IsWhiteSpace(U' '));
  EXPECT_FALSE(WideString::IsWhiteSpace(U'['));
}

// Two texts and the exact result expected with case respected and with case ignored.
struct CompareCase {
  const char* a;
  const char* b;
  int32 sensitive;
  int32 insensitive;
};

TEST(WideStringTest, Compares) {
  const CompareCase cases[] = {
      {"abc", "abc", 0, 0},
      {"abc", "abd", -1, -1},
      {"abc", "ab", 1, 1},
      {"", "a", -1, -1},
      {"Abc", "abc", -1, 0},
      {"NA", "na", -1, 0},
      {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", -1, 0},  // Été / éTÉ
      {"Stra\xC3\x9F"
       "e",
       "STRASSE", 1, 1},  // simple folding: ß is not ss
      // Code point order: U+1F600 sorts after U+FFFD although its first
      // UTF-16 unit (0xD83D) is smaller.
      {"\xF0\x9F\x98\x80", "\xEF\xBF\xBD", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    WideString a(c.a), b(c.b);
    // The result is exactly -1, 0 or 1, and swapping the operands must flip its sign. The
    // operators are then held to the same answer, since sorted containers rely on them agreeing.
    EXPECT_EQ(a.Compare(b), c.sensitive);
    EXPECT_EQ(b.Compare(a), -c.sensitive);
    EXPECT_EQ(a.Compare(b, false), c.insensitive);
    EXPECT_EQ(a.IsEqual(b, false), c.insensitive == 0);
    EXPECT_EQ(a == b, c.sensitive == 0);
    EXPECT_EQ(a < b, c.sensitive < 0);
  }
  EXPECT_TRUE(WideString("x") == "x");
  EXPECT_TRUE("x" == WideString("x"));
  EXPECT_TRUE(WideString("x") != "y");
}

// Keys built from UTF-8 and from UTF-16 must hash and compare alike, or the second lookup of the
// emoji would miss. Lookup respects case.
TEST(WideStringTest, KeysUnorderedMaps) {
  std::unordered_map<WideString, int> map;
  map[WideString("one")] = 1;
  map[WideString(kGrin)] = 2;
  EXPECT_EQ(map.at(WideString("one")), 1);
  EXPECT_EQ(map.at(WideString(u"\U0001F600")), 2);
  EXPECT_EQ(map.count(WideString("One")), 0u);
}

TEST(WideStringTest, CaseMapping) {
  WideString s("Ab\xC3\xA9\xC3\x89");
  WideString lower(s), upper(s);
  lower.ToLower();
  upper.ToUpper();
  EXPECT_EQ(lower.GetUTF8String(), "ab\xC3\xA9\xC3\xA9");
  EXPECT_EQ(upper.GetUTF8String(), "AB\xC3\x89\xC3\x89");
}

// For input that is refused, the expected value is 0.
struct NumberCase {
  const char* text;
  bool ok;
  int32 value;
};

// White space around the number is accepted, but anything else beside the digits and one sign
// refuses the whole text. A value outside int32 is refused too, not clamped: 2147483648 gives 0
// and false.
TEST(WideStringTest, ReadsIntegers) {
  const NumberCase cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"-17", true, -17},
      {"+8", true, 8},
      {"  12 ", true, 12},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"1.5", false, 0},
      {"12a", false, 0},
      {"Profile 1", false, 0},
      {"+", false, 0},
      {"+-1", false, 0},
      {"\xD9\xA1", false, 0},  // Arabic-Indic digit one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts as the opposite of the expected answer, so the check fails if AsNumber does not write
    // it.
    bool ok = !c.ok;
    EXPECT_EQ(WideString(c.text).AsNumber(&ok), c.value);
    EXPECT_EQ(ok, c.ok);
  }
}

TEST(WideStringTest, ReadsAndWritesReals) {
  bool ok = false;
  EXPECT_DOUBLE_EQ(WideString("2.5").AsReal(&ok), 2.5);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(WideString(" -1e3 ").AsReal(&ok), -1000.0);
  EXPECT_TRUE(ok);
  // The word is refused and gives 0, so a NaN cannot enter through text.
  EXPECT_EQ(WideString("nan").AsReal(&ok), 0.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(WideString("1,5").AsReal(&ok), 0.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(WideString::FromNumber(45.0, 3).GetUTF8String(), "45.000");
  // Rounded to three places this is zero, and the minus sign is dropped so that "-0.000" never
  // appears.
  EXPECT_EQ(WideString::FromNumber(-0.0001, 3).GetUTF8String(), "0.000");
  EXPECT_EQ(WideString::FromNumber(2.0 / 3.0, 2).GetUTF8String(), "0.67");
  EXPECT_EQ(WideString::FromNumber(-1.5, 0).GetUTF8String(), "-2");
  EXPECT_EQ(WideString::FromNumber(int32{-2147483647 - 1}).GetUTF8String(), "-2147483648");
  EXPECT_EQ(WideString::FromNumber(int64{1} << 40).GetUTF8String(), "1099511627776");
  WideString s;
  // Given a number, AsNumber goes the other way and writes it into the string, here cut from
  // 12.3456 to one decimal place.
  s.AsNumber(12.3456, 1);
  EXPECT_EQ(s.GetUTF8String(), "12.3");
}

TEST(WideStringTest, FromUTF16) {
  WideString a(u"h\u00e9llo");
  EXPECT_EQ(a.GetUTF8String(), "h\xC3\xA9llo");
  EXPECT_EQ(a.GetUTF16(), u"h\u00e9llo");
  // One character beyond the BMP still takes two units, so FromChar has to build the pair.
  EXPECT_EQ(WideString::FromChar(U'\U0001F600').NumUTF16TextChars(), 2);
  std::ostringstream os;
  os << WideString(kAlef);
  EXPECT_EQ(os.str(), kAlef);
}

}  // namespace

}  // namespace core_values_test
