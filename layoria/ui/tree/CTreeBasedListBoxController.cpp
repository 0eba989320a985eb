/*
 * Answers list box calls through the tree view on the same boss, where item i of the list is child
 * i of the tree's root. The selection and the anchor live in the tree's controller, while this
 * class keeps a copy of the strings last shown. Calls that change or read the selection first run
 * Refresh, which compares that copy with the string list and rebuilds the tree if they differ.
 * BeginUpdate and EndUpdate hold such rebuilds back.
 */
#include "host/ui/tree/CTreeBasedListBoxController.h"

#include <algorithm>

#include "host/core/InterfacePtr.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

LAYORIA_REGISTER_IMPL(CTreeBasedListBoxController, kTreeBasedListBoxControllerImpl);

CTreeBasedListBoxController::CTreeBasedListBoxController(IZmUnknown* boss) : CZmUnknown<IListBoxController>(boss) {}
CTreeBasedListBoxController::~CTreeBasedListBoxController() = default;

std::vector<ZmString> CTreeBasedListBoxController::CurrentStrings() const {
  std::vector<ZmString> strings;
  InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
  if (!list) return strings;
  strings.reserve(static_cast<std::size_t>(list->Length()));
  for (int32 i = 0; i < list->Length(); ++i) strings.push_back(list->GetString(i));
  return strings;
}

bool CTreeBasedListBoxController::StringsChanged() const {
  InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
  if (!list) return false;
  // Equal lengths also make the indexing of fShown below valid. The translatable flag is compared
  // too, since equal text can be shown differently.
  if (list->Length() != static_cast<int32>(fShown.size())) return true;
  for (int32 i = 0; i < list->Length(); ++i) {
    const ZmString item = list->GetString(i);
    if (!(item == fShown[i]) || item.IsTranslatable() != fShown[i].IsTranslatable()) return true;
  }
  return false;
}

void CTreeBasedListBoxController::Refresh(bool force) {
  // The rebuild may call back into methods that refresh, and fRefreshing stops that from
  // recursing. Between BeginUpdate and EndUpdate even a forced refresh does nothing.
  if (fRefreshing || fUpdateDepth > 0) return;
  if (!force && fBuilt && !StringsChanged()) return;
  InterfacePtr<ITreeViewMgr> mgr(this, IID_ITREEVIEWMGR);
  InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
  if (!mgr) return;
  fRefreshing = true;
  // The selection is read before the root changes, and as item numbers, since the old nodes may
  // mean nothing in the new tree.
  const std::vector<int32> keep = SelectedInTree();
  fShown = CurrentStrings();
  fBuilt = true;
  mgr->ChangeRoot(false);
  if (controller) {
    // The items keep their selection by place, whatever their new texts.
    NodeIDList nodes;
    // Places past the new end give no node and drop out: with items 1 and 4 selected and only 3
    // items left, only item 1 stays selected.
    for (int32 index : keep)
      if (NodeID node = GetNodeForItem(index)) nodes.push_back(std::move(node));
    controller->SelectNodes(nodes, false, false, true);
    if (!nodes.empty()) controller->SetAnchorNode(nodes.back());
  }
  fRefreshing = false;
}

// An index below zero or past the last child gives an empty node, which the callers test for.
NodeID_rv CTreeBasedListBoxController::GetNodeForItem(int32 index) const {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
  if (!adapter || index < 0) return NodeID();
  const NodeID root = adapter->GetRootNode();
  if (index >= adapter->GetNumChildren(root)) return NodeID();
  return adapter->GetNthChild(root, index);
}

int32 CTreeBasedListBoxController::GetItemForNode(const NodeID& node) const {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
  if (!adapter || !node) return -1;
  return adapter->GetChildIndex(adapter->GetRootNode(), node);
}

// Must not refresh, because Refresh itself calls it. The items come in the order the tree's
// controller gives, which need not be ascending.
std::vector<int32> CTreeBasedListBoxController::SelectedInTree() const {
  std::vector<int32> items;
  InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
  if (!controller) return items;
  for (const NodeID& node : controller->GetSelectedNodes())
    if (const int32 index = GetItemForNode(node); index >= 0) items.push_back(index);
  return items;
}

int32 CTreeBasedListBoxController::GetSelected() const {
  const std::vector<int32> selected = GetSelectedItems();
  return selected.empty() ? -1 : selected.front();
}

std::vector<int32> CTreeBasedListBoxController::GetSelectedItems() const {
  // Even a const query may have to rebuild the tree first, or its item numbers would belong to the
  // old strings.
  const_cast<CTreeBasedListBoxController*>(this)->Refresh(false);
  return SelectedInTree();
}

bool CTreeBasedListBoxController::IsSelected(int32 index) const {
  const std::vector<int32> selected = GetSelectedItems();
  return std::find(selected.begin(), selected.end(), index) != selected.end();
}

// The tree takes |notify| before |invalidate|, the reverse of this interface, so the two change
// places in the calls below. An index without a node leaves the selection and the anchor as they
// are.
void CTreeBasedListBoxController::Select(int32 index, bool invalidate, bool notify) {
  Refresh(false);
  InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
  NodeID node = GetNodeForItem(index);
  if (!controller || !node) return;
  controller->Select(node, notify, invalidate);
  controller->SetAnchorNode(node);
}

void CTreeBasedListBoxController::Deselect(int32 index, bool invalidate, bool notify) {
  Refresh(false);
  InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
  if (NodeID node = GetNodeForItem(index); controller && node) controller->Deselect(node, notify, invalidate);
}

void CTreeBasedListBoxController::DeselectAll(bool invalidate, bool notify) {
  Refresh(false);
  InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
  if (controller) controller->DeselectAll(notify, invalidate);
}

void CTreeBasedListBoxController::ScrollItemIntoView(int32 index) {
  Refresh(false);
  InterfacePtr<ITreeViewMgr> mgr(this, IID_ITREEVIEWMGR);
  if (NodeID node = GetNodeForItem(index); mgr && node) mgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
}

void CTreeBasedListBoxController::SetAnchorItem(int32 index) {
  Refresh(false);
  InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
  if (controller) controller->SetAnchorNode(GetNodeForItem(index));
}

// Reads the anchor without a refresh, so the number refers to the tree as last built.
int32 CTreeBasedListBoxController::GetAnchorItem() const {
  InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
  return controller ? GetItemForNode(controller->GetAnchorNode()) : -1;
}

// Calls may nest: after two BeginUpdate calls, the first EndUpdate takes the depth from 2 to 1 and
// only the second, reaching 0, refreshes. A surplus EndUpdate is ignored, so the depth cannot fall
// below zero.
void CTreeBasedListBoxController::BeginUpdate() { ++fUpdateDepth; }

void CTreeBasedListBoxController::EndUpdate() {
  if (fUpdateDepth == 0) return;
  if (--fUpdateDepth == 0) Refresh(false);
}

// Asks the string list and not the tree, so the text is current even while updates are held back.
ZmString CTreeBasedListBoxController::GetNthItemString(int32 index) const {
  InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
  return list ? list->GetString(index) : ZmString();
}
