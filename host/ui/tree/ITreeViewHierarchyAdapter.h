// ITreeViewHierarchyAdapter: the shape of a tree. The tree view asks it for
// the root, for each expanded node's children (GetNumChildren, then
// GetNthChild for 0 to count - 1) and for a node's parent. The adapter owns
// no widgets and keeps no state the tree relies on: every answer is taken
// from the data behind the tree at the moment it is asked.
//
// A plug-in implements it on its tree view's class (usually by deriving
// from CTreeViewHierarchyAdapter).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/tree/NodeID.h"
#include "host/ui/tree/TreeIDs.h"

class ITreeViewHierarchyAdapter : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITREEVIEWHIERARCHYADAPTER };

  virtual NodeID_rv GetRootNode() const = 0;
  // The empty handle for the root (or a node the adapter does not know).
  virtual NodeID_rv GetParentNode(const NodeID& node) const = 0;
  virtual int32 GetNumChildren(const NodeID& node) const = 0;
  // The empty handle when there is no such child.
  virtual NodeID_rv GetNthChild(const NodeID& parent, int32 nth) const = 0;
  // The index of |child| among |parent|'s children; negative when it is not
  // one of them.
  virtual int32 GetChildIndex(const NodeID& parent, const NodeID& child) const = 0;
  // A node that stands for no particular node (a placeholder).
  virtual NodeID_rv GetGenericNodeID() const = 0;
  // Whether the tree shows the |nth| child of |parent|; a child the adapter
  // answers false for is left out of the tree (it keeps its index).
  virtual bool ShouldAddNthChild(const NodeID& parent, int32 nth) const = 0;

protected:
  ~ITreeViewHierarchyAdapter() override = default;
};
