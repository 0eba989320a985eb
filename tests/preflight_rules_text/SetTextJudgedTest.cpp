// The rules that look at what text puts down, and the fonts a package names
// on a page, judge the text as composed: a part that does not fit its frame
// prints nothing, whatever the file says about it.
#include <functional>
#include <string>

#include "RuleTestSupport.h"
#include "layoria/doc/FontManager.h"
#include "layoria/package/PackageGatherer.h"

namespace preflight_rules_text_test {
namespace {

constexpr doc::Rect kTiny{72, 72, 140, 90};      // one short line
constexpr doc::Rect kNoLine{72, 72, 540, 74};    // not even one line
const doc::FontRef kSerif{"DejaVu Serif", "Book"};

std::string Keys(const std::vector<RuleFinding>& findings) {
  std::string keys;
  for (const RuleFinding& f : findings) keys += (keys.empty() ? "" : " ") + f.fItemKey;
  return keys;
}

std::string RegistrationFound(const doc::Document& d) { return Keys(RunRule("LYPF_Registration", d)); }
std::string ConditionsFound(const doc::Document& d) { return Keys(RunRule("LYPF_ConditionIndicators", d)); }
std::string BlankPagesFound(const doc::Document& d) { return Keys(RunRule("LYPF_BlankPages", d)); }
// The characters the condition's mark prints on, as its finding tells.
std::string ConditionCharacters(const doc::Document& d) {
  std::string counts;
  for (const RuleFinding& f : RunRule("LYPF_ConditionIndicators", d))
    for (const auto& detail : f.fDetails)
      if (detail.fLabel.GetKey().GetUTF8String() == "kConditionIndicatorsDetailCharacters") counts += detail.fValue.GetUTF8String();
  return counts;
}
// The first page the package's font list gives the serif font.
std::string SerifFirstPage(const doc::Document& d) {
  doc::FontManager fonts;
  for (const auto& font : layoria::package::PackageGatherer::Gather(d, fonts, nullptr).fFonts)
    if (font.fRecordedName.GetUTF8String() == kSerif.DisplayName()) return std::to_string(font.fFirstPage);
  return "no record";
}

void PrintConditions(doc::Document& d) { d.settings.conditionIndicators = doc::ConditionIndicatorMode::ShowAndPrint; }
doc::TextRun& RegistrationRun(doc::Document& d) {
  doc::TextRun& run = AddRunTo(d, 1, " Registration words");
  run.fill.color = "Registration";
  return run;
}
doc::TextRun& SerifRun(doc::Document& d) {
  doc::TextRun& run = AddRunTo(d, 1, " Serif words");
  run.font = kSerif;
  return run;
}
void FlagEveryRun(doc::Document& d, uint32 frame) {
  for (doc::Paragraph& p : d.FindFrame(frame)->text->paragraphs)
    for (doc::TextRun& r : p.runs) r.overset = true;
}

TEST_F(RuleTest, TextJudgedByWhatTheComposerSet) {
  const struct {
    const char* fName;
    std::function<void(doc::Document&)> fChange;
    std::function<std::string(const doc::Document&)> fJudge;
    std::string fExpected;
  } cases[] = {
      // A frame too small for its text; nothing in the file says so.
      {"a colour only in the overset part paints nothing",
       [](doc::Document& d) {
         RegistrationRun(d);
         d.FindFrame(1)->bounds = kTiny;
       },
       RegistrationFound, ""},
      {"a condition only in the overset part prints no mark",
       [](doc::Document& d) {
         PrintConditions(d);
         d.FindFrame(1)->bounds = kTiny;
       },
       ConditionsFound, ""},
      {"a page whose text all is overset is blank", [](doc::Document& d) { d.FindFrame(2)->bounds = kNoLine; },
       BlankPagesFound, "page:1"},
      {"a font only in the overset part is on no page",
       [](doc::Document& d) {
         SerifRun(d);
         d.FindFrame(1)->bounds = kTiny;
       },
       SerifFirstPage, "-1"},
      // A run set in part: only what was set prints its mark.
      {"a conditional run cut by the frame's end counts the characters set",
       [](doc::Document& d) {
         PrintConditions(d);
         FirstRunOf(d, 1).conditions = {"Notes"};
         d.FindFrame(1)->bounds = kTiny;
       },
       [](const doc::Document& d) {
         const std::string n = ConditionCharacters(d);
         return !n.empty() && std::stoi(n) > 0 && std::stoi(n) < 45 ? "part" : n;
       },
       "part"},
      // Text that fits, flagged overset by the file: the flag is not believed.
      {"a flagged colour that fits paints",
       [](doc::Document& d) { RegistrationRun(d).overset = true; }, RegistrationFound,
       "frame:1/text-fill:Registration"},
      {"a flagged condition that fits prints its mark",
       [](doc::Document& d) {
         PrintConditions(d);
         FlagEveryRun(d, 1);
       },
       ConditionsFound, "condition:Notes@frame:1"},
      {"a page whose flagged text fits is not blank", [](doc::Document& d) { FlagEveryRun(d, 2); },
       BlankPagesFound, ""},
      {"a flagged font that fits is on its page", [](doc::Document& d) { SerifRun(d).overset = true; },
       SerifFirstPage, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fName);
    doc::Document document = CleanDocument();
    c.fChange(document);
    EXPECT_EQ(c.fJudge(document), c.fExpected);
  }
}

}  // namespace
}  // namespace preflight_rules_text_test
