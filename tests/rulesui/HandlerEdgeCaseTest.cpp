// The handler base and the handlers with answers of their own, at the edges:
// unknown keys, the bleed and slug tree, parents asked first, handlers
// without a table, ranges in each stored type, and the special labels.
#include <cmath>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/preflight/PreflightIDs.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "plugin/PrelumenImplIDs.h"
#include "tests/rulesui/RuleUIFixture.h"

namespace rulesui_test {
namespace {

// Asks rule UI objects about keys, classes and stored types at the edges of what their handlers
// know, and compares the answers, the out parameters and the raised assertions. Most tests work on
// a RuleObject, where fUI gives the answers and fData is the rule data behind it; some change
// fData first, because ranges, choices and the presence of parameters can depend on it. Recorded
// assertions pile up, so a test that expects the same text twice clears them in between. Out
// parameters start from a recognizable value such as this one, which tells a call that wrote
// nothing from one that did.
const ScriptData kUntouched("untouched");

// Drops the return value, so a refused call and an empty list look the same here. Tests that care
// about the difference call GetDataParamDirectChildren themselves.
std::vector<std::string> ChildrenOf(const RuleObject& rule, const char* key) {
  std::vector<ZmString> children;
  rule.fUI->GetDataParamDirectChildren(ZmString(key), children);
  std::vector<std::string> texts;
  for (const ZmString& child : children) texts.push_back(child.GetUTF8String());
  return texts;
}

TEST_F(RuleUITest, KeysOutsideTheTableGetNeutralAnswers) {
  for (ClassID cls : {kBleedSlugRuleBoss, kPageCountRuleBoss, kImageResolutionRuleBoss, kSpotColorSetupRuleBoss}) {
    SCOPED_TRACE(cls);
    const RuleObject rule = CreateObjectOfClass(cls);
    ASSERT_TRUE(rule);
    const ZmString key("no_such_key");
    EXPECT_EQ(rule.fUI->GetDataParemeterDescription(key), key);
    EXPECT_EQ(rule.fUI->GetDataParemeterUnitType(key), kParamUnitNone);
    // The untouched check matters most for the image resolution class: for its own keys it also
    // returns false, yet fills in both bounds. An unknown key must not even do that.
    ScriptData maxData = kUntouched, minData = kUntouched;
    EXPECT_FALSE(rule.fUI->GetDataParemeterRange(key, maxData, minData));
    EXPECT_EQ(maxData, kUntouched);
    EXPECT_EQ(minData, kUntouched);
    std::vector<ScriptData> values, labels;
    EXPECT_FALSE(rule.fUI->GetDataParemeterMapping(key, values, labels));
    // A handler with a table empties the list although it returns false. Handlers without a table
    // leave the list alone, as a later test shows with "kept".
    std::vector<ZmString> children{ZmString("stale")};
    EXPECT_FALSE(rule.fUI->GetDataParamDirectChildren(key, children));
    EXPECT_TRUE(children.empty());
    ZmString parent("stale");
    EXPECT_FALSE(rule.fUI->GetDataParamParent(key, parent));
  }
  // Unknown keys are answered quietly by these classes, unlike the blank pages and transparency
  // handlers, which raise "Unrecognized key".
  EXPECT_EQ(DebugAssertions::Count(), 0u);
}

TEST_F(RuleUITest, BleedAndSlugTreeAndComparisonOrder) {
  const RuleObject rule = CreateObjectOfClass(kBleedSlugRuleBoss);
  ASSERT_TRUE(rule);
  // The empty key is the root of the tree. The comparisons are ordered, so a change in the order
  // of the children fails too.
  EXPECT_EQ(ChildrenOf(rule, ""), (std::vector<std::string>{"bleed_enabled", "slug_enabled"}));
  EXPECT_EQ(ChildrenOf(rule, "bleed_enabled"), (std::vector<std::string>{"bleed_comparison_type", "kParamBleedGroup"}));
  EXPECT_EQ(ChildrenOf(rule, "kParamBleedGroup"), (std::vector<std::string>{"bleed_t", "bleed_b", "bleed_l", "bleed_r"}));
  EXPECT_EQ(ChildrenOf(rule, "kParamSlugGroup"), (std::vector<std::string>{"slug_t", "slug_b", "slug_l", "slug_r"}));
  EXPECT_EQ(rule.fUI->GetDataParemeterDescription(ZmString("bleed_r")).GetUTF8String(), "kRuleParamBleedRLabel");
  EXPECT_EQ(rule.fUI->GetDataParemeterDescription(ZmString("slug_r")).GetUTF8String(), "kRuleParamSlugRLabel");
  // A group is a key of its own, marked by its unit type; its children are the four edges.
  EXPECT_EQ(rule.fUI->GetDataParemeterUnitType(ZmString("kParamBleedGroup")), kParamUnitEdgeGroup);

  for (const char* key : {"bleed_comparison_type", "slug_comparison_type"}) {
    std::vector<ScriptData> values, labels;
    ASSERT_TRUE(rule.fUI->GetDataParemeterMapping(ZmString(key), values, labels));
    // Values and labels are matched by position, and the order is 1, 3, 2 rather than numeric.
    // Sorting the values alone would pair 2 with the minimum label and 3 with the maximum one.
    EXPECT_EQ(values, (std::vector<ScriptData>{ScriptData(int32{1}), ScriptData(int32{3}), ScriptData(int32{2})}));
    EXPECT_EQ(labels, (std::vector<ScriptData>{ScriptData("kComparison_Equal"), ScriptData("kComparison_Minimum"),
                                                ScriptData("kComparison_Maximum")}));
  }
}

TEST_F(RuleUITest, ParentIsFoundBeforeAnyChildrenAreAsked) {
  const RuleObject rule = CreateObjectOfClass(kBleedSlugRuleBoss);
  ASSERT_TRUE(rule);
  // One key from each level: an edge, a group and a top-level check box. A top-level key has the
  // empty root as its parent and still returns true, so an empty parent is not a failure. Do not
  // call ChildrenOf before this loop, or a handler that builds its tree only when asked for
  // children would pass.
  const std::pair<const char*, const char*> cases[] = {
      {"bleed_t", "kParamBleedGroup"}, {"kParamSlugGroup", "slug_enabled"}, {"bleed_enabled", ""}};
  for (const auto& [key, expected] : cases) {
    ZmString parent("stale");
    EXPECT_TRUE(rule.fUI->GetDataParamParent(ZmString(key), parent)) << key;
    EXPECT_EQ(parent.GetUTF8String(), expected) << key;
  }
}

TEST_F(RuleUITest, WithoutATableTheRuleDataKeysAreTheParameters) {
  const RuleObject links = CreateRule("LYPF_MissingModifiedGraphics");
  ASSERT_TRUE(links);
  EXPECT_TRUE(links.fUI->HasDataParameters());
  EXPECT_EQ(ChildrenOf(links, ""), (std::vector<std::string>{"missing", "modified"}));
  // Without a table the handler does not check the key: "anything" is no key of this rule, yet it
  // gets the root as its parent, where a handler with a table would return false.
  for (const char* key : {"missing", "anything"}) {
    ZmString parent("stale");
    EXPECT_TRUE(links.fUI->GetDataParamParent(ZmString(key), parent)) << key;
    EXPECT_TRUE(parent.empty()) << key;
  }
  std::vector<ZmString> children{ZmString("kept")};
  EXPECT_FALSE(links.fUI->GetDataParamDirectChildren(ZmString("missing"), children));
  ASSERT_EQ(children.size(), 1u);  // left as it was
  EXPECT_EQ(children[0].GetUTF8String(), "kept");

  // A rule without data and without a table has nothing to show, until it has data.
  const RuleObject fonts = CreateRule("LYPF_MissingFonts");
  ASSERT_TRUE(fonts);
  EXPECT_FALSE(fonts.fUI->HasDataParameters());
  EXPECT_TRUE(ChildrenOf(fonts, "").empty());
  // The same UI object has just answered that there is nothing to show, so the changed answer
  // below proves that the rule data is read again on each call and not remembered.
  fonts.fData->SetData(WideString("include_pasteboard"), ScriptData(true));
  EXPECT_TRUE(fonts.fUI->HasDataParameters());
  EXPECT_EQ(ChildrenOf(fonts, ""), (std::vector<std::string>{"include_pasteboard"}));
  EXPECT_EQ(fonts.fUI->GetDataParemeterDescription(ZmString("include_pasteboard")).GetUTF8String(),
            "include_pasteboard");
}

// The range comes in the type the rule data holds the value in.
TEST_F(RuleUITest, RangeFollowsTheStoredType) {
  const RuleObject rule = CreateRule("LYPF_PageCount");
  ASSERT_TRUE(rule);
  const WideString key("comparison_value");
  // One value to store under "comparison_value" and the bounds expected back. The table's 1 and
  // 9999 come as int16, int32 or real, whichever is stored; a boolean or a string gets no range,
  // even if the string reads "4".
  struct Case {
    ScriptData fStored;
    ScriptData fMaximum, fMinimum;  // empty: no range, with the assertion
  };
  const Case cases[] = {
      {ScriptData(int32{4}), ScriptData(int32{9999}), ScriptData(int32{1})},
      {ScriptData(int16{4}), ScriptData(int16{9999}), ScriptData(int16{1})},
      {ScriptData(ZmReal{4}), ScriptData(ZmReal{9999}), ScriptData(ZmReal{1})},
      {ScriptData(true), ScriptData(), ScriptData()},
      {ScriptData("4"), ScriptData(), ScriptData()},
      {ScriptData(), ScriptData(), ScriptData()},  // the key removed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fStored.Describe());
    rule.fData->SetData(key, c.fStored);
    // Without this the string case would pass on the assertion that the boolean case before it had
    // raised.
    DebugAssertions::Clear();
    ScriptData maxData = kUntouched, minData = kUntouched;
    const bool hasRange = rule.fUI->GetDataParemeterRange(ZmString(key), maxData, minData);
    EXPECT_EQ(hasRange, !c.fMaximum.IsEmpty());
    EXPECT_EQ(maxData, hasRange ? c.fMaximum : kUntouched) << maxData.Describe();
    EXPECT_EQ(minData, hasRange ? c.fMinimum : kUntouched) << minData.Describe();
    // The assertion and the range exclude each other: exactly one of them is expected for each
    // stored value.
    EXPECT_EQ(DebugAssertions::WasRaised("GetDataParemeterRange, data type not supported."), !hasRange);
  }
}

TEST_F(RuleUITest, RuleObjectWithoutRuleDataRaisesIRuleData) {
  // Binds the forwarder and a real handler but no rule data, so the handler's request for the data
  // comes back empty.
  const ClassID cls = DefineTestClass("kRuleUIWithoutDataBoss", {{IID_IPREFLIGHTRULEUI, kPreflightNativeRuleUIImpl},
                                                                 {IID_IPREFLIGHTNATIVERULEUIHANDLER, kPageCountRuleUIImpl}});
  InterfacePtr<IPreflightRuleUI> pageCount(static_cast<IPreflightRuleUI*>(::CreateObject(cls, IID_IPREFLIGHTRULEUI)));
  ASSERT_TRUE(pageCount);
  ScriptData maxData = kUntouched, minData = kUntouched;
  // "comparison_value" is a key that has a range when data is present, so the refusal comes from
  // the absent rule data and not from an unknown key.
  EXPECT_FALSE(pageCount->GetDataParemeterRange(ZmString("comparison_value"), maxData, minData));
  EXPECT_EQ(maxData, kUntouched);
  EXPECT_TRUE(DebugAssertions::WasRaised("iRuleData"));

  // Both halves expect the same text, "iRuleData"; a record left from the first would satisfy the
  // check of the second.
  DebugAssertions::Clear();
  const ClassID tableless = DefineTestClass(
      "kTablelessRuleUIWithoutDataBoss",
      {{IID_IPREFLIGHTRULEUI, kPreflightNativeRuleUIImpl}, {IID_IPREFLIGHTNATIVERULEUIHANDLER, kOPIRuleUIImpl}});
  InterfacePtr<IPreflightRuleUI> opi(static_cast<IPreflightRuleUI*>(::CreateObject(tableless, IID_IPREFLIGHTRULEUI)));
  ASSERT_TRUE(opi);
  // A handler without a table takes its parameters from the rule data, so even this simple
  // question needs the data and raises.
  EXPECT_FALSE(opi->HasDataParameters());
  EXPECT_TRUE(DebugAssertions::WasRaised("iRuleData"));
}

TEST_F(RuleUITest, BlankPagesLabelsItsTwoKeysAndRaisesForOthers) {
  const RuleObject rule = CreateObjectOfClass(kBlankPagesRuleBoss);
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule.fUI->GetDataParemeterDescription(ZmString("ignore_master")).GetUTF8String(), "kParamIgnoreMasterLabel");
  EXPECT_EQ(rule.fUI->GetDataParemeterDescription(ZmString("ignore_nonprinting")).GetUTF8String(),
            "kParamIgnoreNonprintingLabel");
  // This count has to come before the unknown key is asked, since that call raises.
  EXPECT_EQ(DebugAssertions::Count(), 0u);
  // The unknown key is still answered with its own text; the assertion is an addition and does not
  // replace the answer.
  EXPECT_EQ(rule.fUI->GetDataParemeterDescription(ZmString("ignore_guides")).GetUTF8String(), "ignore_guides");
  EXPECT_TRUE(DebugAssertions::WasRaised("Unrecognized key (ignore_guides)"));
  // Everything else is the base's: check boxes of the rule data's own keys.
  EXPECT_EQ(rule.fUI->GetDataParemeterUnitType(ZmString("ignore_master")), kParamUnitNone);
}

TEST_F(RuleUITest, TransparencyBlendingSpaceIsAChoice) {
  const RuleObject rule = CreateObjectOfClass(kTransparencyBlendingRuleBoss);
  ASSERT_TRUE(rule);
  const ZmString space("space");
  // The parameter itself has an empty label; the texts belong to the choices, 2 for RGB and 3 for
  // CMYK.
  EXPECT_TRUE(rule.fUI->GetDataParemeterDescription(space).empty());
  EXPECT_EQ(rule.fUI->GetDataParemeterUnitType(space), kParamUnitChoice);
  std::vector<ScriptData> values, labels;
  ASSERT_TRUE(rule.fUI->GetDataParemeterMapping(space, values, labels));
  EXPECT_EQ(values, (std::vector<ScriptData>{ScriptData(int32{2}), ScriptData(int32{3})}));
  EXPECT_EQ(labels, (std::vector<ScriptData>{ScriptData("kDocumentRGBSpace"), ScriptData("kDocumentCMYKSpace")}));
  EXPECT_EQ(DebugAssertions::Count(), 0u);

  const ZmString other("blend");
  EXPECT_EQ(rule.fUI->GetDataParemeterUnitType(other), kParamUnitNone);
  EXPECT_TRUE(DebugAssertions::WasRaised("Unrecognized key (blend)"));
  // The description call raises the same text as the unit type call above, so each needs a clean
  // record to be checked by itself.
  DebugAssertions::Clear();
  EXPECT_EQ(rule.fUI->GetDataParemeterDescription(other), other);
  EXPECT_TRUE(DebugAssertions::WasRaised("Unrecognized key (blend)"));
  // The lists still hold the two choices from the earlier call. Only the refusal is checked, not
  // what becomes of them.
  EXPECT_FALSE(rule.fUI->GetDataParemeterMapping(other, values, labels));
}

TEST_F(RuleUITest, ScaledRulesShowNoParametersEvenWithData) {
  for (ClassID cls : {kScaledTypeRuleBoss, kScaledGraphicsRuleBoss}) {
    const RuleObject rule = CreateObjectOfClass(cls);
    ASSERT_TRUE(rule);
    // For a handler that takes its keys from the rule data, one stored value is enough to show
    // parameters, as with the missing fonts rule. Here the answer must stay false in spite of it.
    rule.fData->SetData(WideString("max_scale"), ScriptData(ZmReal{100}));
    EXPECT_FALSE(rule.fUI->HasDataParameters()) << cls;
  }
}

// The two states of "lab_spots" come in whatever type the rule holds it in.
TEST_F(RuleUITest, LabSpotsChoicesTakeTheStoredType) {
  const RuleObject rule = CreateObjectOfClass(kSpotColorSetupRuleBoss);
  ASSERT_TRUE(rule);
  const ZmString key("lab_spots");
  // Each pair is a stored value and the two choices expected for it, the "on" state first. An
  // empty value falls back to int16 1 and 0, while a stored int32 1 gives int32 1 and 0 and a
  // boolean gives true and false.
  const std::pair<ScriptData, std::vector<ScriptData>> cases[] = {
      {ScriptData(), {ScriptData(int16{1}), ScriptData(int16{0})}},
      {ScriptData(int16{0}), {ScriptData(int16{1}), ScriptData(int16{0})}},
      {ScriptData(int32{1}), {ScriptData(int32{1}), ScriptData(int32{0})}},
      {ScriptData(false), {ScriptData(true), ScriptData(false)}},
  };
  for (const auto& [stored, expected] : cases) {
    rule.fData->SetData(key, stored);
    std::vector<ScriptData> values, labels;
    ASSERT_TRUE(rule.fUI->GetDataParemeterMapping(key, values, labels));
    EXPECT_EQ(values, expected) << stored.Describe();
    EXPECT_EQ(labels, (std::vector<ScriptData>{ScriptData("kSpotSetupUseLabValues"),
                                                ScriptData("kSpotSetupUseCMYKEquivalents")}));
  }
}

}  // namespace
}  // namespace rulesui_test
