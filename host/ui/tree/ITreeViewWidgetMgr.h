// ITreeViewWidgetMgr: the rows of a tree view. The tree asks it which row
// widget a node gets, how tall the row is and how much further in than its
// level it goes, and has it fill a row with a node's content whenever the
// row shows another node or the node changed.
//
// Rows are recycled: only the rows that can be seen exist, and a row that
// scrolls out of sight is reused for a node that scrolls in, provided both
// have the same widget type (GetWidgetTypeForNode). ApplyNodeIDToWidget
// must therefore fill a reused row completely.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmReal.h"
#include "host/ui/tree/NodeID.h"
#include "host/ui/tree/TreeIDs.h"

class IControlView;

class ITreeViewWidgetMgr : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITREEVIEWWIDGETMGR };

  // A new row widget for |node| (one reference), or null.
  virtual IControlView* CreateWidgetForNode(const NodeID& node) const = 0;
  // The kind of row |node| needs; rows are reused only within one type.
  virtual WidgetID GetWidgetTypeForNode(const NodeID& node) const = 0;
  // Shows |node| in |widget| (a row this manager made). |message| is 0
  // when the row is given a node and 1 when its node changed. Answers
  // whether the row was filled.
  virtual bool ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) = 0;
  virtual ZmReal GetNodeWidgetHeight(const NodeID& node) const = 0;
  // How much further in than its level |node|'s row is placed (each level
  // is indented by the tree itself).
  virtual ZmReal GetIndentForNode(const NodeID& node) const = 0;
  // Shows the row's expander (kExpanderWidgetID) only when |node| has
  // children.
  virtual void HideExpanderIfNotExpandable(const NodeID& node, IControlView* widget) = 0;
  // Fills the row's own content (texts, boxes) from |node|; answers
  // whether it did.
  virtual bool FillNodeWidget(const NodeID& node, IControlView* widget) = 0;
  // Registers the row styles (widget type and view resource) the manager
  // makes rows from; the tree calls it once, before the first row is made.
  virtual void RegisterStyles() = 0;
  // The width rows are given: the tree's row area without its scroll bar.
  virtual ZmReal GetTreeViewWidth() const = 0;

protected:
  ~ITreeViewWidgetMgr() override = default;
};
