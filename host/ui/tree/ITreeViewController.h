// ITreeViewController: a tree view's selection. Selected nodes are kept by
// value, in the order they were selected; a node stays selected while it
// is collapsed out of sight. Every change made with |notify| is announced
// on the tree's subject as kTreeSelectionChangedMessage (1899) on protocol
// IID_ITREEVIEWCONTROLLER, with the controller as the changed-by data; a
// call that changes nothing announces nothing.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/tree/NodeID.h"
#include "host/ui/tree/TreeIDs.h"

class ITreeViewController : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITREEVIEWCONTROLLER };

  enum SelectionMode : int32 {
    kNoSelection = 0,
    kSingleSelection = 1,    // selecting a node deselects the others
    kMultipleSelection = 2,  // selecting adds to the selection
  };
  virtual SelectionMode GetSelectionMode() const = 0;
  virtual void SetSelectionMode(SelectionMode mode) = 0;

  virtual NodeIDList GetSelectedNodes() const = 0;
  virtual bool IsSelected(const NodeID& node) const = 0;
  // |invalidate| redraws the rows; |notify| announces the change.
  virtual void Select(const NodeID& node, bool notify = true, bool invalidate = true) = 0;
  virtual void Deselect(const NodeID& node, bool notify = true, bool invalidate = true) = 0;
  virtual void DeselectAll(bool notify = true, bool invalidate = true) = 0;
  // Makes |nodes| the selection (|extend|: adds them to it), announced once.
  // In single selection only the last of them is kept.
  virtual void SelectNodes(const NodeIDList& nodes, bool extend, bool notify = true, bool invalidate = true) = 0;

  // The node that keyboard moves and shift-clicks start from: the one last
  // clicked or selected alone.
  virtual NodeID_rv GetAnchorNode() const = 0;
  virtual void SetAnchorNode(const NodeID& node) = 0;

protected:
  ~ITreeViewController() override = default;
};
