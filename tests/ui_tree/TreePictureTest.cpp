// A picture of a tree under its column header, for a person to look at: it
// is written to test-output/ui_tree/tree.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/ui/tree/IColumnHeader.h"
#include "host/ui/tree/LMTreeWidgetControlView.h"
#include "tests/ui_tree/TreeTestFixture.h"

namespace ui_tree_test {
namespace {

TEST_F(TreeTest, APictureOfATreeWithItsHeader) {
  InterfacePtr<IWindow> window = Open(kTreeView);
  ASSERT_TRUE(window);
  InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
  mgr->ChangeRoot(false);
  mgr->ExpandNode(Node(2));
  ASSERT_TRUE(fDriver->ClickAt(RowPoint(2003)));
  fDriver->PressKey(kVirtualDownArrowKey);
  InterfacePtr<IColumnHeader> header(Widget(kHeaderWID), IID_ICOLUMNHEADER);
  header->SetHilitedColumn(0);
  const std::string png = OutputFolder() + "/tree.png";
  ASSERT_TRUE(fDriver->TakePicture(png)) << fDriver->GetLastFailure();
  EXPECT_GT(std::filesystem::file_size(png), 2000u);
  EXPECT_EQ(SelectedIDs(), std::vector<int32>{2004});
}

}  // namespace
}  // namespace ui_tree_test
