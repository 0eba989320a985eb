// The rows of the rules tree: each kind of node gets its row (rule data rows
// a widget type of their own), its indent and its content.
#include <gtest/gtest.h>

#include <set>

#include "host/ui/ITriStateControlData.h"
#include "host/ui/tree/ITreeViewWidgetMgr.h"
#include "preflightui/source/profiles/RulesTreeIDs.h"
#include "tests/profiles/RulesTreeFixture.h"

namespace rulestreetest {
namespace {

// Checks what the tree's widget manager says about a node (widget type, indent, height) against
// the row that is really shown for it. Nodes come from the adapter or the fixture's lookups,
// ShowRow turns them into controls, and the widgets inside are then found by ID. Row content is
// read from the edit profile, so a change there reaches the rows after NodeChanged. SetUp opens
// the tree on "Print" first, as the lookups need it.
class RulesTreeRowsTest : public RulesTreeTest {
 protected:
  void SetUp() override {
    RulesTreeTest::SetUp();
    UseWorkingProfile("Print");
    OpenTree();
  }
  // The manager is an interface of the tree widget itself, so the tree must be open before this is
  // called.
  InterfacePtr<ITreeViewWidgetMgr> Rows() const {
    return InterfacePtr<ITreeViewWidgetMgr>(Tree(), IID_ITREEVIEWWIDGETMGR);
  }
};

TEST_F(RulesTreeRowsTest, EachKindOfNodeHasItsRowAndIndent) {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
  const NodeID general = adapter->GetNthChild(adapter->GetRootNode(), 0);
  // A parameter row's type is the base plus the node's number: node 42 gets base + 42. The node
  // numbers are unique, so the types are too.
  const struct {
    const char* fKind;
    NodeID fNode;
    WidgetID fType;
    ZmReal fIndent;
    WidgetID fContent;  // a widget the row holds
  } cases[] = {
      {"General", general, kProfileDlgGeneralNodeWidgetType, 10, kProfileDlgCategoryNameWID},
      {"category", CategoryNode("kTextRuleCategory"), kProfileDlgCategoryNodeWidgetType, 10,
       kProfileDlgRuleCategoryCheckBoxWID},
      {"description", adapter->GetNthChild(general, 0), kProfileDlgGeneralDataNodeWidgetType, 20,
       kProfileDlgDescriptionWID},
      {"rule", RuleNode("LYPF_SmallText"), kProfileDlgRuleNodeWidgetType, 20, kProfileDlgRuleCheckBoxWID},
      {"parameters", RuleDataNode("LYPF_SmallText"),
       kProfileDlgRuleDataNodeWidgetTypeBase + WidgetID(FieldsOf(RuleDataNode("LYPF_SmallText")).fNumber), 20,
       kProfileDlgRuleParamContainerWID},
  };
  InterfacePtr<ITreeViewWidgetMgr> rows = Rows();
  for (const auto& c : cases) {
    EXPECT_EQ(rows->GetWidgetTypeForNode(c.fNode), c.fType) << c.fKind;
    EXPECT_DOUBLE_EQ(rows->GetIndentForNode(c.fNode), c.fIndent) << c.fKind;
    IControlView* row = ShowRow(c.fNode);
    ASSERT_TRUE(row) << c.fKind;
    EXPECT_TRUE(Find(row, c.fContent)) << c.fKind;
    // The reported height must agree with the frame of the row as built.
    EXPECT_DOUBLE_EQ(rows->GetNodeWidgetHeight(c.fNode), row->GetFrame().Height()) << c.fKind;
  }
  // A parameter row is its widget type: no two rules share one.
  IControlView* data = ShowRow(RuleDataNode("LYPF_SmallText"));
  // The row carries its type as its widget ID, which ties the control to one rule.
  EXPECT_EQ(data->GetWidgetID(), rows->GetWidgetTypeForNode(RuleDataNode("LYPF_SmallText")));
  std::set<WidgetID> types;
  for (const char* rule :
       {"LYPF_SmallText", "LYPF_BleedSlug", "LYPF_ImageResolution", "LYPF_PageCount", "LYPF_Colorspace"})
    EXPECT_TRUE(types.insert(rows->GetWidgetTypeForNode(RuleDataNode(rule))).second) << rule;
}

TEST_F(RulesTreeRowsTest, RowsShowTheEditProfile) {
  IControlView* category = ShowRow(CategoryNode("kTextRuleCategory"));
  // The row shows the translated name, while the node itself holds the key kTextRuleCategory.
  EXPECT_EQ(Text(Find(category, kProfileDlgCategoryNameWID)), "Text");
  IControlView* rule = ShowRow(RuleNode("LYPF_SmallText"));
  EXPECT_EQ(Text(Find(rule, kProfileDlgRuleNameWID)), "Text too small");
  // The rule starts off, so the selected state further down can only come from the edit.
  EXPECT_EQ(TriState(Find(rule, kProfileDlgRuleCheckBoxWID)), ITriStateControlData::kUnselected);

  // Rows are filled again from the edit profile when it changes.
  SetEditRuleOn("LYPF_SmallText", true);
  InterfacePtr<IPreflightProfile> edit(DlgUtils()->QueryEditProfile());
  edit->SetDescription(ZmString("For the printer", ZmString::kNoTranslate));
  // One call at the root covers both changes, the rule's state and the description, though their
  // rows lie in different branches.
  TreeMgr()->NodeChanged(TreeMgr()->GetRootNode(), true);
  // The row is asked for again instead of using the earlier pointer, so the test does not depend
  // on the same widget being kept.
  EXPECT_EQ(TriState(Find(ShowRow(RuleNode("LYPF_SmallText")), kProfileDlgRuleCheckBoxWID)),
            ITriStateControlData::kSelected);
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
  const NodeID general = adapter->GetNthChild(adapter->GetRootNode(), 0);
  EXPECT_EQ(Text(Find(ShowRow(adapter->GetNthChild(general, 0)), kProfileDlgDescriptionWID)), "For the printer");
}

}  // namespace
}  // namespace rulestreetest
