// Each rule's parameters change what it finds: a fault, then the rule's
// values, then how many problems (and of which criteria) it reports.
#include <functional>

#include "RuleTestSupport.h"
#include "tests/support/DocumentBuilder.h"

namespace preflight_rules_text_test {
namespace {

// One run of one rule. fValues names only the parameters that differ from the rule's defaults; {}
// runs it as it comes. fFindings may be 0, and then fCriteria is not looked at.
struct ParameterCase {
  const char* fName;
  const char* fRule;
  std::function<void(doc::Document&)> fFault;
  Values fValues;
  std::size_t fFindings;
  const char* fCriteria = "";  // of the first finding, when there is one
};

// A process colour with its four components in the order cyan, magenta, yellow, black.
doc::Swatch Process(const std::string& name, std::vector<double> cmyk) {
  return doc::Swatch{name, doc::ColorModel::Process, doc::ColorSpace::CMYK, std::move(cmyk), false};
}

// Page 2 shows only a master's folio.
void OnlyMasterItems(doc::Document& d) {
  // The page's own frames are cleared, so the master's text is all that is left on it, and
  // ignore_master alone decides whether the page is blank. The name given to the page must match
  // the master's.
  doc::MasterPage master{"A-Master", {TextFrame(9, "Chapter one")}};
  d.masters.push_back(master);
  d.pages[1].master = "A-Master";
  d.pages[1].frames.clear();
}

// The frame stays on the page and is only marked, so ignore_nonprinting decides whether it counts
// as content.
void OnlyNonPrintingItems(doc::Document& d) { d.pages[1].frames[0].nonprinting = true; }

// Most faults are used by several cases with different values. The document is then the same in
// each, and a different number of findings can only come from the parameter.
std::vector<ParameterCase> Cases() {
  // 3 pt lies below the default minimum of 4 pt and above the 2.5 pt that one case sets, so the
  // same text fails the first and passes the second.
  auto small = [](doc::Document& d) { FirstRunOf(d, 1).size = 3; };
  // The same 3 pt text in a colour of four inks. Only the colour differs from |small|, so the
  // trap-safe cases show that the inks decide.
  auto smallInFourInks = [](doc::Document& d) {
    d.swatches.push_back(Process("Rich Black", {60, 40, 40, 100}));
    FirstRunOf(d, 1).size = 3;
    FirstRunOf(d, 1).fill.color = "Rich Black";
  };
  // 7 pt by itself clears the 4 pt minimum; at 50 percent it is 3.5 pt and does not. Both
  // directions are scaled alike, so it does not matter which one the rule goes by.
  auto scaledFrame = [](doc::Document& d) {
    d.FindFrame(1)->scaleX = d.FindFrame(1)->scaleY = 50;
    FirstRunOf(d, 1).size = 7;
  };
  // The width and height of a 612 by 792 page swapped: the measures still match, so the criteria
  // is "orientation" and not "size".
  auto turned = [](doc::Document& d) { d.pages[1].size = {792, 612}; };
  // Both pages change, which is why the case against the default size expects 2 findings, one for
  // each page.
  auto a4 = [](doc::Document& d) { d.pages[0].size = d.pages[1].size = {595.276, 841.89}; };
  // Only frame 2 gets the CFF font and the rest of the text keeps its TrueType one, so each
  // technology can be forbidden in turn and give one finding.
  auto trueTypeAndCff = [](doc::Document& d) { FirstRunOf(d, 2).font = {"Minion CFF", "Regular"}; };
  auto protectedFont = [](doc::Document& d) { FirstRunOf(d, 1).font = {"Protected Sans", "Regular"}; };
  auto kerned = [](doc::Document& d) { FirstRunOf(d, 1).overrides.kerningTracking = true; };
  auto otherLanguage = [](doc::Document& d) { FirstRunOf(d, 1).overrides.language = true; };
  auto recoloured = [](doc::Document& d) { FirstRunOf(d, 2).overrides.color = true; };
  // Frame 3 is the destination of the reference in frame 2. It can still be found after this
  // change, so the reference is out of date and not unresolved.
  auto outdated = [](doc::Document& d) {
    // The destination's text changed after the reference was made.
    d.FindFrame(3)->text->paragraphs[0].runs[0].text = "Colours";
  };
  // Destinations are found by the frame's name, so a new name loses the reference even though the
  // text is unchanged.
  auto destinationGone = [](doc::Document& d) { d.FindFrame(3)->name = "Colours"; };
  // The destination and its text stay as they were. No finding is expected, because the rule works
  // the state out again from the document.
  auto storedStateOnly = [](doc::Document& d) {
    d.FindFrame(2)->text->paragraphs[0].runs[1].crossReference->state = doc::CrossReferenceState::Unresolved;
  };
  // Two unknown words, one in capitals and one with digits. Each case switches off one of the two
  // exceptions while the other still holds, so 1 finding is expected and not 2.
  auto acronym = [](doc::Document& d) { AddRunTo(d, 1, " Ask NASSA about b2b4 paper."); };
  auto misspelt = [](doc::Document& d) { AddRunTo(d, 1, " We recieve mail."); };
  // The dictionary has "Recieve" and the text "recieve", so this also shows that the lookup does
  // not mind case.
  auto inDictionary = [](doc::Document& d) {
    AddRunTo(d, 1, " We recieve mail.");
    d.dictionaries.push_back(doc::UserDictionary{"en_US", std::nullopt, {"Recieve"}, "", ""});
  };
  auto german = [](doc::Document& d) { AddRunTo(d, 1, " Wir empfangen Post.").language = "de_DE"; };
  // The same change as |turned|, but for a rule that compares the pages with one another and not
  // with a width and height from its data.
  auto landscapePage = [](doc::Document& d) { d.pages[1].size = {792, 612}; };
  return {
      {"small text below the minimum", "LYPF_SmallText", small, {}, 1},
      {"a lower minimum lets it pass", "LYPF_SmallText", small, {{"minSize", ScriptData(ZmReal{2.5})}}, 0},
      {"black text is trap safe", "LYPF_SmallText", small, {{"minSize_trap_safe_only", ScriptData(true)}}, 0},
      {"four-colour text is not", "LYPF_SmallText", smallInFourInks, {{"minSize_trap_safe_only", ScriptData(true)}}, 1},
      {"a scaled frame makes 7 pt text 3.5 pt", "LYPF_SmallText", scaledFrame, {}, 1},

      {"a page turned the other way", "LYPF_PageSizeOrientation", turned, {}, 1, "orientation"},
      {"orientation ignored", "LYPF_PageSizeOrientation", turned, {{"ignore_orientation", ScriptData(true)}}, 0},
      {"A4 pages against letter", "LYPF_PageSizeOrientation", a4, {}, 2, "size"},
      {"A4 pages against A4", "LYPF_PageSizeOrientation", a4,
       {{"width", ScriptData(ZmReal{595.276})}, {"height", ScriptData(ZmReal{841.89})}}, 0},

      {"TrueType allowed by default", "LYPF_FontUsage", trueTypeAndCff, {}, 0},
      {"no TrueType", "LYPF_FontUsage", trueTypeAndCff, {{"no_TrueType", ScriptData(true)}}, 1, "TrueType"},
      {"no OpenType CFF", "LYPF_FontUsage", trueTypeAndCff, {{"no_OpenTypeCFF", ScriptData(true)}}, 1, "OpenTypeCFF"},
      {"protected fonts allowed", "LYPF_FontUsage", protectedFont, {{"no_protected", ScriptData(false)}}, 0},

      {"master items are ignored", "LYPF_BlankPages", OnlyMasterItems, {}, 1},
      {"master items count", "LYPF_BlankPages", OnlyMasterItems, {{"ignore_master", ScriptData(false)}}, 0},
      {"non-printing items are ignored", "LYPF_BlankPages", OnlyNonPrintingItems, {}, 1},
      {"non-printing items count", "LYPF_BlankPages", OnlyNonPrintingItems, {{"ignore_nonprinting", ScriptData(false)}}, 0},

      {"kerning overrides ignored by default", "LYPF_TextOverrides", kerned, {}, 0},
      {"kerning overrides", "LYPF_TextOverrides", kerned, {{"ignore_kerning_tracking_overrides", ScriptData(false)}}, 1,
       "kerningTracking"},
      {"language overrides", "LYPF_TextOverrides", otherLanguage, {{"ignore_language_overrides", ScriptData(false)}}, 1,
       "language"},
      {"colour overrides", "LYPF_TextOverrides", recoloured, {}, 1, "color"},
      {"colour overrides ignored", "LYPF_TextOverrides", recoloured, {{"ignore_color_overrides", ScriptData(true)}}, 0},

      {"an out-of-date reference", "LYPF_CrossReferences", outdated, {}, 1, "outOfDate"},
      {"out-of-date references allowed", "LYPF_CrossReferences", outdated, {{"xrefs_out_of_date", ScriptData(false)}}, 0},
      {"a reference whose destination is gone", "LYPF_CrossReferences", destinationGone, {}, 1, "unresolved"},
      {"unresolved references allowed", "LYPF_CrossReferences", destinationGone, {{"xrefs_unresolved", ScriptData(false)}},
       0},
      {"the state a file stores is not trusted", "LYPF_CrossReferences", storedStateOnly, {}, 0},

      {"all caps and digits ignored", "LYPF_SpellCheck", acronym, {}, 0},
      {"all caps checked", "LYPF_SpellCheck", acronym, {{"ignore_all_caps", ScriptData(false)}}, 1},
      {"digits checked", "LYPF_SpellCheck", acronym, {{"ignore_with_digits", ScriptData(false)}}, 1},
      {"a misspelt word", "LYPF_SpellCheck", misspelt, {}, 1},
      {"the document's dictionary knows it", "LYPF_SpellCheck", inDictionary, {}, 0},
      {"a language without a word list is not checked", "LYPF_SpellCheck", german, {}, 0},

      {"a landscape page among portrait ones", "LYPF_MultiPageSizes", landscapePage, {}, 1},
      {"orientation ignored", "LYPF_MultiPageSizes", landscapePage, {{"ignore_orientation", ScriptData(true)}}, 0},
  };
}

TEST_F(RuleTest, ParametersChangeWhatTheRulesFind) {
  const doc::Document clean = CleanDocument();
  for (const ParameterCase& c : Cases()) {
    // The rule's ID is part of the trace because case names repeat: "orientation ignored" is used
    // for two rules.
    SCOPED_TRACE(std::string(c.fRule) + ": " + c.fName);
    doc::Document document = clean;
    c.fFault(document);
    const std::vector<RuleFinding> findings = RunRule(c.fRule, document, c.fValues);
    ASSERT_EQ(findings.size(), c.fFindings);
    // Cases that expect nothing have no first finding to read. Where there are two, only the first
    // one's criteria is compared.
    if (!findings.empty()) {
      EXPECT_EQ(findings[0].fCriteriaKey, c.fCriteria);
    }
  }
}

TEST_F(RuleTest, SmallTextReportsTheSizeAgainstTheMinimum) {
  doc::Document document = CleanDocument();
  FirstRunOf(document, 1).size = 3;
  FirstRunOf(document, 1).horizontalScale = 50;  // the narrower direction decides
  const std::vector<RuleFinding> findings = RunRule("LYPF_SmallText", document);
  ASSERT_EQ(findings.size(), 1u);
  // 3 pt at a horizontal scale of 50 percent is 1.5 pt wide; the first detail gives that effective
  // size and the second the minimum it was held against.
  EXPECT_EQ(findings[0].fDetails[0].fValue.GetUTF8String(), "1.5 pt");
  EXPECT_EQ(findings[0].fDetails[1].fValue.GetUTF8String(), "4 pt");
}

TEST_F(RuleTest, PageRulesLookOnlyAtPagesInScope) {
  doc::Document document = CleanDocument();
  // Page 2 is made both blank and landscape, so the three rules below each have one fault on it
  // and none on page 1.
  document.pages[1].frames.clear();
  document.pages[1].size = {792, 612};
  CheckScope firstPage;
  // One entry for each page, in page order: only the first page is in scope.
  firstPage.fPages = {true, false};
  for (const char* rule : {"LYPF_BlankPages", "LYPF_PageSizeOrientation", "LYPF_MultiPageSizes"}) {
    // The run without a scope proves that the fault is there, so the empty result of the next run
    // is due to the scope.
    EXPECT_EQ(RunRule(rule, document).size(), 1u) << rule;
    EXPECT_TRUE(RunRule(rule, document, {}, firstPage).empty()) << rule;
  }
  // A page of a hidden spread does not print, so it is not blank output.
  document.spreads[1].hidden = true;
  EXPECT_TRUE(RunRule("LYPF_BlankPages", document).empty());
}

// The misspelt word comes twice in one run and the caption variable in two separate runs of a
// frame. Both are gathered into one finding, whose item key joins the word or variable with its
// frame.
TEST_F(RuleTest, OneProblemPerItemEvenWhenItRepeats) {
  doc::Document document = CleanDocument();
  AddRunTo(document, 1, " We recieve and recieve.");
  AddRunTo(document, 2, " <No Title>").captionVariable = doc::CaptionVariable{"Title", false};
  AddRunTo(document, 2, " <No Title>").captionVariable = doc::CaptionVariable{"Title", false};
  const std::vector<RuleFinding> words = RunRule("LYPF_SpellCheck", document);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].fItemKey, "word:recieve@frame:1");
  // The third detail counts the occurrences, so the repeat is not lost.
  EXPECT_EQ(words[0].fDetails[2].fValue.GetUTF8String(), "2");
  const std::vector<RuleFinding> captions = RunRule("LYPF_UnresolvedCaptionVariable", document);
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_EQ(captions[0].fItemKey, "caption:Title@frame:2");
}

