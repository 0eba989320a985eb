// The host services the package dialog's panels call: spreads, colour
// management, link resources, URIs, missing links, number formats, the
// plug-in query and the two output preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "host/core/ISession.h"
#include "host/core/LocaleSetting.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/package/IColorManagementUtils.h"
#include "host/package/IFontFileQuery.h"
#include "host/package/IFontMgr.h"
#include "host/package/IHiddenSpreadPrefs.h"
#include "host/package/ILinkResourceUtils.h"
#include "host/package/IMissingLinkUtils.h"
#include "host/package/INumberFormatSettings.h"
#include "host/package/IPageNamePrefs.h"
#include "host/package/IPlugInQuery.h"
#include "host/package/ISpreadUtils.h"
#include "host/package/IURIUtils.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;

// The interface is queried from the session that is current at the time of the call, so a pointer
// taken before a host restart belongs to the earlier session. An interface the session does not
// carry comes back as null, which is why the tests assert the pointer before they use it.
template <class T>
InterfacePtr<T> OnSession() {
  return InterfacePtr<T>(GetExecutionContextSession());
}

class HostServicesTest : public PackageDataTest {};

// One document carries every case: the number given to each builder call is the UID by which the
// link tables below refer to that frame.
TEST_F(HostServicesTest, DocumentQueries) {
  testsupport::DocumentBuilder builder("queries");
  builder.Pages(3).Graphic(1, "Links/gone.png").Graphic(2, "https://assets.example.com/a.txt").Graphic(3, "map.pdf");
  // LastFrame() is the frame added last, here number 3 with map.pdf, so this line has to stand
  // before the text frame is added.
  builder.LastFrame().graphic->link.embedded = true;
  builder.Text(4, "Words");
  builder.Document().spreads[1].hidden = true;
  builder.Document().settings.colorManagement.enabled = false;
  IDocument* document = Open(builder.Save(fFolder.Path()));
  ASSERT_TRUE(document);
  IDataBase* db = ::GetDataBase(document);
  EXPECT_EQ(Utils<ISpreadUtils>()->CountHiddenSpreads(document), 1);
  // A null document counts as having no hidden spreads instead of being an error.
  EXPECT_EQ(Utils<ISpreadUtils>()->CountHiddenSpreads(nullptr), 0);
  EXPECT_FALSE(Utils<IColorManagementUtils>()->IsColorManagementOn(document));

  // The two answers are independent. A missing file is still within reach, while a cloud asset and
  // embedded data are not. A frame without a link is secondary and out of reach, and so is an
  // invalid UID in a real database, which stands for a link inside a placed document. Without a
  // database the link is out of reach but not secondary.
  const struct {
    const char* what;
    UIDRef link;
    bool secondary, outOfReach;
  } links[] = {
      {"a missing file", UIDRef(db, 1), false, false},
      {"a cloud asset", UIDRef(db, 2), false, true},
      {"embedded", UIDRef(db, 3), false, true},
      {"a text frame", UIDRef(db, 4), true, true},
      {"inside a placed document", UIDRef(db, kInvalidUID), true, true},
      {"no document", UIDRef(nullptr, 1), false, true},
  };
  for (const auto& l : links) {
    SCOPED_TRACE(l.what);
    EXPECT_EQ(Utils<ILinkResourceUtils>()->IsSecondaryLink(l.link), l.secondary);
    EXPECT_EQ(Utils<IMissingLinkUtils>()->IsOutOfReach(l.link), l.outOfReach);
  }
  // A scheme alone does not make a cloud URI: "file:" has one and is still local. In "://odd" the
  // separator is there but nothing stands before it, so that is not one either.
  const std::pair<const char*, bool> uris[] = {{"https://assets.example.com/a.txt", true},
                                               {"file:///tmp/a.png", false},
                                               {"/tmp/a.png", false},
                                               {"://odd", false}};
  for (const auto& [uri, cloud] : uris) EXPECT_EQ(Utils<IURIUtils>()->IsCloudURI(WideString(uri)), cloud) << uri;
}

