/*
 * Sets up a host whose font answers depend on the family name alone, builds documents that serve
 * as a known good start, and runs one native rule over them. HostStarted installs the font
 * callbacks in the current engine before a test body asks for anything. A test then takes
 * CleanDocument, changes it through FirstRunOf or AddRunTo, which hand out references into the
 * document, and passes it to RunRule. RunRule looks the rule up, lays the test's values over its
 * defaults and returns the findings.
 */
#include "RuleTestSupport.h"

#include <algorithm>

#include "layoria/doc/Utf8.h"
#include "tests/support/DocumentBuilder.h"

namespace preflight_rules_text_test {

void RuleTest::HostStarted() {
  fEngine = PreflightEngine::Current();
  ASSERT_TRUE(fEngine);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // lambda captures nothing and is copied into the callbacks, which outlive this function.
  auto missing = [](const doc::FontRef& font) { return font.family.rfind("Missing", 0) == 0; };
  fEngine->SetFontAvailability([missing](const doc::FontRef& font, const doc::Document&) { return !missing(font); });
  fEngine->SetFontDetailsSource([missing](const doc::FontRef& font, const doc::Document&) {
    doc::ResolvedFont resolved;
    resolved.font = font;
    // A missing font goes back with only its name filled in; its status and the other fields keep
    // their defaults.
    if (missing(font)) return resolved;
    resolved.status = doc::FontStatus::Installed;
    // The length check keeps size() - 4 from wrapping around on short names, where compare would
    // throw. "Foo CFF" has 7 characters and is compared from position 3.
    const bool cff = font.family.size() > 4 && font.family.compare(font.family.size() - 4, 4, " CFF") == 0;
    resolved.technology = cff ? doc::FontTechnology::OpenTypeCFF : doc::FontTechnology::TrueType;
    resolved.embeddingPermitted = font.family.rfind("Protected", 0) != 0;
    resolved.fsType = resolved.embeddingPermitted ? 0 : 2;
    return resolved;
  });
  fEngine->SetGlyphCoverage([](const doc::ResolvedFont&, std::string_view utf8) {
    std::vector<char32_t> absent;
    // Each character is listed once, in order of first appearance: U+3042 twice in the text gives
    // one entry.
    for (char32_t c : doc::DecodeUtf8(utf8))
      if (c >= 0x3000 && std::find(absent.begin(), absent.end(), c) == absent.end()) absent.push_back(c);
    return absent;
  });
}

std::vector<RuleFinding> RunRule(const std::string& ruleID, const doc::Document& document, const Values& values,
                             const CheckScope& scope) {
  using namespace layoria::preflight;
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(WideString(ruleID));
  // An empty result alone would read as "no problem found", so the failure is recorded too.
  if (!rule) {
    ADD_FAILURE() << ruleID << " is not registered";
    return {};
  }
  // The overrides go into a copy, so one test's values do not reach the registered rule.
  RuleValues data = rule->fDefaultData;
  for (const auto& [key, value] : values) {
    const WideString name(key);
    auto it = std::find_if(data.begin(), data.end(), [&](const auto& entry) { return entry.first == name; });
    if (it == data.end() || it->second.GetType() != value.GetType()) {
      ADD_FAILURE() << ruleID << " has no " << key << " of that type";
      continue;
    }
    it->second = value;
  }
  RuleFindings findings;
  rule->fCheck(RuleCheckContext(document, data, scope), findings);
  return findings.Get();
}

namespace {
constexpr doc::Rect kStoryBox{72, 72, 540, 300};
}  // namespace

doc::Frame TextFrame(uint32 id, const std::string& text, const std::string& name) {
  testsupport::DocumentBuilder builder;
  builder.Text(id, text).Name(name).Bounds(kStoryBox);
  return builder.LastFrame();
}

doc::Document CleanDocument() {
  testsupport::DocumentBuilder builder("clean.lydoc");
  builder.Document().conditions.push_back(doc::Condition{"Notes", true, doc::ConditionIndicator::Underline});

  builder.Text(1, "The quick brown fox jumps over the lazy dog. ").Name("Intro").Bounds(kStoryBox);
  builder.Run("Visit our site").Hyperlink("https://example.com/catalog?page=2#top");
  builder.Run(" or write to us.").LastRun().conditions = {"Notes"};

  // The destination of the cross reference below, with the text it shows.
  builder.Text(3, "Colors").Name("Colors");

  builder.AddPage().Text(2, "See the chapter on colors.").Name("Body").Bounds(kStoryBox);
  builder.Run(" Colors").LastRun().crossReference = doc::CrossReference{"Colors", doc::CrossReferenceState::UpToDate};
  builder.Run(" Harbor at dawn").LastRun().captionVariable = doc::CaptionVariable{"Title", true};
  builder.LastFrame().hyperlink = doc::Hyperlink{"mailto:press@example.com?subject=Hello"};
  return builder.Build();
}

// The frame must exist and hold text with at least one paragraph and run; nothing is checked here.
// A later AddRunTo on the same paragraph can move the runs and leave this reference dangling.
doc::TextRun& FirstRunOf(doc::Document& document, uint32 id) {
  return document.FindFrame(id)->text->paragraphs.front().runs.front();
}

doc::TextRun& AddRunTo(doc::Document& document, uint32 id, const std::string& text) {
  std::vector<doc::TextRun>& runs = document.FindFrame(id)->text->paragraphs.back().runs;
  // The copy brings along everything set on the paragraph's first run, including a hyperlink or
  // conditions given to it earlier, so callers overwrite what should differ.
  doc::TextRun run = runs.front();
  run.text = text;
  runs.push_back(run);
  return runs.back();
}

}  // namespace preflight_rules_text_test
