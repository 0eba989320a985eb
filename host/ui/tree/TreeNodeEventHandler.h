// TreeNodeEventHandler: the event handler of tree rows. A click selects the
// row's node (control toggles it and shift extends to it in multiple
// selection) and gives the tree the keyboard focus; a double-click expands
// a collapsed node that has children and collapses an expanded one. Events
// on the row's own controls (check boxes, edit fields) are theirs.
//
// A plug-in row handler overrides what it needs and calls the base for the
// default:
//
//   bool MyNodeEH::LButtonDblClk(IEvent* e) {
//     if (RowIsSelected()) { DoMyAction(); return true; }
//     return TreeNodeEventHandler::LButtonDblClk(e);
//   }
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/tree/NodeID.h"

class ITreeViewMgr;
class ITreeViewController;

class HOST_API TreeNodeEventHandler : public LMControlEventHandler {
public:
  explicit TreeNodeEventHandler(IZmUnknown* boss);
  ~TreeNodeEventHandler() override;

  bool LButtonDn(IEvent* e) override;
  bool LButtonDblClk(IEvent* e) override;

protected:
  // The row's node, and the tree's manager and controller (new references;
  // null when the row is not in a tree).
  NodeID_rv GetNodeID() const;
  ITreeViewMgr* QueryTreeViewMgr() const;
  ITreeViewController* QueryTreeViewController() const;
  // Expands the row's node when it is collapsed and collapses it when it is
  // expanded (not recursively); false when it has no children.
  bool ToggleExpansion();
};