TEST_F(RuleTest, SpellingAcceptsInflectionsPossessivesAndCase) {
  doc::Document document = CleanDocument();
  AddRunTo(document, 1, " The Dogs' owners walked quickly, watching the fox\u2019s cubs. Walking is healthy.");
  EXPECT_TRUE(RunRule("LYPF_SpellCheck", document).empty());
}

TEST_F(RuleTest, OversetAndHiddenTextIsNotJudgedAsPrinted) {
  doc::Document document = CleanDocument();
  // A paragraph whose first line is too tall for the frame: all of it is overset.
  doc::Paragraph& left = document.FindFrame(1)->text->paragraphs.emplace_back();
  // Copying an existing run brings its font and language along; only the text and size are changed
  // after that.
  left.runs.push_back(FirstRunOf(document, 1));
  left.runs.back().text = " ";
  left.runs.back().size = testsupport::kLargestTextSize;
  // The second run starts as a copy of the first and gets its own text and size below. Copying the
  // vector's own last element in push_back is allowed by the standard library, even when the
  // vector has to grow.
  left.runs.push_back(left.runs.back());
  left.runs.back().text = " \u4E2D";
  // This run has two faults, 2 pt text under the 4 pt minimum and an ideograph that the missing
  // glyph rule reports elsewhere. Neither may be found, since the tall run before it pushes the
  // paragraph out of the frame.
  left.runs.back().size = 2;
  EXPECT_TRUE(RunRule("LYPF_SmallText", document).empty());
  EXPECT_TRUE(RunRule("LYPF_MissingGlyph", document).empty());
  // Conditional text of a hidden condition shows no indicator.
  document.settings.conditionIndicators = doc::ConditionIndicatorMode::ShowAndPrint;
  // With the indicators set to print, a visible condition gives a finding, as the table in
  // RuleFiresTest.cpp shows. Hiding it is what makes the result empty.
  document.conditions[0].visible = false;
  EXPECT_TRUE(RunRule("LYPF_ConditionIndicators", document).empty());
}

}  // namespace
}  // namespace preflight_rules_text_test
