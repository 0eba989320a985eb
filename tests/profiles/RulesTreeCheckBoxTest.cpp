// The rules tree's check boxes: a rule's box switches the rule in the
// dialog's edit rule list; a category's box shows whether all, none or some
// of its rules are on and switches them all; nothing of the built-in
// profile can be switched.
#include <gtest/gtest.h>

#include "host/ui/ITriStateControlData.h"
#include "host/ui/WidgetUtils.h"
#include "preflightui/public/RuleUIIDs.h"
#include "preflightui/source/profiles/RulesTreeIDs.h"
#include "tests/profiles/RulesTreeFixture.h"

namespace rulestreetest {
namespace {

constexpr const char* kLinks = "kLinksRuleCategory";
// The order matters: a rule's place here is the place of its digit in strings such as "110", where
// the last digit is LYPF_OPI. Reordering the array changes what the expected strings below mean.
const char* const kLinksRules[] = {"LYPF_InaccessibleUrlLink", "LYPF_MissingModifiedGraphics", "LYPF_OPI"};

class RulesTreeCheckBoxTest : public RulesTreeTest {
 protected:
  // Looks the row up again on each call instead of keeping a pointer, so that a test always works
  // on the widget the tree shows now, scrolled to where it can be clicked.
  IControlView* CategoryBox() { return Find(ShowRow(CategoryNode(kLinks)), kProfileDlgRuleCategoryCheckBoxWID); }
  IControlView* RuleBox(const char* ruleID) { return Find(ShowRow(RuleNode(ruleID)), kProfileDlgRuleCheckBoxWID); }
  // "1" for each Links rule that is on in the edit rule list, "0" otherwise.
  std::string LinksRulesOn() const {
    std::string on;
    for (const char* rule : kLinksRules) on += EditRuleOn(rule) ? '1' : '0';
    return on;
  }
  // The same as the rule boxes show it.
  std::string LinksBoxes() {
    // A box counts as '1' only when it is kSelected; any other state, and the -1 TriState gives
    // for a missing box, reads as '0'.
    std::string shown;
    for (const char* rule : kLinksRules)
      shown += TriState(RuleBox(rule)) == ITriStateControlData::kSelected ? '1' : '0';
    return shown;
  }
};

TEST_F(RulesTreeCheckBoxTest, ACategoryBoxShowsAllNoneOrSomeOfItsRulesAndSwitchesThemAll) {
  UseWorkingProfile("Print");
  OpenTree();
  for (const char* rule : kLinksRules) SetEditRuleOn(rule, false);
  // SetEditRuleOn writes to the rule list without going through a box, so the tree has to be told
  // before its boxes are read.
  TreeMgr()->NodeChanged(TreeMgr()->GetRootNode(), true);
  TreeMgr()->ExpandNode(CategoryNode(kLinks));
  EXPECT_EQ(TriState(CategoryBox()), ITriStateControlData::kUnselected);

  // The steps build on each other, from 000: the category's box gives 111, OPI's own box 110, the
  // mixed category 111 again, the full category 000, and the first rule's box 100.
  const struct {
    const char* fClick;  // a rule's box, or the category's (null)
    const char* fRulesOn;
    int32 fCategoryState;
  } steps[] = {
      {nullptr, "111", ITriStateControlData::kSelected},
      {"LYPF_OPI", "110", ITriStateControlData::kUnknown},
      {nullptr, "111", ITriStateControlData::kSelected},  // a mixed box switches them all on
      {nullptr, "000", ITriStateControlData::kUnselected},
      {"LYPF_InaccessibleUrlLink", "100", ITriStateControlData::kUnknown},
  };
  for (const auto& step : steps) {
    // Fatal, because every later step expects the state this click leaves.
    ASSERT_TRUE(Click(step.fClick ? RuleBox(step.fClick) : CategoryBox())) << Driver()->GetLastFailure();
    EXPECT_EQ(LinksRulesOn(), step.fRulesOn) << (step.fClick ? step.fClick : "category");
    EXPECT_EQ(LinksBoxes(), step.fRulesOn);
    EXPECT_EQ(TriState(CategoryBox()), step.fCategoryState);
  }
  // Of the three clicks on the category, those from 000 and from 110 switch on and the one from
  // 111 switches off; the two clicks on single rules add nothing to either count.
  EXPECT_EQ(Broadcasts(kProfileDlgCategoryRulesOnMsg), 2);
  EXPECT_EQ(Broadcasts(kProfileDlgCategoryRulesOffMsg), 1);
  EXPECT_TRUE(DlgUtils()->IsDirty());
  EXPECT_EQ(Broadcasts(kProfileDlgEditBasicProfileMsg), 0);
}

TEST_F(RulesTreeCheckBoxTest, ARulesParametersFollowItsCategorysBox) {
  UseWorkingProfile("Print");
  OpenTree();
  // One rule on is meant to leave the category mixed, which the check on its box below confirms.
  SetEditRuleOn("LYPF_SmallText", true);
  TreeMgr()->NodeChanged(TreeMgr()->GetRootNode(), true);
  IControlView* value = ParamRow("LYPF_SmallText", "minSize");
  ASSERT_TRUE(value);
  EXPECT_TRUE(WidgetUtils::IsEnabledInHierarchy(value));
  IControlView* text = Find(ShowRow(CategoryNode("kTextRuleCategory")), kProfileDlgRuleCategoryCheckBoxWID);
  // The two clicks depend on this: from a mixed box they mean on, then off. From a selected one
  // they would mean off, then on.
  ASSERT_EQ(TriState(text), ITriStateControlData::kUnknown);
  ASSERT_TRUE(Click(text));  // all on
  ASSERT_TRUE(Click(text));  // all off
  EXPECT_FALSE(EditRuleOn("LYPF_SmallText"));
  // The row is looked up afresh, as the pointer taken before the clicks may no longer be the row
  // shown.
  EXPECT_FALSE(WidgetUtils::IsEnabledInHierarchy(ParamRow("LYPF_SmallText", "minSize")));
  ASSERT_TRUE(Click(Find(ShowRow(CategoryNode("kTextRuleCategory")), kProfileDlgRuleCategoryCheckBoxWID)));
  EXPECT_TRUE(WidgetUtils::IsEnabledInHierarchy(ParamRow("LYPF_SmallText", "minSize")));
}

TEST_F(RulesTreeCheckBoxTest, NothingOfTheBuiltInProfileCanBeSwitched) {
  // UseWorkingProfile is left out on purpose, since it would make a profile that can be edited.
  OpenTree();  // the working profile is the built-in one, in which these rules are on
  ASSERT_TRUE(DlgUtils()->SelectedIsDefaultProfile());
  TreeMgr()->ExpandNode(CategoryNode(kLinks));
  TreeMgr()->ExpandNode(RuleNode("LYPF_MissingModifiedGraphics"));
  TreeMgr()->ExpandNode(RuleNode("LYPF_CrossReferences"));
  TreeMgr()->ExpandNode(RuleNode("LYPF_PageCount"));
  // Taken before the first click, to show at the end that the refused clicks left the values
  // behind the boxes alone.
  const std::string before = LinksRulesOn();
  const ScriptData missing = EditValue("LYPF_MissingModifiedGraphics", "missing");
  const ScriptData outOfDate = EditValue("LYPF_CrossReferences", "xrefs_out_of_date");
  const ScriptData comparison = EditValue("LYPF_PageCount", "comparison_type");

  const struct {
    const char* fWhat;
    // A function rather than a pointer, because the widget is looked up once for the click and
    // again afterwards, when its row may have been rebuilt.
    std::function<IControlView*()> fBox;
  } clicks[] = {
      {"category", [&] { return CategoryBox(); }},
      {"rule", [&] { return RuleBox("LYPF_OPI"); }},
      {"links panel",
       [&] {
         return Find(ShowRow(RuleDataNode("LYPF_MissingModifiedGraphics")), kProfileDlgRuleMissingLinkCheckBoxWID);
       }},
      {"parameter",
       [&] { return Find(ParamRow("LYPF_CrossReferences", "xrefs_out_of_date"), kProfileDlgRuleDataCheckBoxWID); }},
      {"choice",  // its text: no drop-down comes in its place
       [&] { return Find(ParamRow("LYPF_PageCount", "comparison_type"), kInLineEditStaticTextWidgetID); }},
  };
  int32 refused = 0;
  for (const auto& click : clicks) {
    IControlView* box = click.fBox();
    ASSERT_TRUE(box) << click.fWhat;
    const int32 state = TriState(box);
    // The click itself must succeed: the driver delivers it, and it is the dialog that turns the
    // change down.
    ASSERT_TRUE(Click(box)) << click.fWhat << ": " << Driver()->GetLastFailure();
    EXPECT_EQ(TriState(click.fBox()), state) << click.fWhat << " was not set back";
    // Each click must add exactly one refusal, so the count runs from 1 after the category to 5
    // after the choice.
    EXPECT_EQ(Broadcasts(kProfileDlgEditBasicProfileMsg), ++refused) << click.fWhat;
  }
  EXPECT_EQ(LinksRulesOn(), before);
  EXPECT_TRUE(EditValue("LYPF_MissingModifiedGraphics", "missing") == missing);
  EXPECT_TRUE(EditValue("LYPF_CrossReferences", "xrefs_out_of_date") == outOfDate);
  EXPECT_TRUE(EditValue("LYPF_PageCount", "comparison_type") == comparison);
  EXPECT_EQ(Find(ParamRow("LYPF_PageCount", "comparison_type"), kInLineEditEditingWidgetID), nullptr);
  EXPECT_FALSE(DlgUtils()->IsDirty());
}

}  // namespace
}  // namespace rulestreetest
