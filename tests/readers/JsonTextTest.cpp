// JSON text from outside is read without throwing: every refusal says why
// and where, nesting is bounded, and large arrays take linear time.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "layoria/core/JsonText.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/JsonFileParser.h"

namespace {

using layoria::JsonText;
using Kind = JsonText::Error::Kind;

struct Refused {
  const char* fName;
  std::string fText;
  Kind fKind;
  const char* fReason;  // a part of the reason
  const char* fPath;    // of the refused value
  int fLine;
  int fColumn;  // of the character where reading stopped
};

// At most three levels, as the cases below assume.
constexpr JsonText::Options kThreeLevels{3, true};

TEST(JsonText, RefusesWithWhyAndWhere) {
  const Refused cases[] = {
      {"not JSON", "{ nope", Kind::Syntax, "invalid literal", "", 1, 4},
      {"empty", "", Kind::Syntax, "unexpected end of input", "", 1, 1},
      {"cut short", "[1,\n 2,", Kind::Syntax, "unexpected end of input", "", 2, 4},
      {"a number too large", "[1,\n  1e400]", Kind::Syntax, "number overflow parsing '1e400'", "", 2, 7},
      {"a number too small", "-1e999", Kind::Syntax, "number overflow parsing '-1e999'", "", 1, 6},
      {"columns count characters", "[\"\xC3\xA9\xC3\xA9\", 1e400]", Kind::Syntax, "number overflow", "", 1, 12},
      {"four levels", R"({"a": [[{"b": 1}]]})", Kind::TooDeep, "nested deeper than 3 levels", "/a/0/0", 1, 9},
      {"four levels in the second item", "[[], [[[]]]]", Kind::TooDeep, "nested deeper than 3", "/1/0/0", 1, 8},
      {"a key twice", R"({"a": {"b": 1, "b": 2}})", Kind::DuplicateKey, "the key \"b\" appears twice", "/a/b", 1, 18},
      {"a key twice in an escaped path", R"({"x/y~": {"b": 1, "b": 2}})", Kind::DuplicateKey, "appears twice",
       "/x~1y~0/b", 1, 21},
  };
  for (const Refused& c : cases) {
    nlohmann::json out = "untouched";
    JsonText::Error error;
    ASSERT_FALSE(JsonText::Parse(c.fText, kThreeLevels, &out, &error)) << c.fName;
    EXPECT_EQ(out, "untouched") << c.fName << ": nothing half read is given";
    EXPECT_EQ(error.kind, c.fKind) << c.fName;
    EXPECT_NE(error.reason.find(c.fReason), std::string::npos) << c.fName << ": " << error.reason;
    EXPECT_EQ(error.reason.find("[json.exception"), std::string::npos) << c.fName << ": " << error.reason;
    EXPECT_EQ(error.path, c.fPath) << c.fName;
    EXPECT_EQ(error.line, c.fLine) << c.fName;
    EXPECT_EQ(error.column, c.fColumn) << c.fName;
  }
}

TEST(JsonText, ReadsWhatIsWithinItsLimits) {
  nlohmann::json out;
  JsonText::Error error;
  ASSERT_TRUE(JsonText::Parse(R"({"a": [[1.5, "x", null, true, 18446744073709551615, -3]]})", kThreeLevels, &out, &error))
      << error.reason;
  EXPECT_EQ(out, nlohmann::json::parse(R"({"a": [[1.5, "x", null, true, 18446744073709551615, -3]]})"));
  EXPECT_TRUE(JsonText::Parse("1.7976931348623157e308", &out, &error)) << "the largest double is in range";
  ASSERT_TRUE(JsonText::Parse(R"({"b": 1, "b": 2})", JsonText::Options{3, false}, &out, &error));
  EXPECT_EQ(out["b"], 2) << "when allowed, the last of a key twice wins";
  // The default depth holds a deep but reasonable file and refuses a hostile one.
  EXPECT_TRUE(JsonText::Parse(std::string(200, '[') + std::string(200, ']'), &out, &error));
  EXPECT_FALSE(JsonText::Parse(std::string(100000, '[') + std::string(100000, ']'), &out, &error));
  EXPECT_EQ(error.kind, Kind::TooDeep);
}

// Objects in a long array: each value is handled once (not the parent array
// scanned at each object's end), so four times the items is about four times
// the time.
double SecondsToParse(std::size_t objects) {
  std::string text = "[";
  for (std::size_t i = 0; i < objects; ++i) text += i ? ",{\"a\":1}" : "{\"a\":1}";
  text += "]";
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const nlohmann::json parsed = layoria::doc::JsonFileParser::Parse(text, "big.lydoc");
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    EXPECT_EQ(parsed.size(), objects);
  }
  return best;
}

TEST(JsonText, LongArraysOfObjectsTakeLinearTime) {
  const double small = SecondsToParse(25000), large = SecondsToParse(100000);
  EXPECT_LT(large, 8 * small + 0.02) << small << " s for 25000 objects, " << large << " s for 100000";
}

TEST(JsonFileParser, RefusesANumberOutOfRangeAsBadSyntax) {
  try {
    layoria::doc::JsonFileParser::Parse("{\"pages\": [\n  {\"size\": [1e400, 1]}]}", "a.lydoc");
    FAIL() << "read";
  } catch (const layoria::doc::DocumentFileError& e) {
    EXPECT_EQ(e.kind(), layoria::doc::DocumentFileError::Kind::Syntax);
    EXPECT_EQ(e.line(), 2);
    EXPECT_EQ(e.column(), 17);  // the number's last character
    EXPECT_NE(e.reason().find("number overflow"), std::string::npos) << e.reason();
  }
}

}  // namespace
