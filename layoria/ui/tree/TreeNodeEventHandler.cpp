/*
 * Turns mouse clicks on a tree row into changes of the tree: a press selects the row's node
 * through TreeSelection and then gives the tree the keyboard focus, while a double click opens or
 * closes the node. The tree's manager, controller and adapter are looked up through
 * TreeParts::Find on each use, so the handler holds no pointer to them. The node too is read
 * afresh each time, because a row can be given another one.
 */
#include "host/ui/tree/TreeNodeEventHandler.h"

#include "host/ui/tree/IListBoxController.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/tree/TreeParts.h"
#include "layoria/ui/tree/TreeSelection.h"

using namespace layoria;

LAYORIA_REGISTER_IMPL(TreeNodeEventHandler, kTreeNodeEventHandlerImpl);

TreeNodeEventHandler::TreeNodeEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}
TreeNodeEventHandler::~TreeNodeEventHandler() = default;

NodeID_rv TreeNodeEventHandler::GetNodeID() const {
  InterfacePtr<ITreeNodeIDData> data = TreeParts::Find<ITreeNodeIDData>(this);
  return data ? data->Get() : NodeID();
}

// forget() hands the reference over to the caller, which must release it; ToggleExpansion does so
// by wrapping the result in an InterfacePtr.
ITreeViewMgr* TreeNodeEventHandler::QueryTreeViewMgr() const { return TreeParts::Find<ITreeViewMgr>(this).forget(); }

ITreeViewController* TreeNodeEventHandler::QueryTreeViewController() const {
  return TreeParts::Find<ITreeViewController>(this).forget();
}

bool TreeNodeEventHandler::LButtonDn(IEvent* e) {
  if (!IsViewActive()) return false;
  InterfacePtr<IListBoxController> list = TreeParts::Find<IListBoxController>(this);
  if (list) list->Refresh(false);  // the strings may have changed under the row
  // Read after the refresh, so that the node selected is the one the row stands for by then.
  const NodeID node = GetNodeID();
  if (!node) return false;
  TreeSelection::SelectByUser(this, node, e->GetModifiers());
  TreeSelection::FocusTree(this);
  return true;
}

bool TreeNodeEventHandler::LButtonDblClk(IEvent* e) {
  if (!IsViewActive()) return false;
  // A node without children has nothing to toggle, so its double click goes on to the base class.
  if (ToggleExpansion()) return true;
  return LMControlEventHandler::LButtonDblClk(e);
}

bool TreeNodeEventHandler::ToggleExpansion() {
  InterfacePtr<ITreeViewMgr> mgr(QueryTreeViewMgr());
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = TreeParts::Find<ITreeViewHierarchyAdapter>(this);
  const NodeID node = GetNodeID();
  if (!mgr || !adapter || !node || adapter->GetNumChildren(node) <= 0) return false;
  if (mgr->IsNodeExpanded(node)) mgr->CollapseNode(node, false);
  else mgr->ExpandNode(node, false);
  return true;
}
