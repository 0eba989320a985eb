// How a tree's parts work together: every level of rows indented by the
// tree before the widget manager lays a row out, in both directions, and a
// tree whose view and rows are plain panels (not the host's tree and row
// views) still placing, sizing, mirroring and scrolling its rows.
#include <gtest/gtest.h>

#include <map>

#include "host/core/LocaleSetting.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/CTreeViewMgr.h"
#include "host/ui/tree/IScrollBarData.h"
#include "layoria/core/ObjectModel.h"
#include "tests/support/Install.h"
#include "tests/ui_tree/TreeTestFixture.h"

namespace ui_tree_test {
namespace {

constexpr ImplementationID kDeepAdapterImpl = 0x7E75;
constexpr ImplementationID kNotingWidgetMgrImpl = 0x7E76;
constexpr ImplementationID kPlainRowWidgetMgrImpl = 0x7E77;
constexpr RsrcID kDeepTreeView = 210;
constexpr RsrcID kPlainTreeView = 211;
constexpr RsrcID kPlainRowRsrc = 310;
constexpr WidgetID kDeepTreeWID = 50;
constexpr WidgetID kPlainTreeWID = 51;

// Node n has children 10n + 1 to 10n + |kChildren| while it is less than
// three levels deep: 1 (level 0), 11 (level 1), 111 (level 2).
constexpr int32 kChildren = 4;
int32 LevelOf(int32 id) { return id < 10 ? 0 : id < 100 ? 1 : 2; }

class DeepAdapter final : public CTreeViewHierarchyAdapter {
public:
  explicit DeepAdapter(IZmUnknown* boss) : CTreeViewHierarchyAdapter(boss) {}
  NodeID_rv GetRootNode() const override { return Node(0); }
  NodeID_rv GetParentNode(const NodeID& node) const override {
    const int32 id = IDOf(node);
    return id > 0 ? Node(id / 10) : NodeID();
  }
  int32 GetNumChildren(const NodeID& node) const override {
    const int32 id = IDOf(node);
    return id == 0 || (id > 0 && LevelOf(id) < 2) ? kChildren : 0;
  }
  NodeID_rv GetNthChild(const NodeID& parent, int32 nth) const override {
    if (nth < 0 || nth >= GetNumChildren(parent)) return NodeID();
    return Node(IDOf(parent) * 10 + nth + 1);
  }
  int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
    const int32 id = IDOf(child);
    return id > 0 && id / 10 == IDOf(parent) ? id % 10 - 1 : -1;
  }
};

// The host's rows; notes the frame each row has when it is applied.
class NotingWidgetMgr final : public CTreeViewWidgetMgr {
public:
  explicit NotingWidgetMgr(IZmUnknown* boss) : CTreeViewWidgetMgr(boss) {}
  bool ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) override {
    FramesSeen()[IDOf(node)] = widget->GetFrame();
    return CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, message);
  }
  static std::map<int32, ZmRect>& FramesSeen() {
    static std::map<int32, ZmRect> frames;
    return frames;
  }
};

// Rows of view 310, whose view is a plain panel.
class PlainRowWidgetMgr final : public CTreeViewWidgetMgr {
public:
  explicit PlainRowWidgetMgr(IZmUnknown* boss) : CTreeViewWidgetMgr(boss) {}
  void RegisterStyles() override { RegisterStyleWidget(0x7E78, kPlainRowRsrc, kTestPluginID); }
};

class TreePartsTest : public TreeTest {
protected:
  void SetUp() override {
    NotingWidgetMgr::FramesSeen().clear();
    TreeTest::SetUp();
  }
  void HostStarted() override {
    TreeTest::HostStarted();
    layoria::ObjectModel& model = App().GetObjectModel();
    testsupport::Install<DeepAdapter>(model, kTestPluginID, kDeepAdapterImpl);
    testsupport::Install<NotingWidgetMgr>(model, kTestPluginID, kNotingWidgetMgrImpl);
    testsupport::Install<PlainRowWidgetMgr>(model, kTestPluginID, kPlainRowWidgetMgrImpl);
  }
  // Opens |view| and shows its tree |tree| wholly expanded.
  InterfacePtr<ITreeViewMgr> OpenExpanded(RsrcID view, WidgetID tree) {
    fWindow = Open(view);
    InterfacePtr<ITreeViewMgr> mgr(Widget(tree), IID_ITREEVIEWMGR);
    if (!mgr) return mgr;
    mgr->ChangeRoot(false);
    mgr->ExpandNode(Node(0), true);
    return mgr;
  }
  static IControlView* ChildOf(IControlView* row, WidgetID id) {
    InterfacePtr<IPanelControlData> children(row, IID_IPANELCONTROLDATA);
    return children ? children->FindWidget(id, 1) : nullptr;
  }
  InterfacePtr<IWindow> fWindow;
};

