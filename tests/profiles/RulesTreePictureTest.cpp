// Pictures of the rules tree with every rule's parameters open, in both
// directions, for people to look at (build/test-output/profiles): the rows
// must be there, inside the tree and mirrored right to left.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/core/LocaleSetting.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/TreeIDs.h"
#include "preflightui/source/profiles/RulesTreeIDs.h"
#include "tests/profiles/RulesTreeFixture.h"
#include "tests/support/TestViews.h"

namespace rulestreetest {
namespace {

class RulesTreePictureTest : public RulesTreeTest, public ::testing::WithParamInterface<const char*> {
 protected:
  RulesTreePictureTest() : RulesTreeTest(GetParam()) {}
};

TEST_P(RulesTreePictureTest, EveryRuleOpenInTheTreesDirection) {
  UseWorkingProfile("Print");
  OpenTree();
  InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
  for (const char* category : {"kObjectsRuleCategory", "kDocumentRuleCategory", "kColorRuleCategory"})
    mgr->ExpandNode(CategoryNode(category), true);
  const std::string folder = testsupport::OutputFolder("profiles");
  const bool rtl = LocaleSetting::IsRightToLeft();
  // The mirrored dialog leaves the tree's own layout alone: its scroll bar
  // stays at the far side, and names read from the reading side.
  const IControlView* bar = Find(Tree(), kTreeScrollBarWidgetID);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->GetBBox().Left() < Tree()->GetBBox().CenterX(), rtl);
  for (const NodeID& node : {CategoryNode("kObjectsRuleCategory"), RuleNode("LYPF_ImageResolution")}) {
    const IControlView* row = ShowRow(node);
    ASSERT_TRUE(row);
    const IControlView* name = Find(row, kProfileDlgRuleNameWID) ? Find(row, kProfileDlgRuleNameWID)
                                                                 : Find(row, kProfileDlgCategoryNameWID);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetJustification(), rtl ? kJustifyRight : kJustifyLeft);
  }
  const struct {
    const char* fRule;
    const char* fName;
  } shots[] = {{"LYPF_ImageResolution", "objects"}, {"LYPF_BleedSlug", "document"}, {"LYPF_SpotColorSetup", "color"}};
  for (const auto& shot : shots) {
    const NodeID node = RuleNode(shot.fRule);
    mgr->ScrollToNode(node, ITreeViewMgr::kScrollToTop);
    IControlView* row = mgr->GetNodeWidget(RuleDataNode(shot.fRule));
    ASSERT_TRUE(row) << shot.fRule;
    // The parameter row lies inside the tree, its content at the reading
    // side: its first line's check box or label starts at the row's start.
    const ZmRect tree = Tree()->GetBBox();
    const ZmRect box = row->GetBBox();
    EXPECT_GE(box.Left(), tree.Left()) << shot.fRule;
    EXPECT_LE(box.Right(), tree.Right()) << shot.fRule;
    const std::string png = folder + "/rules-tree-" + shot.fName + (rtl ? "-he" : "") + ".png";
    EXPECT_TRUE(Driver()->TakePicture(png)) << png;
    EXPECT_TRUE(std::filesystem::exists(png)) << png;
  }
}

INSTANTIATE_TEST_SUITE_P(BothDirections, RulesTreePictureTest, ::testing::Values("en_US", "he_IL"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
}  // namespace rulestreetest
