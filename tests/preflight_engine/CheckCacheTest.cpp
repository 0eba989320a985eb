// What one check learns about files and fonts: every rule of the check gets
// the same answer from one question per distinct link and font, the next
// check asks again, and so a file that changes on disk shows in the next
// check.
#include "PreflightTestFixture.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/preflight/CheckRun.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/ProfileJson.h"
#include "tests/support/DocumentBuilder.h"

namespace preflight_engine_test {
namespace {

using layoria::preflight::CheckRun;

// Every rule on, with its default values.
std::vector<CheckRun::RuleInput> EveryRule() {
  layoria::preflight::ProfileData profile;
  // Takes the rules from the catalog, so a rule added there joins the check without an edit here.
  for (const auto& definition : layoria::preflight::NativeRuleCatalog::All())
    profile.fRules.push_back({WideString(definition.fRuleID), kPreflightRuleOn, definition.fDefaultData});
  return CheckRun::RulesOf(profile);
}

TEST_F(PreflightEngineTest, EachLinkAndFontIsAskedOncePerCheckHoweverManyRulesAndFramesUseIt) {
  // The counters are keyed by link path and font family. Comparing whole maps also catches a
  // question about a file or font that isn't expected.
  std::map<std::string, int> imageQuestions, fontQuestions;
  Engine().SetImageFactsSource([&](const doc::Link& link, const std::filesystem::path&, doc::ImageFacts* facts) {
    ++imageQuestions[link.path];
    *facts = doc::ImageFacts{};
    // Facts are filled in and true is returned, so the check has an answer to work with although
    // neither image path needs to exist on disk.
    facts->colorSpace = doc::ImageColorSpace::RGB;
    return true;
  });
  Engine().SetFontAvailability([&](const doc::FontRef& font, const doc::Document&) {
    ++fontQuestions[font.family];
    // One family is reported as unavailable, so a negative answer has to be remembered as well as
    // a positive one.
    return font.family != "MissingSans";
  });
  testsupport::DocumentBuilder builder("cache.lydoc");
  // Odd identifiers get the first path or font and even ones the second: six graphics share two
  // links, and four text frames share two fonts.
  for (uint32 id = 1; id <= 6; ++id) builder.Graphic(id, id % 2 ? "/links/a.png" : "/links/b.png").Image(600, 400, 72);
  for (uint32 id = 7; id <= 10; ++id) builder.Text(id, "Hello").Font(id % 2 ? "MissingSans" : "DejaVu Sans");
  const doc::Document document = builder.Build();

  const auto rules = EveryRule();
  for (int check = 1; check <= 2; ++check) {
    // A new run is made for each check. The counters aren't reset, so one question per check gives
    // 1 after the first and 2 after the second; answers kept from one run to the next would leave
    // them at 1.
    CheckRun run(rules, CheckRun::ScopeOf(0, WideString(), 0, false, false, document), 1);
    run.RunAll(document);
    EXPECT_EQ(imageQuestions, (std::map<std::string, int>{{"/links/a.png", check}, {"/links/b.png", check}}))
        << "check " << check;
    EXPECT_EQ(fontQuestions, (std::map<std::string, int>{{"DejaVu Sans", check}, {"MissingSans", check}}))
        << "check " << check;
  }
}

TEST_F(PreflightEngineTest, AFileThatChangesOnDiskShowsInTheNextCheck) {
  const std::filesystem::path image = fFolder / "photo.png";
  doc::ImageSpec spec;
  spec.width = spec.height = 16;
  doc::ImageFileWriter::WritePng(image, spec);
  testsupport::DocumentBuilder builder("links.lydoc");
  builder.Graphic(1, image.string()).Image(16, 16, 300);
  builder.Graphic(2, image.string()).Image(16, 16, 300);
  doc::Document model = builder.Build();
  // Updates both links against the file just written, so that the first check starts from links
  // that agree with the disk.
  for (doc::Frame& frame : model.pages[0].frames) ASSERT_TRUE(doc::LinkResolver::Update(frame.graphic->link, fFolder.Path()));
  OpenDocument& document = Open(std::move(model));

  // Waits for the engine to settle before reading, then keeps just the keys that name a link, so
  // findings of other kinds can't disturb the comparison.
  auto linkKeys = [&] {
    Engine().RunUntilSettled();
    std::vector<std::string> keys;
    for (const std::string& key : KeysOf(ResultsOf(document).get()))
      if (key.find("/link:") != std::string::npos) keys.push_back(key);
    return keys;
  };
  const std::string item = "/link:" + image.string() + "@frame:";
  EXPECT_EQ(linkKeys(), std::vector<std::string>{});

  spec.width = 32;  // another size on disk
  doc::ImageFileWriter::WritePng(image, spec);
  // Only the file changed and not the model, so the engine is told explicitly to check the
  // document again.
  Engine().DocumentChanged(document.DB());
  // Both frames use the same file, yet each gets its own key, ending in the frame's number.
  EXPECT_EQ(linkKeys(), (std::vector<std::string>{"LYPF_MissingModifiedGraphics/modified" + item + "1",
                                                  "LYPF_MissingModifiedGraphics/modified" + item + "2"}));

  std::filesystem::remove(image);
  Engine().DocumentChanged(document.DB());
  // The missing finding replaces the modified one; a deleted file isn't reported as both.
  EXPECT_EQ(linkKeys(), (std::vector<std::string>{"LYPF_MissingModifiedGraphics/missing" + item + "1",
                                                  "LYPF_MissingModifiedGraphics/missing" + item + "2"}));
}

}  // namespace
}  // namespace preflight_engine_test
