// ZmString: translation with fallback, numbered parameters, flags.
#include <gtest/gtest.h>

#include "host/core/LocaleSetting.h"
#include "host/core/ZmString.h"
#include "layoria/core/StringTables.h"

namespace core_values_test {

namespace {

// Looks up ZmString keys in a small set of English and Hebrew tables and follows the flags that
// say whether a string is a key, translated or plain text. The string tables and the current
// locale are shared by the whole process, so the fixture fills them before each test and resets
// them afterwards. A lookup tries the current locale, then English, then leaves the key itself as
// the text. Numbered parameters are filled in after that lookup, on the translated text.
class ZmStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing first removes entries that tests outside this fixture may have added to the shared
    // tables.
    layoria::StringTables::Instance().Clear();
    layoria::StringTables::Instance().AddTable("en_US", {{"kProfileNameBlank", "The profile name is blank."},
                                                {"kOnlyEnglish", "English only"},
                                                {"kCantEditBasicProfile", "You cannot edit ^1. Duplicate it?"},
                                                {"kTwoParams", "From ^1 to ^2"},
                                                {"kSwapped", "^2 before ^1"}});
    // The Hebrew table deliberately lacks some keys, which is what makes the fallback to English
    // testable.
    layoria::StringTables::Instance().AddTable("he_IL",
                                      {{"kProfileNameBlank", "שם הפרופיל ריק."}, {"kTwoParams", "מ-^1 עד ^2"}});
    LocaleSetting::SetLocale("en_US");
  }
  void TearDown() override {
    layoria::StringTables::Instance().Clear();
    // Some tests leave the locale at Hebrew or French, which would change what later tests in the
    // same process translate to.
    LocaleSetting::SetLocale("en_US");
  }
};

// A locale, a key and the text that should come out of the lookup.
struct TranslationCase {
  const char* locale;
  const char* key;
  const char* expected;
};

TEST_F(ZmStringTest, TranslatesWithFallback) {
  const TranslationCase cases[] = {
      {"en_US", "kProfileNameBlank", "The profile name is blank."},
      {"he_IL", "kProfileNameBlank", "שם הפרופיל ריק."},
      {"he_IL", "kOnlyEnglish", "English only"},  // falls back to English
      {"fr_FR", "kOnlyEnglish", "English only"},  // a locale without a table
      {"en_US", "kNoSuchKey", "kNoSuchKey"},      // falls back to the key
      {"he_IL", "kNoSuchKey", "kNoSuchKey"},
      {"en_US", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.key);
    // The locale has to be set before Translate(), which is when the lookup happens.
    LocaleSetting::SetLocale(c.locale);
    ZmString s(c.key);
    EXPECT_TRUE(s.IsTranslatable());
    EXPECT_FALSE(s.HasTranslated());
    // A string made from a literal counts as a key until it is translated, even when it is empty.
    EXPECT_TRUE(s.IsKey());
    s.Translate();
    EXPECT_EQ(s.GetUTF8String(), c.expected);
    EXPECT_TRUE(s.HasTranslated());  // also when no table had it
    // Translate() replaces the text, while the original key stays available through GetKey().
    EXPECT_EQ(s.GetKey(), WideString(c.key));
  }
}

TEST_F(ZmStringTest, TranslateRunsOnce) {
  // Uses the finished translation itself as a key. A second lookup would find it and turn the text
  // into "again".
  layoria::StringTables::Instance().AddEntry("en_US", "The profile name is blank.", "again");
  ZmString s("kProfileNameBlank");
  s.Translate();
  s.Translate();
  EXPECT_EQ(s.GetUTF8String(), "The profile name is blank.");
}

TEST_F(ZmStringTest, NotTranslatableStaysAsIs) {
  // The text equals an existing key on purpose: a name typed by the user must not change because
  // it happens to match one.
  ZmString typed("kProfileNameBlank", ZmString::kNoTranslate);
  EXPECT_FALSE(typed.IsTranslatable());
  typed.Translate();
  EXPECT_EQ(typed.GetUTF8String(), "kProfileNameBlank");
  EXPECT_FALSE(typed.HasTranslated());
  EXPECT_TRUE(typed.GetKey().empty());
  // How the profiles dialog tells a typed name from a key: translated, or not translatable.
  EXPECT_TRUE(typed.HasTranslated() || !typed.IsTranslatable());
}

