// Utf8: every kind of malformed input under both replacement rules, the
// boundaries of each sequence length, and encoding.
#include <gtest/gtest.h>

#include <string>

#include "host/core/Utf8.h"
#include "host/core/WideString.h"

namespace core_values_test {

namespace {

// Runs Utf8 over tables of inputs and expected results, then over a wide sweep of code points.
// Decoding is checked under both replacement rules, which agree on well-formed input and differ in
// how many U+FFFD a malformed sequence yields. Encoding is checked for each length and for values
// that are no characters. The sweep ties the two directions together and compares them with
// WideString's own conversion.
constexpr char32_t R = Utf8::kReplacementCharacter;

// One input with its expected result under each rule. The first field names the case in the trace
// of a failure.
struct DecodeCase {
  const char* fWhat;
  std::string fBytes;
  std::u32string fPerSequence;
  std::u32string fPerByte;
};

// Per sequence, a malformed sequence with a possible lead byte gives one replacement: E0 80 AF
// gives one, and per byte three. C0, C1, F5 and FF cannot start a character, so they and any stray
// continuation byte count singly under both rules, and C0 AF gives two either way. Some literals
// are split, as in "a\x80" "b", because the b would otherwise be read as another hex digit.
const DecodeCase kDecodeCases[] = {
    {"empty", "", U"", U""},
    {"ASCII", "a\x7F", U"a\x7F", U"a\x7F"},
    {"smallest and largest of each length", "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
     U"\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF", U"\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
    {"last before and first after the surrogates", "\xED\x9F\xBF\xEE\x80\x80", U"\uD7FF\uE000", U"\uD7FF\uE000"},
    {"a lone continuation byte", "a\x80" "b", {U'a', R, U'b'}, {U'a', R, U'b'}},
    {"bytes that start nothing", "\xF5\xFF", {R, R}, {R, R}},
    {"overlong lead bytes", "\xC0\xAF\xC1\xBF", {R, R, R, R}, {R, R, R, R}},
    {"overlong three-byte form", "\xE0\x80\xAF", {R}, {R, R, R}},
    {"overlong four-byte form", "\xF0\x8F\xBF\xBF", {R}, {R, R, R, R}},
    {"first surrogate", "\xED\xA0\x80", {R}, {R, R, R}},
    {"last surrogate", "\xED\xBF\xBF" "z", {R, U'z'}, {R, R, R, U'z'}},
    {"just beyond U+10FFFF", "\xF4\x90\x80\x80", {R}, {R, R, R, R}},
    {"cut short by the end", "\xE2\x82", {R}, {R, R}},
    {"cut short by ASCII", "\xE2\x82x", {R, U'x'}, {R, R, U'x'}},
    {"cut short by another lead byte", "\xF0\x9F\xC3\xA9", {R, U'\u00E9'}, {R, R, U'\u00E9'}},
    {"a lead byte at the end", "ok\xC3", {U'o', U'k', R}, {U'o', U'k', R}},
    {"a good character after a bad one", "\xFF\xF0\x9F\x98\x80", {R, U'\U0001F600'}, {R, U'\U0001F600'}},
};

TEST(Utf8Test, DecodesAndReplacesMalformedInputPerSequenceOrPerByte) {
  for (const DecodeCase& c : kDecodeCases) {
    SCOPED_TRACE(c.fWhat);
    EXPECT_EQ(Utf8::Decode(c.fBytes, Utf8::Replacement::kPerSequence), c.fPerSequence);
    EXPECT_EQ(Utf8::Decode(c.fBytes, Utf8::Replacement::kPerByte), c.fPerByte);
  }
}

// The position is both input and output. After the same bad bytes E2 82 it moves by 2 per
// sequence, ready for the x, but by 1 per byte, so that 82 is replaced on the next call.
TEST(Utf8Test, DecodeNextMovesPastWhatItRead) {
  const std::string bytes = "\xE2\x82x";
  std::size_t at = 0;
  EXPECT_EQ(Utf8::DecodeNext(bytes, at, Utf8::Replacement::kPerSequence), R);
  EXPECT_EQ(at, 2u);
  at = 0;
  EXPECT_EQ(Utf8::DecodeNext(bytes, at, Utf8::Replacement::kPerByte), R);
  EXPECT_EQ(at, 1u);
}

TEST(Utf8Test, EncodesEachLengthAndReplacesWhatIsNoCharacter) {
  struct Case {
    char32_t fCharacter;
    std::string fBytes;
  };
  // The smallest and largest character of each length, then both ends of the surrogate range and
  // the first value past U+10FFFF, which all become EF BF BD, the encoding of U+FFFD. The zero
  // character needs a counted string, because a literal would end at it.
  const Case cases[] = {
      {U'\0', std::string(1, '\0')},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"},
      {0xDFFF, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.fCharacter));
    EXPECT_EQ(Utf8::Encode(c.fCharacter), c.fBytes);
    // Append must add to what the string already holds and produce the same bytes as Encode.
    std::string appended = "a";
    Utf8::Append(appended, c.fCharacter);
    EXPECT_EQ(appended, "a" + c.fBytes);
  }
}

TEST(Utf8Test, EveryCharacterComesBackAndWideStringAgrees) {
  // Each value is tried below 0x11000, which takes in the whole BMP and the first four-byte
  // characters. Beyond that the step is 63 rather than 64, so the low six bits, and with them the
  // last byte, keep changing. The sweep ends at U+10FFFD; the tables above cover U+10FFFF.
  for (char32_t c = 0; c <= 0x10FFFF; c += (c < 0x11000 ? 1 : 0x3F)) {
    // Surrogates encode as the replacement character and so cannot come back as themselves.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string bytes = Utf8::Encode(c);
    // ASSERT ends the sweep at the first mismatch instead of printing many thousands of them.
    ASSERT_EQ(Utf8::Decode(bytes, Utf8::Replacement::kPerSequence), std::u32string(1, c)) << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(WideString(bytes).GetUTF8String(), bytes) << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace

}  // namespace core_values_test
