// The quick reader of document and book files against the general one: the
// same values (types of numbers included) for text it takes, and for text it
// declines the general reader's own verdict, error for error.
#include <gtest/gtest.h>

#include <string>

#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/JsonFileParser.h"
#include "layoria/doc/JsonTree.h"

namespace doc_model_test {

using layoria::doc::DocumentFileError;
using layoria::doc::JsonFileParser;
using layoria::doc::JsonTree;
using Json = nlohmann::json;

namespace {

enum class Verdict {
  kQuick,     // the quick reader takes it
  kGeneral,   // declined by the quick reader, taken by the general one
  kRefused,   // refused by both, with the general reader's error
};

// The verdict says which of the two readers must take the text, and thereby which branch of the
// test the row goes through.
struct TreeCase {
  const char* name;
  std::string text;
  Verdict verdict;
};

// Builds an object of thirteen members, k0 to k11 and one more. With twice set, the last one is a
// second k3 whose value is 0 instead of 3, so the repeat comes long after the first.
std::string ManyKeys(bool twice) {
  std::string text = "{";
  for (int i = 0; i < 12; ++i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  return text + (twice ? "\"k3\": 0}" : "\"last\": 0}");
}

// The integer row holds the largest unsigned and the smallest signed 64-bit value, and then the
// next number beyond each, which no longer fits an integer and has to become a floating-point
// number in both readers. The 300 brackets exceed the depth of 256 that the test allows. 1e-400 is
// too close to zero for a double and the general reader still takes it, while 1e400 is an error.
const TreeCase kCases[] = {
    {"integers of both signs and their limits",
     "[0, 7, -0, -12, 18446744073709551615, -9223372036854775808, 18446744073709551616, -9223372036854775809]",
     Verdict::kQuick},
    {"fractions and exponents", "[1.5, -0.25, 1e3, 2E-2, 6.02e+23, 0.1]", Verdict::kQuick},
    {"escapes", R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20ac", "\ud83d\ude00", "a\u0000b"])", Verdict::kQuick},
    {"UTF-8 of every length", "[\"\xC3\xA9\", \"\xE2\x82\xAC\", \"\xF0\x9F\x98\x80\", \"\xEF\xBF\xBD\"]", Verdict::kQuick},
    {"nesting, empty containers and space", " \r\n\t{\"a\": {}, \"b\": [], \"c\": [[{\"d\": null}]], \"e\": true, \"f\": false}\n",
     Verdict::kQuick},
    {"a byte order mark", "\xEF\xBB\xBF{\"a\": 1}", Verdict::kQuick},
    {"a scalar alone", "\"x\"", Verdict::kQuick},
    {"many keys", ManyKeys(false), Verdict::kQuick},
    {"a number too small to hold", "[1e-400]", Verdict::kGeneral},

    {"a key twice", R"({"a": 1, "b": 2, "a": 3})", Verdict::kRefused},
    {"a key twice among many", ManyKeys(true), Verdict::kRefused},
    {"nested too deeply", std::string(300, '[') + std::string(300, ']'), Verdict::kRefused},
    {"empty", "", Verdict::kRefused},
    {"trailing comma", "[1, 2,]", Verdict::kRefused},
    {"two values", "1 2", Verdict::kRefused},
    {"leading zero", "[01]", Verdict::kRefused},
    {"fraction without digits", "[1.]", Verdict::kRefused},
    {"exponent without digits", "[1e+]", Verdict::kRefused},
    {"minus alone", "[-]", Verdict::kRefused},
    {"a number too large to hold", "[1e400]", Verdict::kRefused},
    {"bad literal", "[tru]", Verdict::kRefused},
    {"control character in a string", "[\"a\x01\"]", Verdict::kRefused},
    {"unknown escape", R"(["\x"])", Verdict::kRefused},
    {"short unicode escape", R"(["\u12"])", Verdict::kRefused},
    {"lone high surrogate", R"(["\ud800"])", Verdict::kRefused},
    {"lone low surrogate", R"(["\udc00"])", Verdict::kRefused},
    {"bad continuation byte", "[\"\xC3\x28\"]", Verdict::kRefused},
    {"overlong encoding", "[\"\xC0\xAF\"]", Verdict::kRefused},
    {"surrogate in UTF-8", "[\"\xED\xA0\x80\"]", Verdict::kRefused},
    {"beyond U+10FFFF", "[\"\xF4\x90\x80\x80\"]", Verdict::kRefused},
    {"string cut short", "[\"abc", Verdict::kRefused},
    {"object cut short", "{\"a\": ", Verdict::kRefused},
};

// Equal values with the same types all the way down (nlohmann's == takes
// 1 and 1u and 1.0 for one another).
void ExpectSame(const Json& a, const Json& b, const std::string& where) {
  // The type is compared first because the == at the leaves would let 1 and 1.0 pass as equal. An
  // ASSERT leaves just this call, so after a mismatch the callers go on with the remaining
  // elements.
  ASSERT_EQ(a.type(), b.type()) << where;
  if (a.is_array()) {
    ASSERT_EQ(a.size(), b.size()) << where;
    for (std::size_t i = 0; i < a.size(); ++i) ExpectSame(a[i], b[i], where + "/" + std::to_string(i));
  } else if (a.is_object()) {
    // Equal sizes, together with every key of a being found in b, mean that the two sets of keys
    // are the same.
    ASSERT_EQ(a.size(), b.size()) << where;
    for (const auto& item : a.items()) {
      // This has to come before the lookup below: operator[] on a const object is undefined for a
      // key that is not there.
      ASSERT_TRUE(b.contains(item.key())) << where << "/" << item.key();
      ExpectSame(item.value(), b[item.key()], where + "/" + item.key());
    }
  } else {
    EXPECT_EQ(a, b) << where;
  }
}

class JsonTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(JsonTreeTest, ReadsAsTheGeneralReaderDoes) {
  const TreeCase& c = GetParam();
  JsonTree quick;
  // Checks the quick reader by itself, and just for whether it takes the text; the tree it fills
  // is not looked at. 256 is the nesting limit.
  EXPECT_EQ(JsonTree::Parse(c.text, 256, &quick), c.verdict == Verdict::kQuick);
  if (c.verdict != Verdict::kRefused) {
    const Json general = JsonFileParser::Parse(c.text, "t.lydoc");
    // ParseTree has to succeed for text the quick reader declines as well, so a kGeneral row tests
    // that the caller still gets a tree, with the general reader's values. Node 0 is the root.
    const JsonTree tree = JsonFileParser::ParseTree(c.text, "t.lydoc");
    ExpectSame(tree.ToJson(0), general, "");
    return;
  }
  // The general reader runs first to supply the error that ParseTree's must equal. FAIL returns
  // from the test and throws nothing, so the catch below does not swallow it. An exception of
  // another type passes both handlers and fails the test too.
  try {
    JsonFileParser::Parse(c.text, "t.lydoc");
    FAIL() << "the general reader took it";
  } catch (const DocumentFileError& general) {
    try {
      JsonFileParser::ParseTree(c.text, "t.lydoc");
      FAIL() << "taken";
    } catch (const DocumentFileError& e) {
      // One side is made a std::string so that the texts are compared and not two char pointers.
      EXPECT_EQ(std::string(e.what()), general.what());
      EXPECT_EQ(e.kind(), general.kind());
      EXPECT_EQ(e.jsonPath(), general.jsonPath());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, JsonTreeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TreeCase>& info) {
                           // Characters other than letters and digits become underscores, as
                           // GoogleTest requires, and the results must be unique: "a key twice"
                           // and "a key twice among many" stay apart.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(JsonTree, PathsNameMembersAndElements) {
  JsonTree tree;
  ASSERT_TRUE(JsonTree::Parse(R"({"a": [0, {"b/c~": [5, 6]}]})", 256, &tree));
  const JsonTree::Index a = tree.ChildOf(0, 0);
  // The steps go by position: child 0 of the root is the array a, its child 1 is the inner object,
  // and child 0 of that is the array [5, 6]. An index stands for a value, and KeyOf gives the key
  // under which that value is held.
  const JsonTree::Index member = tree.ChildOf(tree.ChildOf(a, 1), 0);
  EXPECT_EQ(tree.PathOf(0), "");
  EXPECT_EQ(tree.PathOf(a), "/a");
  EXPECT_EQ(tree.KeyOf(member), "b/c~");
  // Paths are JSON Pointers, where ~ is written ~0 and / is written ~1, so the key b/c~ becomes
  // b~1c~0 while KeyOf gives it unescaped. The ~ has to be replaced before the /, or the ~ of a
  // fresh ~1 would be escaped again.
  EXPECT_EQ(tree.PathOf(tree.ChildOf(member, 1)), "/a/1/b~1c~0/1");
}

}  // namespace

}  // namespace doc_model_test
