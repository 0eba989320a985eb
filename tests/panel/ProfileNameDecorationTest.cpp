// Profile names as the drop-downs show them: the working and embedded
// suffixes, appended and stripped again, in English and Hebrew, for the
// built-in profile (shown translated, stored as its key) and for profiles
// whose own names end in a suffix's words.
#include <gtest/gtest.h>

#include "host/core/LocaleSetting.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "tests/panel/ControlsFixture.h"

namespace paneltest {
namespace {

enum class Suffix { kWorking, kEmbedded };

struct Decoration {
  const char* fLocale;
  const char* fName;  // as stored
  Suffix fSuffix;
  const char* fShown;     // decorated
  const char* fStripped;  // the decoration stripped again
  bool fStrippedIsKey;    // a built-in key, to be translated when shown
};

constexpr Decoration kDecorations[] = {
    {"en_US", "kDefaultProfileName", Suffix::kWorking, "[Basic] (working)", "kDefaultProfileName", true},
    {"en_US", "kDefaultProfileName", Suffix::kEmbedded, "[Basic] (embedded)", "kDefaultProfileName", true},
    {"he_IL", "kDefaultProfileName", Suffix::kWorking, "[בסיסי] (עבודה)", "kDefaultProfileName", true},
    {"he_IL", "kDefaultProfileName", Suffix::kEmbedded, "[בסיסי] (מוטמע)", "kDefaultProfileName", true},
    {"en_US", "Print", Suffix::kWorking, "Print (working)", "Print", false},
    {"en_US", "Print", Suffix::kEmbedded, "Print (embedded)", "Print", false},
    {"he_IL", "Print", Suffix::kWorking, "Print (עבודה)", "Print", false},
    {"he_IL", "הדפסה", Suffix::kEmbedded, "הדפסה (מוטמע)", "הדפסה", false},
    // Names that end in a suffix's words keep them: only the decoration goes.
    {"en_US", "Proof (working)", Suffix::kWorking, "Proof (working) (working)", "Proof (working)", false},
    {"en_US", "Proof (working)", Suffix::kEmbedded, "Proof (working) (embedded)", "Proof (working)", false},
    {"en_US", "Proof (embedded)", Suffix::kEmbedded, "Proof (embedded) (embedded)", "Proof (embedded)", false},
    {"he_IL", "Proof (עבודה)", Suffix::kWorking, "Proof (עבודה) (עבודה)", "Proof (עבודה)", false},
    // A name that is not an application profile is not translated.
    {"en_US", "kNothingToDo", Suffix::kWorking, "kNothingToDo (working)", "kNothingToDo", false},
};

class ProfileNameDecorationTest : public ControlsTest {};

TEST_F(ProfileNameDecorationTest, DecoratingAndStrippingGiveBackTheStoredName) {
  for (const char* name : {"Print", "הדפסה", "Proof (working)", "Proof (embedded)", "Proof (עבודה)"}) CreateProfile(name);
  for (const Decoration& d : kDecorations) {
    SCOPED_TRACE(std::string(d.fLocale) + " " + d.fName);
    LocaleSetting::ScopedLocale locale(d.fLocale);
    const ZmString stored(d.fName);
    ZmString shown, stripped;
    if (d.fSuffix == Suffix::kWorking) {
      Utils()->AppendWorkingSuffix(stored, shown);
      Utils()->StripWorkingSuffix(shown, stripped);
    } else {
      Utils()->AppendEmbeddedSuffix(stored, shown);
      Utils()->StripEmbeddedSuffix(shown, stripped);
    }
    EXPECT_EQ(shown.GetUTF8String(), d.fShown);
    EXPECT_FALSE(shown.IsTranslatable()) << "a decorated name is shown as it is";
    EXPECT_EQ(stripped.GetUTF8String(), d.fStripped);
    EXPECT_EQ(stripped.IsKey(), d.fStrippedIsKey);
  }
}

TEST_F(ProfileNameDecorationTest, StrippingLeavesNamesWithoutTheDecorationAlone) {
  CreateProfile("Print (working)");
  struct Case {
    ZmString fInput;
    Suffix fSuffix;
    const char* fStripped;
    bool fIsKey;
  };
  const Case cases[] = {
      // The other suffix is not this one's.
      {ZmString::Text(WideString("Print (working)")), Suffix::kEmbedded, "Print (working)", false},
      // The suffix's words inside a name, not at its end.
      {ZmString::Text(WideString("Proof (working) copy")), Suffix::kWorking, "Proof (working) copy", false},
      // A key that has not been shown is the built-in name already.
      {ZmString("kDefaultProfileName"), Suffix::kWorking, "kDefaultProfileName", true},
      // A plain name that was never shown is not a decorated one: it stays as it is.
      {ZmString("Print (working)"), Suffix::kWorking, "Print (working)", true},
      // The built-in name as shown, without a decoration.
      {ZmString::Text(WideString("[Basic]")), Suffix::kEmbedded, "kDefaultProfileName", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fInput.GetUTF8String());
    ZmString stripped;
    if (c.fSuffix == Suffix::kWorking) Utils()->StripWorkingSuffix(c.fInput, stripped);
    else Utils()->StripEmbeddedSuffix(c.fInput, stripped);
    EXPECT_EQ(stripped.GetUTF8String(), c.fStripped);
    EXPECT_EQ(stripped.IsKey(), c.fIsKey);
  }
}

TEST_F(ProfileNameDecorationTest, OnlyTheStoredBuiltInProfileIsBuiltIn) {
  CreateProfile("Print");
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> profiles(engine->QueryApplicationProfileList());
  EXPECT_TRUE(Utils()->IsBuiltInProfile(profiles.get(), ZmString("kDefaultProfileName")));
  EXPECT_FALSE(Utils()->IsBuiltInProfile(profiles.get(), ZmString("Print")));
  EXPECT_FALSE(Utils()->IsBuiltInProfile(profiles.get(), ZmString::Text(WideString("[Basic]"))))
      << "the name as shown is not the stored one";
  EXPECT_FALSE(Utils()->IsBuiltInProfile(profiles.get(), ZmString("Missing")));
  EXPECT_FALSE(Utils()->IsBuiltInProfile(nullptr, ZmString("kDefaultProfileName")));
  InterfacePtr<IPreflightProfile> print(Utils()->QueryProfileByName(profiles.get(), ZmString("Print")));
  EXPECT_TRUE(print);
}

}  // namespace
}  // namespace paneltest