// Follows one string through its setters, since each changes the flags as well as the text.
TEST_F(ZmStringTest, FlagsOfConstructionAndSetters) {
  ZmString empty;
  EXPECT_TRUE(empty.IsTranslatable());
  EXPECT_FALSE(empty.HasTranslated());

  ZmString s = ZmString::Text(WideString("typed name"));
  EXPECT_FALSE(s.IsTranslatable());
  // SetKey makes plain text translatable again and marks it as not yet translated.
  s.SetKey(WideString("kProfileNameBlank"));
  EXPECT_TRUE(s.IsTranslatable());
  EXPECT_FALSE(s.HasTranslated());
  s.Translate();
  EXPECT_EQ(s.GetUTF8String(), "The profile name is blank.");

  // Without a second argument SetString makes plain text, and it forgets the key of the earlier
  // translation.
  s.SetString(WideString("plain"));
  EXPECT_FALSE(s.IsTranslatable());
  EXPECT_FALSE(s.HasTranslated());
  EXPECT_TRUE(s.GetKey().empty());

  s.SetString(WideString("kOnlyEnglish"), ZmString::kTranslate);
  EXPECT_TRUE(s.IsKey());

  // Switching the flag off keeps the text but stops later lookups, so Translate() leaves it as it
  // is.
  s.SetTranslatable(false);
  EXPECT_FALSE(s.IsKey());
  s.Translate();
  EXPECT_EQ(s.GetUTF8String(), "kOnlyEnglish");

  // Builds the string and translates it in one step, with the same flags and key as the two
  // separate steps give.
  ZmString t = ZmString::Translated(WideString("kOnlyEnglish"));
  EXPECT_TRUE(t.HasTranslated());
  EXPECT_TRUE(t.IsTranslatable());
  EXPECT_EQ(t.GetUTF8String(), "English only");
  EXPECT_EQ(t.GetKey(), WideString("kOnlyEnglish"));
}

// A key or literal text, the values for ^1, ^2 and so on, and the finished result.
struct ParameterCase {
  const char* locale;
  const char* keyOrText;
  std::vector<const char*> params;
  const char* expected;
};

