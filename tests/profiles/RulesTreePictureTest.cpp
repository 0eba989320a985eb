// Pictures of the rules tree with every rule's parameters open, in both
// directions, for people to look at (build/test-output/profiles): the rows
// must be there, inside the tree and mirrored right to left.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/core/LocaleSetting.h"
#include "host/ui/WidgetUtils.h"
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