TEST_F(TreePartsTest, EachLevelIsIndentedBeforeTheRowIsAppliedFromTheLeadingEdge) {
  for (const char* locale : {"en_US", "he_IL"}) {
    SCOPED_TRACE(locale);
    LocaleSetting::ScopedLocale scoped(locale);
    const bool rtl = LocaleSetting::IsRightToLeft();
    InterfacePtr<ITreeViewMgr> mgr = OpenExpanded(kDeepTreeView, kDeepTreeWID);
    ASSERT_TRUE(mgr);
    IControlView* top = mgr->GetNodeWidget(Node(1));
    ASSERT_TRUE(top);
    const ZmReal width = top->GetFrame().Width();
    const ZmReal leading = rtl ? top->GetFrame().Right() : top->GetFrame().Left();
    for (int32 id : {1, 11, 111}) {
      SCOPED_TRACE(id);
      IControlView* row = mgr->GetNodeWidget(Node(id));
      ASSERT_TRUE(row);
      const ZmReal indent = LevelOf(id) * CTreeViewMgr::kIndentPerLevel;
      const ZmRect frame = row->GetFrame();
      EXPECT_DOUBLE_EQ(rtl ? leading - frame.Right() : frame.Left() - leading, indent);
      EXPECT_DOUBLE_EQ(frame.Width(), width - indent) << "the trailing edge stays";
      EXPECT_EQ(NotingWidgetMgr::FramesSeen()[id], frame) << "the widget manager is given the indented row";
      // The expander sits at the leading edge of the indented row.
      IControlView* expander = ChildOf(row, kExpanderWidgetID);
      ASSERT_TRUE(expander);
      const ZmRect box = expander->GetFrame();
      EXPECT_TRUE(box.Left() >= 0.0 && box.Right() <= frame.Width()) << "inside the row";
      if (rtl) {
        EXPECT_GT(box.Left(), frame.Width() - 20.0);
      } else {
        EXPECT_LT(box.Left(), 20.0);
      }
    }
    fWindow->Close();
  }
}

TEST_F(TreePartsTest, RowsInViewAreFilledAgainWhenTheTreeGetsAnotherWidth) {
  InterfacePtr<ITreeViewMgr> mgr = OpenExpanded(kDeepTreeView, kDeepTreeWID);
  ASSERT_TRUE(mgr);
  IControlView* tree = Widget(kDeepTreeWID);
  for (ZmReal width : {200.0, 300.0}) {
    SCOPED_TRACE(width);
    NotingWidgetMgr::FramesSeen().clear();
    tree->SetFrame(ZmRect(0, 0, width, 200), false);
    // The rows' width: the tree's less its border and scroll bar.
    const ZmReal rowWidth = width - 2.0 - ScrollBarUtils::kDefaultScrollBarSize;
    for (int32 id : {1, 11, 111}) {
      IControlView* row = mgr->GetNodeWidget(Node(id));
      ASSERT_TRUE(row);
      EXPECT_DOUBLE_EQ(row->GetFrame().Right(), rowWidth) << id;
      EXPECT_EQ(NotingWidgetMgr::FramesSeen().count(id), 1u) << id << " is filled again";
    }
  }
}

TEST_F(TreePartsTest, ATreeOfPlainPanelsStillPlacesSizesAndScrollsItsRows) {
  InterfacePtr<ITreeViewMgr> mgr = OpenExpanded(kPlainTreeView, kPlainTreeWID);
  ASSERT_TRUE(mgr);
  InterfacePtr<IPanelControlData> tree(Widget(kPlainTreeWID), IID_IPANELCONTROLDATA);
  ASSERT_TRUE(tree);
  IControlView* scroller = tree->FindWidget(kTreeScrollerWidgetID, 1);
  InterfacePtr<IPanelControlData> rows(scroller, IID_IPANELCONTROLDATA);
  ASSERT_TRUE(rows);
  // 98 points of rows, 20 each: five reach into the view.
  EXPECT_EQ(rows->Length(), 5);
  IControlView* row = mgr->GetNodeWidget(Node(111));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetFrame(), ZmRect(2 * CTreeViewMgr::kIndentPerLevel, 40, 282, 60));
  // The bar spans the 84 rows (20 points each) and 98 points of them are seen.
  InterfacePtr<IScrollBarData> bar(tree->FindWidget(kTreeScrollBarWidgetID, 1), IID_ISCROLLBARDATA);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->GetMaximum(), 84 * 20);
  EXPECT_EQ(bar->GetThumbSize(), 98);
  mgr->ScrollToNode(Node(444), ITreeViewMgr::kScrollIntoView);
  EXPECT_EQ(bar->GetValue(), 84 * 20 - 98);
  EXPECT_TRUE(mgr->GetNodeWidget(Node(444)));
}

TEST_F(TreePartsTest, PlainRowsAreMirroredOnceInARightToLeftInterface) {
  LocaleSetting::ScopedLocale hebrew(LocaleSetting::kHebrew);
  InterfacePtr<ITreeViewMgr> mgr = OpenExpanded(kPlainTreeView, kPlainTreeWID);
  ASSERT_TRUE(mgr);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    IControlView* row = mgr->GetNodeWidget(Node(1));
    IControlView* expander = ChildOf(row, kExpanderWidgetID);
    IControlView* name = ChildOf(row, kTreeNodeNameWidgetID);
    ASSERT_TRUE(row && expander && name);
    const ZmReal width = row->GetFrame().Width();
    EXPECT_DOUBLE_EQ(expander->GetFrame().Right(), width - 2.0) << "the expander at the right";
    EXPECT_DOUBLE_EQ(name->GetFrame().Left(), 4.0);
    // The row is filled again; it is not mirrored back.
    mgr->NodeChanged(Node(0), true);
  }
}

}  // namespace
}  // namespace ui_tree_test
