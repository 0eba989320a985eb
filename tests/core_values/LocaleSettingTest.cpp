// The UI locale and its right-to-left flag.
#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "host/core/LocaleSetting.h"

namespace core_values_test {

namespace {

// A code with its expected form and direction, which are judged separately.
struct LocaleCase {
  const char* code;
  bool wellFormed;
  bool rightToLeft;
};

TEST(LocaleSettingTest, CodesAndDirection) {
  // Case and separator matter, so "EN_us" and "en-US" fail, and an underscore needs a region after
  // it. Direction follows the language part, so "he" needs no region, and the three-letter "heb"
  // is well formed but not recognised as right-to-left.
  const LocaleCase cases[] = {
      {"en_US", true, false},  {"he_IL", true, true},   {"ar_EG", true, true},   {"fa_IR", true, true},
      {"ur_PK", true, true},   {"he", true, true},      {"de_DE", true, false},  {"es_419", true, false},
      {"fil_PH", true, false}, {"EN_us", false, false}, {"e", false, false},     {"en-US", false, false},
      {"", false, false},      {"en_", false, false},   {"heb_IL", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ZmLocale::IsWellFormed(c.code), c.wellFormed);
    EXPECT_EQ(ZmLocale::IsRightToLeftLanguage(c.code), c.rightToLeft);
  }
}

TEST(LocaleSettingTest, DefaultSetAndRestore) {
  // Relies on the default locale being in force, so a test that changes it must restore it.
  EXPECT_EQ(LocaleSetting::GetLocale(), "en_US");
  EXPECT_FALSE(LocaleSetting::IsRightToLeft());
  {
    // Sets the process-wide locale until the closing brace, after which the default is back.
    LocaleSetting::ScopedLocale hebrew(LocaleSetting::kHebrew);
    EXPECT_EQ(LocaleSetting::GetLocale().GetCode(), "he_IL");
    EXPECT_EQ(LocaleSetting::GetLocale().GetLanguage(), "he");
    EXPECT_EQ(LocaleSetting::GetLocale().GetRegion(), "IL");
    EXPECT_TRUE(LocaleSetting::IsRightToLeft());
    EXPECT_TRUE(LocaleSetting::GetLocale().IsRightToLeft());
  }
  EXPECT_EQ(LocaleSetting::GetLocale(), ZmLocale());
  DebugAssertions::Clear();
  // A malformed code returns false, raises an assertion and leaves the current locale as it was.
  EXPECT_FALSE(LocaleSetting::SetLocale("not a locale"));
  EXPECT_TRUE(DebugAssertions::WasRaised("LocaleSetting::SetLocale: malformed locale code \"not a locale\""));
  EXPECT_EQ(LocaleSetting::GetLocale(), "en_US");
  // The constructor has no result to report failure with, so a malformed code falls back to
  // "en_US".
  EXPECT_EQ(ZmLocale("bad!").GetCode(), "en_US");
  EXPECT_EQ(ZmLocale("de").GetRegion(), "");
  DebugAssertions::Clear();
}

}  // namespace

}  // namespace core_values_test
