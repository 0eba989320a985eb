// ITreeViewMgr: a tree view's nodes on the screen. It reads the tree's shape
// from the hierarchy adapter, keeps which nodes are expanded, lays the shown
// nodes out one row below the other and keeps row widgets (made and filled
// by the widget manager) for the rows that can be seen. The root itself is
// not shown; its children are the top level and are always shown.
// The observers of a row (its boss's and those of the widgets inside it)
// are attached while the row is in view and detached when it leaves it.
//
// Nodes are compared by value (NodeID), so a node handed out again by the
// adapter after a refresh is the same node.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmRect.h"
#include "host/ui/tree/NodeID.h"
#include "host/ui/tree/TreeIDs.h"

class IControlView;

class ITreeViewMgr : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITREEVIEWMGR };

  // Where ScrollToNode puts the node.
  enum ScrollToPosition : int32 {
    kScrollToTop = 0,      // the node becomes the first row in view
    kScrollToBottom = 1,   // the last row in view
    kScrollIntoView = 2,   // scrolled as little as needed to show it whole
    kScrollToCenter = 3,
  };

  // Takes the root from the adapter again and rebuilds the rows. When the
  // root is the node shown before and |force| is false, expanded nodes,
  // the scroll position and the selected nodes that still exist are kept,
  // and every row is filled again. Otherwise (another root, or |force|)
  // the tree starts over: nothing expanded, nothing selected, scrolled to
  // the top, and every row widget made anew. Selection changes made here
  // are not announced.
  virtual void ChangeRoot(bool force = false) = 0;
  virtual NodeID_rv GetRootNode() const = 0;

  virtual void ExpandNode(const NodeID& node, bool recursive = false) = 0;
  virtual void CollapseNode(const NodeID& node, bool recursive = false) = 0;
  virtual bool IsNodeExpanded(const NodeID& node) const = 0;
  // Empties the view until the next ChangeRoot.
  virtual void ClearTree() = 0;
  // Expands the node's ancestors and scrolls so that its row is in view.
  virtual void ScrollToNode(const NodeID& node, ScrollToPosition where) = 0;

  // The data behind |node| (and, when |recursive|, below it) changed: the
  // shape is read again and the rows that show them are filled again.
  virtual void NodeChanged(const NodeID& node, bool recursive = false) = 0;
  // |node| was added to or removed from the data.
  virtual void NodeAdded(const NodeID& node) = 0;
  virtual void NodeDeleted(const NodeID& node) = 0;

  // Places the rows for the current scroll position: rows that left the
  // view are recycled, rows that came into it are made or reused and
  // filled.
  virtual void ArrangeWidgets() = 0;

  // The shown nodes, top to bottom (expanded nodes' children included).
  virtual int32 GetNumDisplayedNodes() const = 0;
  virtual NodeID_rv GetNthDisplayedNode(int32 index) const = 0;
  // -1 when |node| is not shown (collapsed away or unknown).
  virtual int32 GetDisplayedIndex(const NodeID& node) const = 0;
  // The row's place in the tree's content (0 at the first row's top).
  virtual ZmRect GetNodeRect(const NodeID& node) const = 0;
  // The row widget showing |node| (not counted), null when it is not in
  // view.
  virtual IControlView* GetNodeWidget(const NodeID& node) const = 0;
  // How many whole rows fit the view.
  virtual int32 GetNumRowsInView() const = 0;
  // The row widgets that exist: those in view and those kept for reuse.
  virtual int32 GetNodeWidgetCount() const = 0;

protected:
  ~ITreeViewMgr() override = default;
};