// A marker is a caret and one digit from 1 to 9, so ^0 and a caret on its own stay. In "^^1" the
// first caret is plain text and the second starts the marker, which gives "^A". Text that is no
// key falls back to itself and is then filled in the same way.
TEST_F(ZmStringTest, ReplacesNumberedParameters) {
  const ParameterCase cases[] = {
      {"en_US", "kCantEditBasicProfile", {"[Basic]"}, "You cannot edit [Basic]. Duplicate it?"},
      {"en_US", "kTwoParams", {"1", "9"}, "From 1 to 9"},
      {"he_IL", "kTwoParams", {"1", "9"}, "מ-1 עד 9"},  // filled after translation
      {"en_US", "kSwapped", {"a", "b"}, "b before a"},
      {"en_US", "kTwoParams", {"^2", "x"}, "From ^2 to x"},          // no second substitution
      {"en_US", "kTwoParams", {"only one"}, "From only one to ^2"},  // missing parameter stays
      {"en_US", "^1^1^1", {"ab"}, "ababab"},
      {"en_US", "^9 ^0 ^ ^^1", {"A", "B", "C", "D", "E", "F", "G", "H", "I"}, "I ^0 ^ ^A"},
      {"en_US", "trailing ^", {"x"}, "trailing ^"},
      {"en_US", "kTwoParams", {"", ""}, "From  to "},
      {"en_US", "non-BMP ^1 end", {"\xF0\x9F\x98\x80"}, "non-BMP \xF0\x9F\x98\x80 end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.keyOrText);
    LocaleSetting::SetLocale(c.locale);
    ZmString s(c.keyOrText);
    std::vector<WideString> params(c.params.begin(), c.params.end());
    // Translate() was not called: the replacement does it first, so that the markers of the
    // current locale's text are filled and may stand in another order.
    s.ReplaceStringParameterList(params);
    EXPECT_EQ(s.GetUTF8String(), c.expected);
    EXPECT_TRUE(s.HasTranslated());
  }
}

TEST_F(ZmStringTest, ReplaceStringParametersVariadic) {
  ZmString name("kProfileNameBlank");
  name.Translate();
  ZmString message("kTwoParams");
  message.Translate();
  // Takes ZmStrings and literals side by side. The name was translated beforehand, so its finished
  // text goes in.
  message.ReplaceStringParameters(name, "end");
  EXPECT_EQ(message.GetUTF8String(), "From The profile name is blank. to end");
  // Plain text keeps its flags.
  ZmString plain("x ^1", ZmString::kNoTranslate);
  // Parameters are filled in plain text too, without a lookup.
  plain.ReplaceStringParameters(WideString::FromNumber(42));
  EXPECT_EQ(plain.GetUTF8String(), "x 42");
  EXPECT_FALSE(plain.IsTranslatable());
  EXPECT_FALSE(plain.HasTranslated());
}

// Equality and hashing use the text alone. A key and a typed text that look alike are therefore
// the same map key, and translating a string changes what it equals.
TEST_F(ZmStringTest, ComparisonIgnoresFlags) {
  ZmString key("kOnlyEnglish");
  ZmString text("kOnlyEnglish", ZmString::kNoTranslate);
  EXPECT_EQ(key, text);
  EXPECT_EQ(key, "kOnlyEnglish");
  EXPECT_NE(key, "kDefaultProfileName");
  EXPECT_LT(ZmString("a"), ZmString("b"));
  // Equal strings must have equal hashes, or unordered containers would keep both.
  EXPECT_EQ(std::hash<ZmString>()(key), std::hash<ZmString>()(text));
  key.Translate();
  EXPECT_NE(key, text);
}

TEST_F(ZmStringTest, NumbersAndCounting) {
  // A number turned into text is plain text, so it is never looked up as a key.
  ZmString n = ZmString::FromNumber(45.0, 3);
  EXPECT_EQ(n.GetUTF8String(), "45.000");
  EXPECT_FALSE(n.IsTranslatable());
  EXPECT_EQ(ZmString::FromNumber(-12).GetUTF8String(), "-12");
  ZmString s("17", ZmString::kNoTranslate);
  bool ok = false;
  EXPECT_EQ(s.AsNumber(&ok), 17);
  EXPECT_TRUE(ok);
  ZmString formatted;
  formatted.AsNumber(2.5, 3);
  EXPECT_EQ(formatted.GetUTF8String(), "2.500");
  ZmString emoji(
      "a\xF0\x9F\x98\x80"
      "b",
      ZmString::kNoTranslate);
  EXPECT_EQ(emoji.CharCount(), 3);
  EXPECT_EQ(emoji.NumUTF16TextChars(), 4);
}

TEST_F(ZmStringTest, LaterTablesReplaceEntries) {
  // Adding a table for a locale that already has one merges the two: this entry is replaced and
  // the others stay.
  layoria::StringTables::Instance().AddTable("en_US", {{"kOnlyEnglish", "Replaced"}});
  EXPECT_EQ(ZmString::Translated(WideString("kOnlyEnglish")).GetUTF8String(), "Replaced");
  EXPECT_EQ(ZmString::Translated(WideString("kProfileNameBlank")).GetUTF8String(), "The profile name is blank.");
  EXPECT_TRUE(layoria::StringTables::Instance().HasLocale("he_IL"));
  EXPECT_EQ(layoria::StringTables::Instance().GetLocales(), (std::vector<std::string>{"en_US", "he_IL"}));
  // Starts as true, so the check shows that a failed lookup writes the flag.
  bool found = true;
  layoria::StringTables::Instance().Translate(WideString("kNope"), "he_IL", &found);
  EXPECT_FALSE(found);
}

}  // namespace

}  // namespace core_values_test
