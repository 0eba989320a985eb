/*
 * Starts a host for each test and builds the documents that the rules are tried on. SetUp gives
 * the engine font answers that depend only on family names and code points, so results do not vary
 * with the fonts installed. Tests take CleanDocument, damage it through FirstRunOf or AddRunTo,
 * and pass it to RunRule, which calls a rule's check directly, without a profile or an engine run.
 * Frame ids and the order of runs in the clean document are relied on by the tests.
 */
#include "RuleTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "host/core/DebugAssert.h"
#include "layoria/doc/Utf8.h"

namespace rulestest {

// mkdtemp fills in the X's in place and creates the folder. If it fails, the path stays empty and
// the destructor has nothing to remove.
TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "layoria-rules-XXXXXX").string();
  if (::mkdtemp(pattern.data())) fPath = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code is used so that a failed removal does not throw out of a
  // destructor.
  if (!fPath.empty()) std::filesystem::remove_all(fPath, ignored);
}

void RuleTest::SetUp() {
  DebugAssertions::SetPrinting(false);
  ApplicationOptions options;
  options.fStateFolder = (fFolder.Path() / "state").string();
  options.fLoadDefaultPlugIns = false;
  std::string error;
  fApplication = Application::Start(options, &error);
  ASSERT_TRUE(fApplication) << error;
  // The engine is fetched once the host has started, since the host owns it.
  fEngine = PreflightEngine::Current();
  ASSERT_TRUE(fEngine);
  auto missing = [](const doc::FontRef& font) { return font.family.rfind("Missing", 0) == 0; };
  fEngine->SetFontAvailability([missing](const doc::FontRef& font, const doc::Document&) { return !missing(font); });
  fEngine->SetFontDetailsSource([missing](const doc::FontRef& font, const doc::Document&) {
    doc::ResolvedFont resolved;
    resolved.font = font;
    // Returned with its status left as it was constructed, which is how a missing font is
    // reported.
    if (missing(font)) return resolved;
    resolved.status = doc::FontStatus::Installed;
    const bool cff = font.family.size() > 4 && font.family.compare(font.family.size() - 4, 4, " CFF") == 0;
    resolved.technology = cff ? doc::FontTechnology::OpenTypeCFF : doc::FontTechnology::TrueType;
    resolved.embeddingPermitted = font.family.rfind("Protected", 0) != 0;
    resolved.fsType = resolved.embeddingPermitted ? 0 : 2;
    return resolved;
  });
  fEngine->SetGlyphCoverage([](const doc::ResolvedFont&, std::string_view utf8) {
    std::vector<char32_t> absent;
    // Code points from U+3000 up count as absent, each listed once: U+4E2D is reported, while the
    // curly apostrophe U+2019 is not.
    for (char32_t c : doc::DecodeUtf8(utf8))
      if (c >= 0x3000 && std::find(absent.begin(), absent.end(), c) == absent.end()) absent.push_back(c);
    return absent;
  });
}

void RuleTest::TearDown() {
  // Cleared first, because the engine goes away with the host.
  fEngine = nullptr;
  fApplication.reset();
}

std::vector<RuleFinding> RunRule(const std::string& ruleID, const doc::Document& document, const Values& values,
                             const CheckScope& scope) {
  using namespace layoria::preflight;
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(WideString(ruleID));
  if (!rule) {
    ADD_FAILURE() << ruleID << " is not registered";
    return {};
  }
  // A copy, so a test's values do not stay behind in the registered definition.
  RuleValues data = rule->fDefaultData;
  for (const auto& [key, value] : values) {
    auto it = std::find_if(data.begin(), data.end(), [&](const auto& entry) { return entry.first == WideString(key); });
    // An unknown key or a wrong type fails the test, where otherwise a misspelt key would quietly
    // test the defaults.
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

doc::Frame TextFrame(uint32 id, const std::string& text, const std::string& name) {
  doc::Frame frame;
  frame.id = id;
  frame.name = name;
  frame.kind = doc::FrameKind::Text;
  frame.layer = "Layer 1";
  frame.bounds = {72, 72, 540, 300};
  doc::TextContent content;
  doc::Paragraph paragraph;
  doc::TextRun run;
  run.text = text;
  run.font = {"DejaVu Sans", "Book"};
  paragraph.runs.push_back(run);
  content.paragraphs.push_back(paragraph);
  frame.text = content;
  return frame;
}

doc::Document CleanDocument() {
  // The index 1 below counts on the new document starting with one page and one spread.
  doc::Document document = doc::Document::NewDefault("clean.lydoc");
  document.spreads.push_back(doc::Spread{});
  document.pages.push_back(doc::Page{});
  document.pages[1].spread = 1;
  document.conditions.push_back(doc::Condition{"Notes", true, doc::ConditionIndicator::Underline});

  document.pages[0].frames.push_back(TextFrame(1, "The quick brown fox jumps over the lazy dog. ", "Intro"));
  // Use the returned reference before adding another run to the same frame, since growing the
  // vector may move its runs.
  doc::TextRun& link = AddRunTo(document, 1, "Visit our site");
  link.hyperlink = doc::Hyperlink{"https://example.com/catalog?page=2#top"};
  AddRunTo(document, 1, " or write to us.").conditions = {"Notes"};

  document.pages[1].frames.push_back(TextFrame(2, "See the chapter on colors.", "Body"));
  doc::TextRun& reference = AddRunTo(document, 2, " Page 4");
  reference.crossReference = doc::CrossReference{"Colors", doc::CrossReferenceState::UpToDate};
  doc::TextRun& caption = AddRunTo(document, 2, " Harbor at dawn");
  caption.captionVariable = doc::CaptionVariable{"Title", true};
  document.pages[1].frames.back().hyperlink = doc::Hyperlink{"mailto:press@example.com?subject=Hello"};
  return document;
}

doc::TextRun& FirstRunOf(doc::Document& document, uint32 id) {
  // Nothing is checked: the frame must exist and hold text with at least one run.
  return document.FindFrame(id)->text->paragraphs.front().runs.front();
}

doc::TextRun& AddRunTo(doc::Document& document, uint32 id, const std::string& text) {
  std::vector<doc::TextRun>& runs = document.FindFrame(id)->text->paragraphs.back().runs;
  // The first run is copied whole, so changes already made to it, such as a 3 pt size, carry over
  // to the new one.
  doc::TextRun run = runs.front();
  run.text = text;
  runs.push_back(run);
  return runs.back();
}

}  // namespace rulestest