TEST_F(HostServicesTest, SessionServices) {
  InterfacePtr<INumberFormatSettings> numbers = OnSession<INumberFormatSettings>();
  ASSERT_TRUE(numbers);
  const std::pair<const char*, const char*> separators[] = {{"en_US", "."}, {"he_IL", "."}, {"de_DE", ","}};
  // Hebrew shares the point with English and German uses the comma, so the answer has to follow
  // the locale.
  for (const auto& [locale, separator] : separators) {
    // The locale holds for one pass of the loop. The same settings object is asked each time, so
    // the separator must come from the locale at the moment of the call and not from the one in
    // force when the interface was obtained.
    LocaleSetting::ScopedLocale scoped(locale);
    EXPECT_EQ(numbers->GetDecimalSeparator().GetUTF8String(), separator) << locale;
  }
  InterfacePtr<IPlugInQuery> plugIns = OnSession<IPlugInQuery>();
  ASSERT_TRUE(plugIns);
  // The same ID is expected to be loaded in WithPlugInTest, so the pair of tests shows that the
  // answer depends on the host's settings.
  EXPECT_FALSE(plugIns->IsPlugInLoaded(0x9C01)) << "this host runs without plug-ins";

  InterfacePtr<IHiddenSpreadPrefs> spreads = OnSession<IHiddenSpreadPrefs>();
  InterfacePtr<IPageNamePrefs> pages = OnSession<IPageNamePrefs>();
  ASSERT_TRUE(spreads && pages);
  // Both preferences start switched off, so the values read after the restart can only be true if
  // the two setters below were kept.
  EXPECT_FALSE(spreads->GetIncludeHiddenSpreads());
  EXPECT_FALSE(pages->GetAbsoluteNumbering());
  EXPECT_EQ(spreads->SetIncludeHiddenSpreads(true), kSuccess);
  EXPECT_EQ(pages->SetAbsoluteNumbering(true), kSuccess);
  // Every interface of the first session is let go before the host starts again, so that no
  // pointer outlives the session it came from.
  spreads = InterfacePtr<IHiddenSpreadPrefs>();
  pages = InterfacePtr<IPageNamePrefs>();
  numbers = InterfacePtr<INumberFormatSettings>();
  plugIns = InterfacePtr<IPlugInQuery>();
  StartHost();
  // Fresh pointers from the new session read the preferences, which shows that they survive a
  // restart and not just that the old objects remember them.
  EXPECT_TRUE(OnSession<IHiddenSpreadPrefs>()->GetIncludeHiddenSpreads());
  EXPECT_TRUE(OnSession<IPageNamePrefs>()->GetAbsoluteNumbering());
}

TEST_F(HostServicesTest, FontServices) {
  InterfacePtr<IFontMgr> fonts = OnSession<IFontMgr>();
  ASSERT_TRUE(fonts);
  // The lookup ignores case and repeated spaces, and a family name without a style is enough to
  // find a font.
  const struct {
    const char* name;
    int32 state;
  } cases[] = {{"DejaVu Sans Book", IFontMgr::kFontAvailable},
               {"dejavu  sans book", IFontMgr::kFontAvailable},
               {"DejaVu Sans", IFontMgr::kFontAvailable},
               {"Nowhere Sans Regular", IFontMgr::kFontNotAvailable}};
  for (const auto& c : cases) {
    // Declared inside the loop so that each query starts with an empty name: it is filled for a
    // font that is found and must still be empty for one that is not.
    WideString fullName;
    EXPECT_EQ(fonts->QueryFontState(WideString(c.name), &fullName), c.state) << c.name;
    EXPECT_EQ(fullName.empty(), c.state == IFontMgr::kFontNotAvailable) << c.name;
  }
  // The installed families and styles, each once however fontconfig spells
  // them, sorted without regard to case.
  const auto utf8 = [](const std::vector<WideString>& names) {
    std::vector<std::string> out;
    for (const WideString& name : names) out.push_back(name.GetUTF8String());
    return out;
  };
  const auto lower = [](std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which the bytes of a UTF-8 name can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  const std::vector<std::string> families = utf8(fonts->GetFamilyNames());
  EXPECT_EQ(std::count(families.begin(), families.end(), "DejaVu Sans"), 1);
  // Sorting is checked with the lowered names, because a plain byte comparison would put all
  // capitals before the small letters.
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end(),
                             [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); }));
  // is_sorted accepts equal neighbours, so duplicates need this second check. Looking at
  // neighbours is enough because names that differ only in case stand next to each other in a
  // sorted list.
  EXPECT_EQ(std::adjacent_find(families.begin(), families.end(),
                               [&](const std::string& a, const std::string& b) { return lower(a) == lower(b); }),
            families.end());
  const std::vector<std::string> styles = utf8(fonts->GetStyleNames(WideString("dejavu  sans")));
  for (const char* style : {"Book", "Bold", "Oblique"})
    EXPECT_EQ(std::count(styles.begin(), styles.end(), style), 1) << style;
  // A match on the beginning of the family name would let in the styles of other DejaVu families;
  // "Italic" would give that away.
  EXPECT_EQ(std::count(styles.begin(), styles.end(), "Italic"), 0) << "DejaVu Serif's";
  EXPECT_TRUE(fonts->GetStyleNames(WideString("Nowhere Sans")).empty());

  InterfacePtr<IFontFileQuery> files = OnSession<IFontFileQuery>();
  ASSERT_TRUE(files);
  // No font is written at this path, so the expected answer does not depend on the file being
  // there. A font in the system's font folder is the opposite case.
  EXPECT_TRUE(files->IsCustomFontFile(LYFile(fFolder.Path() / "Document Fonts/Open.ttf")));
  EXPECT_FALSE(files->IsCustomFontFile(LYFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
}

class WithPlugInTest : public PackageDataTest {
 protected:
  // The host settings are passed on at construction; this fixture differs from the plain one only
  // in asking for the plug-in.
  WithPlugInTest() : PackageDataTest({.fWithPlugIn = true}) {}
};

TEST_F(WithPlugInTest, ThePlugInQueryKnowsTheLoadedPlugIn) {
  InterfacePtr<IPlugInQuery> plugIns = OnSession<IPlugInQuery>();
  ASSERT_TRUE(plugIns);
  EXPECT_TRUE(plugIns->IsPlugInLoaded(0x9C01));
  // With a plug-in loaded, another ID must still be refused: the query answers for the ID it is
  // given, not for whether the host has plug-ins.
  EXPECT_FALSE(plugIns->IsPlugInLoaded(0x5EED));
}

}  // namespace
}  // namespace package_data_test
