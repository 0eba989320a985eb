/*
 * Translates a click or key with its modifiers into calls on the tree's controller, and moves the
 * keyboard focus to the tree. Both functions start from some part of the tree and find the rest
 * through its parents, so a row and the tree itself can call them alike. The anchor set by a plain
 * or control selection is the fixed end of a later shift range.
 */
#include "layoria/ui/tree/TreeSelection.h"

#include <algorithm>

#include "host/ui/EventUtils.h"
#include "host/ui/IEventHandler.h"
#include "layoria/ui/tree/TreeParts.h"

namespace layoria {

void TreeSelection::SelectByUser(const IZmUnknown* treePart, const NodeID& node, EventModifiers modifiers) {
  InterfacePtr<ITreeViewController> controller = TreeParts::Find<ITreeViewController>(treePart);
  InterfacePtr<ITreeViewMgr> mgr = TreeParts::Find<ITreeViewMgr>(treePart);
  if (!controller || !node || controller->GetSelectionMode() == ITreeViewController::kNoSelection) return;
  const bool multiple = controller->GetSelectionMode() == ITreeViewController::kMultipleSelection;
  if (multiple && (modifiers & kControlModifier)) {
    if (controller->IsSelected(node)) controller->Deselect(node, true, true);
    else controller->Select(node, true, true);
    // The anchor moves here even when the node has just been deselected.
    controller->SetAnchorNode(node);
    return;
  }
  const NodeID anchor = controller->GetAnchorNode();
  if (multiple && (modifiers & kShiftModifier) && anchor && mgr) {
    const int32 from = mgr->GetDisplayedIndex(anchor);
    const int32 to = mgr->GetDisplayedIndex(node);
    if (from >= 0 && to >= 0) {
      NodeIDList range;
      for (int32 i = std::min(from, to); i <= std::max(from, to); ++i) range.push_back(mgr->GetNthDisplayedNode(i));
      // The anchor stays put, so the next shift click measures from the same row: anchor 5 and
      // node 2 select rows 2 to 5. If either isn't displayed, the code falls through to a plain
      // selection.
      controller->SelectNodes(range, false, true, true);
      return;
    }
  }
  controller->SelectNodes({node}, false, true, true);
  controller->SetAnchorNode(node);
}

void TreeSelection::FocusTree(const IZmUnknown* treePart) {
  InterfacePtr<ITreeViewMgr> mgr = TreeParts::Find<ITreeViewMgr>(treePart);
  InterfacePtr<IEventHandler> handler(mgr, IID_IEVENTHANDLER);
  if (handler) EventUtils::SetKeyFocus(handler.get());
}

}  // namespace layoria
