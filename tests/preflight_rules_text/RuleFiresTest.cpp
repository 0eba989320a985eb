// Each rule fires on a small fault of the clean document and not on the
// clean document itself; its parameters change what it finds; its data has
// the keys and types the rules dialog edits; what it reports is translated.
#include <functional>

#include "RuleTestSupport.h"
#include "layoria/core/StringTables.h"

namespace preflight_rules_text_test {
namespace {

namespace NativeRuleCatalog = layoria::preflight::NativeRuleCatalog;
using layoria::preflight::NativeRuleDefinition;

// One fault and the single finding it should give. fFault edits a copy of the clean document; the
// other fields are compared with the finding, texts by their string table keys and not by their
// translations.
struct FireCase {
  const char* fRule;
  std::function<void(doc::Document&)> fFault;
  const char* fDescription;  // of the finding
  const char* fCriteria;     // "" for none
  int fPage;                 // page index of the finding, -1 for a master or none
  uint32 fFrame;             // 0 for a page-level finding
};

// The table serves both the firing test and the translation test. A fault must be small enough to
// give exactly one finding, since the firing test asserts that number. Frame 1 is on page index 0
// and frame 2 on page index 1, so a fault in frame 2 expects {1, 2}. Faults of the page itself,
// such as its size or its being blank, expect frame 0. A new rule gets both checks by adding one
// entry here.
std::vector<FireCase> FireCases() {
  return {
      {"LYPF_SmallText", [](doc::Document& d) { FirstRunOf(d, 1).size = 3; }, "kSmallTextProblem", "", 0, 1},
      {"LYPF_PageSizeOrientation", [](doc::Document& d) { d.pages[1].size = {595.276, 841.89}; },
       "kPageSizeOrientationSizeProblem", "size", 1, 0},
      {"LYPF_FontUsage", [](doc::Document& d) { FirstRunOf(d, 2).font = {"Protected Serif", "Regular"}; },
       "kFontUsageProtectedProblem", "protected", 1, 2},
      {"LYPF_ScaledType", [](doc::Document& d) { FirstRunOf(d, 1).horizontalScale = 80; }, "kScaledTypeProblem",
       "", 0, 1},
      {"LYPF_BlankPages", [](doc::Document& d) { d.pages[1].frames.clear(); }, "kBlankPagesProblem", "", 1, 0},
      {"LYPF_ConditionIndicators",
       [](doc::Document& d) { d.settings.conditionIndicators = doc::ConditionIndicatorMode::ShowAndPrint; },
       "kConditionIndicatorsProblem", "", 0, 1},
      {"LYPF_TextOverrides", [](doc::Document& d) { FirstRunOf(d, 2).overrides.font = true; },
       "kTextOverridesProblem", "font", 1, 2},
      {"LYPF_CrossReferences",
       [](doc::Document& d) {
         // AddRunTo returns the new run, so its reference can be set in the same statement. What
         // makes it unresolved is that "Gone" leads nowhere: the stored state alone does not
         // decide, as the storedStateOnly case in RuleParametersTest.cpp shows.
         AddRunTo(d, 1, " see page ??").crossReference =
             doc::CrossReference{"Gone", doc::CrossReferenceState::Unresolved};
       },
       "kCrossReferencesUnresolvedProblem", "unresolved", 0, 1},
      {"LYPF_MissingGlyph", [](doc::Document& d) { AddRunTo(d, 2, " \u4E2D\u6587"); }, "kMissingGlyphProblem",
       "", 1, 2},
      {"LYPF_SpellCheck", [](doc::Document& d) { AddRunTo(d, 1, " We recieve mail."); }, "kSpellCheckProblem",
       "", 0, 1},
      {"LYPF_TrackedChange", [](doc::Document& d) { FirstRunOf(d, 2).change = doc::TrackedChange::Deleted; },
       "kTrackedChangeProblem", "", 1, 2},
      {"LYPF_UnresolvedCaptionVariable",
       [](doc::Document& d) { AddRunTo(d, 2, "<No Title>").captionVariable = doc::CaptionVariable{"Title", false}; },
       "kUnresolvedCaptionVariableProblem", "", 1, 2},
      {"LYPF_MultiPageSizes", [](doc::Document& d) { d.pages[1].size = {612, 1008}; }, "kMultiPageSizesProblem", "", 1, 0},
      {"LYPF_SpanColumns",
       [](doc::Document& d) { d.FindFrame(1)->text->paragraphs[0].spanColumns = {doc::SpanColumnsMode::Span, 2}; },
       "kSpanColumnsSingleColumnProblem", "", 0, 1},
      {"LYPF_InaccessibleUrlLink",
       [](doc::Document& d) { d.FindFrame(2)->hyperlink = doc::Hyperlink{"ftp://example.com/price-list.pdf"}; },
       "kInaccessibleUrlLinkSchemeProblem", "scheme", 1, 2},
      {"LYPF_MathExprPlaceHolder",
       [](doc::Document& d) { AddRunTo(d, 1, "[math]").mathPlaceholder = doc::MathPlaceholder{"E = mc^2"}; },
       "kMathExprPlaceHolderProblem", "", 0, 1},
  };
}

// Runs each rule twice, first on the clean document and then on a copy with the fault, so that a
// finding can be put down to the fault and not to something the document had before.
TEST_F(RuleTest, EveryRuleIsQuietOnTheCleanDocumentAndFiresOnItsFault) {
  const doc::Document clean = CleanDocument();
  for (const FireCase& c : FireCases()) {
    SCOPED_TRACE(c.fRule);
    EXPECT_TRUE(RunRule(c.fRule, clean).empty()) << "fires on the clean document";
    // A fresh copy for each case keeps one rule's fault from showing up in the next rule's run.
    doc::Document faulty = clean;
    c.fFault(faulty);
    const std::vector<RuleFinding> findings = RunRule(c.fRule, faulty);
    // An ASSERT, because findings[0] is read next. It ends the whole test, so the cases after a
    // failing one do not run; the EXPECTs below let the loop go on.
    ASSERT_EQ(findings.size(), 1u);
    const RuleFinding& finding = findings[0];
    EXPECT_EQ(finding.fDescription.GetUTF8String(), c.fDescription);
    // For a rule without criteria both sides are empty strings, so a criteria key that turns up
    // unexpectedly fails too.
    EXPECT_EQ(finding.fCriteriaKey, c.fCriteria);
    EXPECT_EQ(finding.fPlace.pageIndex, c.fPage);
    EXPECT_EQ(finding.fFrameID, c.fFrame) << "the action selects the item at fault";
    EXPECT_FALSE(finding.fItemKey.empty());
    ASSERT_FALSE(finding.fDetails.empty());
    // The remedy must be the last detail of a finding. The translation test below relies on the
    // same place when it takes fDetails.back(), so a rule that adds details has to put them before
    // it.
    EXPECT_EQ(finding.fDetails.back().fLabel.GetUTF8String(), "kPreflightDetailRemedy") << "says how to fix it";
  }
}

// What the engine's translation does for a key, in one locale alone.
bool Translates(const std::string& locale, const ZmString& text) {
  // An empty text, or one marked as not translatable, needs no table entry and passes. Anything
  // else must be found in the table of |locale| itself, so a text that exists only in English
  // fails for he_IL.
  return !text.IsTranslatable() || text.empty() ||
         layoria::StringTables::Instance().Lookup(locale, text).has_value();
}

// Takes the texts from real findings as well as from the rule's definition, since descriptions,
// criteria names and remedies are chosen while a rule runs. Only the first finding of each fault
// is looked at, so a text the rule uses for another kind of problem is not covered here.
TEST_F(RuleTest, RuleTextsAreTranslatedInEnglishAndHebrew) {
  const doc::Document clean = CleanDocument();
  for (const FireCase& c : FireCases()) {
    SCOPED_TRACE(c.fRule);
    const NativeRuleDefinition* rule = NativeRuleCatalog::Find(WideString(c.fRule));
    ASSERT_TRUE(rule);
    doc::Document faulty = clean;
    c.fFault(faulty);
    const std::vector<RuleFinding> findings = RunRule(c.fRule, faulty);
    // Guards findings[0] and its details below. How many findings there are is left to the firing
    // test.
    ASSERT_FALSE(findings.empty());
    // The texts that must exist in both languages: the rule's name and description, the finding's
    // description and criteria name, and the label and value of its remedy.
    std::vector<ZmString> mine{ZmString(rule->fDisplayName), ZmString(rule->fDescription), findings[0].fDescription,
                               findings[0].fCriteriaName, findings[0].fDetails.back().fLabel,
                               findings[0].fDetails.back().fValue};
    for (const char* locale : {"en_US", "he_IL"})
      for (const ZmString& text : mine) EXPECT_TRUE(Translates(locale, text)) << text.GetUTF8String() << " in " << locale;
    // Every label and translatable value at least in English.
    for (const PreflightDetail& detail : findings[0].fDetails) {
      EXPECT_TRUE(Translates("en_US", detail.fLabel)) << detail.fLabel.GetUTF8String();
      EXPECT_TRUE(Translates("en_US", detail.fValue)) << detail.fValue.GetUTF8String();
    }
  }
}

// The keys and value types of each rule's data, in the order the rule
// dialog lists them when there is no parameter table.
TEST_F(RuleTest, RuleDataHasTheKeysAndTypesTheRulesDialogEdits) {
  using T = ScriptData::ScriptDataType;
  // Short names to keep the table below readable: b for a boolean, r for a real, i for a 32-bit
  // integer.
  const T b = ScriptData::s_boolean, r = ScriptData::s_real, i = ScriptData::s_int32;
  // Vectors of pairs and not maps, because the order of the keys is part of what is checked. An
  // empty list says that the rule must have no data at all.
  const std::vector<std::pair<const char*, std::vector<std::pair<const char*, T>>>> expected{
      {"LYPF_SmallText", {{"minSize", r}, {"minSize_trap_safe_only", b}}},
      {"LYPF_PageSizeOrientation", {{"width", r}, {"height", r}, {"ignore_orientation", b}}},
      {"LYPF_FontUsage",
       {{"no_protected", b}, {"no_TrueType", b}, {"no_Bitmap", b}, {"no_OpenTypeCFF", b}, {"no_OpenTypeCID", b},
        {"no_OpenTypeTT", b}, {"no_ZTC", b}}},
      {"LYPF_ScaledType", {}},
      {"LYPF_BlankPages", {{"ignore_master", b}, {"ignore_nonprinting", b}}},
      {"LYPF_ConditionIndicators", {}},
      {"LYPF_TextOverrides",
       {{"ignore_font_overrides", b}, {"ignore_kerning_tracking_overrides", b}, {"ignore_language_overrides", b},
        {"ignore_color_overrides", b}}},
      {"LYPF_CrossReferences", {{"xrefs_out_of_date", b}, {"xrefs_unresolved", b}}},
      {"LYPF_MissingGlyph", {}},
      {"LYPF_SpellCheck", {{"ignore_all_caps", b}, {"ignore_with_digits", b}}},
      {"LYPF_TrackedChange", {}},
      {"LYPF_UnresolvedCaptionVariable", {}},
      {"LYPF_MultiPageSizes", {{"ignore_orientation", b}}},
      {"LYPF_SpanColumns", {}},
      {"LYPF_InaccessibleUrlLink", {}},
      {"LYPF_MathExprPlaceHolder", {}},
      {"LYPF_OversetText", {}},
      {"LYPF_MissingFonts", {}},
      {"LYPF_PageCount", {{"comparison_type", i}, {"comparison_value", i}}},
  };
  for (const auto& [id, keys] : expected) {
    SCOPED_TRACE(id);
    const NativeRuleDefinition* rule = NativeRuleCatalog::Find(WideString(id));
    ASSERT_TRUE(rule);
    // Equal sizes make the indexing below valid for both lists, and also catch a key that was
    // added to a rule but not to this table.
    ASSERT_EQ(rule->fDefaultData.size(), keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
      // Compared place by place: a rule that listed height before width would fail here even
      // though both keys exist.
      EXPECT_EQ(rule->fDefaultData[k].first, WideString(keys[k].first));
      EXPECT_EQ(rule->fDefaultData[k].second.GetType(), keys[k].second) << keys[k].first;
    }
  }
  // Choices hold values of their list: page count's comparison is 1 to 4.
  int32 comparison = 0;
  // The first entry is comparison_type, as the loop above has checked. |comparison| starts at 0,
  // outside the range of 1 to 4, so a read that leaves it untouched fails the test.
  NativeRuleCatalog::Find(WideString("LYPF_PageCount"))->fDefaultData[0].second.GetInt32(&comparison);
  EXPECT_GE(comparison, 1);
  EXPECT_LE(comparison, 4);
}

// The rules whose problems spoil output are on in the built-in profile; the
// ones that are a matter of house style are not.
TEST_F(RuleTest, TheBuiltInProfileTurnsOnTheRulesThatSpoilOutput) {
  // Only the rules listed are checked; LYPF_FontUsage, for one, is not among them. The built-in
  // profile test in EngineRunTest.cpp expects findings from the condition, cross reference and
  // caption rules, so it depends on those three being on. Each ID must exist in the catalog,
  // because the result of Find is used directly.
  const std::vector<std::pair<const char*, bool>> expected{
      {"LYPF_MissingFonts", true},          {"LYPF_MissingModifiedGraphics", true},
      {"LYPF_OversetText", true},           {"LYPF_UnresolvedCaptionVariable", true},
      {"LYPF_MissingGlyph", true},          {"LYPF_CrossReferences", true},
      {"LYPF_ConditionIndicators", true},   {"LYPF_MathExprPlaceHolder", true},
      {"LYPF_SmallText", false},            {"LYPF_SpellCheck", false},
      {"LYPF_TextOverrides", false},        {"LYPF_PageSizeOrientation", false},
      {"LYPF_BlankPages", false},           {"LYPF_MultiPageSizes", false},
  };
  for (const auto& [id, on] : expected)
    EXPECT_EQ(NativeRuleCatalog::Find(WideString(id))->fOnInDefaultProfile, on) << id;
}

}  // namespace
}  // namespace preflight_rules_text_test
