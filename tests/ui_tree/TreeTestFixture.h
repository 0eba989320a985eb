// A running host with the tree tests' views (views/tree.json) and the tests' own implementations: a node class, an adapter over
// a tree of 10,000 nodes that the tests can change, a widget manager that
// lines its rows up with the column header, a list box controller that
// names its items, and an observer that logs the changes it is told of.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/CObserver.h"
#include "host/core/DebugAssert.h"
#include "host/ui/IControlView.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/tree/CTreeViewHierarchyAdapter.h"
#include "host/ui/tree/CTreeViewWidgetMgr.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "host/ui/tree/LMTreeScrollerWidgetView.h"
#include "host/ui/tree/LMTreeWidgetControlView.h"
#include "tests/support/TestViews.h"
#include "tests/support/ViewsTest.h"

namespace ui_tree_test {

constexpr PluginID kTestPluginID = 0x7E40;
constexpr ClassID kTestObserverBoss = 0x7E43;
constexpr NodeType kTestNodeType = 0x7E50;

constexpr RsrcID kTreeView = 200;
constexpr RsrcID kListView = 201;
constexpr RsrcID kTestRowRsrc = 300;
constexpr WidgetID kHeaderWID = 10;
constexpr WidgetID kTreeWID = 11;
constexpr WidgetID kListWID = 20;
constexpr WidgetID kNamedListWID = 21;
constexpr WidgetID kCountTextWID = 30;
constexpr RsrcID kInsetTreeView = 202;
constexpr WidgetID kInsetTreeWID = 40;

// A node of the test tree: its number. The root is 0; top-level node k
// (0 to 99) is k + 1; child j of top-level node k is 1000 * (k + 1) + j.
class TestNodeID final : public NodeIDClass {
public:
  explicit TestNodeID(int32 id) : fID(id) {}
  NodeType GetNodeType() const override { return kTestNodeType; }
  int32 Compare(const NodeIDClass* other) const override;
  std::size_t Hash() const override { return static_cast<std::size_t>(fID); }
  NodeIDClass* Clone() const override { return new TestNodeID(fID); }
  void Read(IZmStream* stream) override;
  void Write(IZmStream* stream) const override;
  WideString GetDescription() const override;
  int32 GetID() const { return fID; }

private:
  int32 fID;
};

NodeID Node(int32 id);
int32 IDOf(const NodeID& node);

// The data behind the test tree: 100 top-level nodes; every tenth (9, 19,
// ... counted from 0) has no children, the others 110 each: 10,000 nodes.
struct TestTreeData {
  int32 fRootID = 0;
  int32 fTopCount = 100;
  int32 fChildCount = 110;
  std::string fLabel = "Node";
  int32 fLeftOut = -1;  // the root's child the adapter asks the tree to leave out
  static TestTreeData& Get();
  bool HasChildren(int32 topIndex) const { return topIndex % 10 != 9; }
};

class TestAdapter final : public CTreeViewHierarchyAdapter {
public:
  explicit TestAdapter(IZmUnknown* boss) : CTreeViewHierarchyAdapter(boss) {}
  NodeID_rv GetRootNode() const override;
  NodeID_rv GetParentNode(const NodeID& node) const override;
  int32 GetNumChildren(const NodeID& node) const override;
  NodeID_rv GetNthChild(const NodeID& parent, int32 nth) const override;
  int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
  bool ShouldAddNthChild(const NodeID& parent, int32 nth) const override;
};

// Rows of resource 300: the name, and the number of children in the
// header's second column.
class TestWidgetMgr final : public CTreeViewWidgetMgr {
public:
  explicit TestWidgetMgr(IZmUnknown* boss) : CTreeViewWidgetMgr(boss) {}
  void RegisterStyles() override;
  bool ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) override;
  bool FillNodeWidget(const NodeID& node, IControlView* widget) override;
  static int32& CreatedRows();
  IControlView* CreateWidgetForNode(const NodeID& node) const override;
};

// A plug-in's tree view and scroller: the tree names its scroller's class,
// and the scroller sets its insets.
class TestTreeView final : public LMTreeWidgetControlView {
public:
  explicit TestTreeView(IZmUnknown* boss) : LMTreeWidgetControlView(boss) {}
  ClassID GetScrollerClass() const override { return 0x7E45; }
};
class TestScrollerView final : public LMTreeScrollerWidgetView {
public:
  explicit TestScrollerView(IZmUnknown* boss) : LMTreeScrollerWidgetView(boss) { SetContentInsets(2, 1); }
};

// Logs "change 1899 on 0x1403 from 11".
class TestObserver final : public CObserver {
public:
  explicit TestObserver(IZmUnknown* boss) : CObserver(boss) {}
  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* changedBy) override;
  void Attach(const IZmUnknown* widget, ProtocolID protocol) { AttachTo(widget, protocol); }
};
std::vector<std::string>& Log();
// The last ScrollBarChangeData an observer saw, as "old->new v|h".
std::string& LastScrollData();

class TreeTest : public testsupport::ViewsTest {
protected:
  TreeTest() : ViewsTest("ui_tree", kTestPluginID) {}
  void SetUp() override;
  void HostStarted() override;
  void HostStopping() override;

  InterfacePtr<IWindow> Open(RsrcID view) { return testsupport::OpenView(kTestPluginID, view, "Tree test"); }
  void Observe(WidgetID id, ProtocolID protocol);
  std::vector<std::string> TakeLog();
  static std::string OutputFolder() { return testsupport::OutputFolder("ui_tree"); }

  // The tree of the front window's view 200 and its parts.
  InterfacePtr<ITreeViewMgr> TreeMgr() const;
  InterfacePtr<ITreeViewController> TreeController() const;
  // The numbers of the selected nodes, in order.
  std::vector<int32> SelectedIDs() const;
  // The text of the row showing node |id| ("" when it has no row).
  std::string RowText(int32 id) const;
  // The centre of node |id|'s row in the window.
  ZmPoint RowPoint(int32 id) const;
  // How many row widgets the tree's scroller holds now.
  int32 RowsInScroller() const;

  std::vector<InterfacePtr<IZmUnknown>> fObservers;
};

}  // namespace ui_tree_test
