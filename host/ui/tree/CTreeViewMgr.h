// CTreeViewMgr: the host's tree view manager (the ITreeViewMgr of
// kTreeViewWidgetBoss) and the base of plug-in ones. It gives each row in
// view its frame, the scroller's row width less kIndentPerLevel for each
// level below the root's children (its left edge moves right; in a
// right-to-left interface its right edge moves left), and then has the
// widget manager fill it. Plug-in managers override an operation and call
// the base's:
//
//   void MyTVMgr::ChangeRoot(bool force) {
//     RebuildMyKeys();
//     CTreeViewMgr::ChangeRoot(force);
//   }
//   void MyTVMgr::ArrangeWidgets() {
//     if (TreeIsEnabled()) CTreeViewMgr::ArrangeWidgets();
//   }
#pragma once

#include <memory>

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/tree/ITreeViewMgr.h"

class HOST_API CTreeViewMgr : public CZmUnknown<ITreeViewMgr> {
public:
  explicit CTreeViewMgr(IZmUnknown* boss);
  ~CTreeViewMgr() override;

  // How far each level of rows is indented from the one above: the root's
  // children are not, their children by this much, and so on.
  static constexpr ZmReal kIndentPerLevel = 16.0;

  void ChangeRoot(bool force = false) override;
  NodeID_rv GetRootNode() const override;
  void ExpandNode(const NodeID& node, bool recursive = false) override;
  void CollapseNode(const NodeID& node, bool recursive = false) override;
  bool IsNodeExpanded(const NodeID& node) const override;
  void ClearTree() override;
  void ScrollToNode(const NodeID& node, ScrollToPosition where) override;
  void NodeChanged(const NodeID& node, bool recursive = false) override;
  void NodeAdded(const NodeID& node) override;
  void NodeDeleted(const NodeID& node) override;
  void ArrangeWidgets() override;
  int32 GetNumDisplayedNodes() const override;
  NodeID_rv GetNthDisplayedNode(int32 index) const override;
  int32 GetDisplayedIndex(const NodeID& node) const override;
  ZmRect GetNodeRect(const NodeID& node) const override;
  IControlView* GetNodeWidget(const NodeID& node) const override;
  int32 GetNumRowsInView() const override;
  int32 GetNodeWidgetCount() const override;

private:
  class Layout;
  std::unique_ptr<Layout> fLayout;
};
