// The event handlers of a tree view (kTreeViewWidgetBoss) and of its
// scroller: the keys that move the selection, the wheel, and clicks beside
// the rows.
#include <algorithm>

#include "host/ui/IControlView.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/tree/IListBoxController.h"
#include "host/ui/tree/IPanorama.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/tree/TreeParts.h"
#include "layoria/ui/tree/TreeSelection.h"

namespace layoria {

namespace {
// One wheel unit scrolls one row; false when there is nothing to scroll.
bool ScrollByWheel(const IZmUnknown* part, const IEvent* e) {
  InterfacePtr<ITreeViewParts> tree = TreeParts::Find<ITreeViewParts>(part);
  IPanorama* panorama = tree ? tree->GetPanorama() : nullptr;
  if (!panorama || e->GetWheelDelta() == 0) return false;
  // The small tolerance keeps rounding in the heights from making content that just fits
  // scrollable.
  if (panorama->GetBounds().Height() <= panorama->GetViewSize().Y() + 1e-8) return false;
  // The delta is negated and scaled by the row height: a delta of 2 with rows 20 high scrolls by
  // -40.
  panorama->ScrollBy(ZmPoint(0.0, -e->GetWheelDelta() * panorama->GetStepDelta().Y()), true);
  return true;
}

// Serves the tree's own view. KeyDown finds the current row, works out a target index from the
// key, and lets Move select that row and scroll it into view; Left and Right may expand or
// collapse a node instead.
class TreeViewEventHandler final : public LMControlEventHandler {
public:
  explicit TreeViewEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool CanHaveKeyFocus() const override { return true; }
  void BecomeKeyFocus() override {
    if (IControlView* view = GetView()) view->Invalidate();
  }
  void GiveUpKeyFocus() override {
    if (IControlView* view = GetView()) view->Invalidate();
  }
  bool LButtonDn(IEvent*) override {
    if (!IsViewActive()) return false;
    TreeSelection::FocusTree(this);
    return true;
  }
  bool MouseWheel(IEvent* e) override { return ScrollByWheel(this, e); }

  bool KeyDown(IEvent* e) override {
    if (e->ControlKeyDown() || e->AltKeyDown() || !IsViewActive()) return false;
    InterfacePtr<IListBoxController> list(this, IID_ILISTBOXCONTROLLER);
    // Refreshed before the rows are counted, since the indexes below must belong to the rows as
    // they are now.
    if (list) list->Refresh(false);
    InterfacePtr<ITreeViewMgr> mgr(this, IID_ITREEVIEWMGR);
    InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
    if (!mgr || !controller || !adapter) return false;
    const int32 count = mgr->GetNumDisplayedNodes();
    if (count == 0) return false;
    const int32 current = CurrentIndex(mgr.get(), controller.get(), adapter.get(), e->ShiftKeyDown());
    // A page is one row short of the view, so one row stays visible as a landmark: 10 rows in view
    // move by 9. It is at least 1, so the key still moves in a very low view.
    const int32 page = std::max(1, mgr->GetNumRowsInView() - 1);
    int32 target = -1;
    if (e->IsKey(kVirtualUpArrowKey)) target = current < 0 ? 0 : std::max(0, current - 1);
    else if (e->IsKey(kVirtualDownArrowKey)) target = current < 0 ? 0 : std::min(count - 1, current + 1);
    else if (e->IsKey(kVirtualHomeKey)) target = 0;
    else if (e->IsKey(kVirtualEndKey)) target = count - 1;
    else if (e->IsKey(kVirtualPageUpKey)) target = current < 0 ? 0 : std::max(0, current - page);
    else if (e->IsKey(kVirtualPageDownKey)) target = current < 0 ? 0 : std::min(count - 1, current + page);
    else if (e->IsKey(kVirtualLeftArrowKey) || e->IsKey(kVirtualRightArrowKey)) {
      // With no row to start from, the arrow is used up without effect.
      if (current < 0) return true;
      const NodeID node = mgr->GetNthDisplayedNode(current);
      const bool hasChildren = adapter->GetNumChildren(node) > 0;
      const bool expanded = hasChildren && mgr->IsNodeExpanded(node);
      if (e->IsKey(kVirtualRightArrowKey)) {
        if (hasChildren && !expanded) {
          mgr->ExpandNode(node, false);
          return true;
        }
        // The row after an expanded node is its first child. A node without children is its own
        // target and is simply selected again.
        target = expanded ? current + 1 : current;
      } else {
        if (expanded) {
          mgr->CollapseNode(node, false);
          return true;
        }
        // Left on a collapsed node or a leaf goes to the parent; a parent that isn't displayed has
        // a negative index, and the key ends there.
        target = mgr->GetDisplayedIndex(adapter->GetParentNode(node));
        if (target < 0) return true;
      }
    } else if (e->GetVirtualKey() == kVirtualCharKey && list) {
      target = TypeAhead(mgr.get(), adapter.get(), list.get(), current, e->GetChar());
      if (target < 0) return true;
    } else {
      return false;
    }
    Move(mgr.get(), mgr->GetNthDisplayedNode(target), e->ShiftKeyDown());
    return true;
  }

private:
  // The row keyboard moves start from: the one last moved to (while shift
  // extends), else the anchor, else the first selected node; a node
  // collapsed out of sight counts as its shown ancestor.
  int32 CurrentIndex(ITreeViewMgr* mgr, ITreeViewController* controller, ITreeViewHierarchyAdapter* adapter,
                     bool extending) const {
    // The cursor is what lets a range grow. With the anchor at row 3, Shift+Down selects 3 to 4
    // and puts the cursor on 4, and the next press reaches 5; starting from the anchor each time
    // would stop at 4.
    NodeID node = extending && fCursor ? fCursor : controller->GetAnchorNode();
    if (!node) {
      const NodeIDList selected = controller->GetSelectedNodes();
      if (!selected.empty()) node = selected.front();
    }
    // The guard ends the climb even if the adapter's parents never lead to a null node.
    for (int32 guard = 0; node && guard < 10000; ++guard) {
      const int32 index = mgr->GetDisplayedIndex(node);
      if (index >= 0) return index;
      node = adapter->GetParentNode(node);
    }
    return -1;
  }

  int32 TypeAhead(ITreeViewMgr* mgr, ITreeViewHierarchyAdapter* adapter, IListBoxController* list, int32 current,
                  UTF32TextChar c) const {
    WideString wanted = WideString::FromChar(c);
    wanted.ToLower();
    const NodeID root = mgr->GetRootNode();
    const int32 count = mgr->GetNumDisplayedNodes();
    // The search begins below the current row and wraps round, testing the current row last, so
    // repeating a letter steps through the matches. With 5 rows and row 3 current, the order is 4,
    // 0, 1, 2, 3; with no current row it starts at 0.
    for (int32 step = 1; step <= count; ++step) {
      const int32 index = ((current < 0 ? -1 : current) + step) % count;
      // The list's strings are looked up by the node's index among the root's children, so the
      // search fits a tree whose rows all lie directly under the root.
      const int32 item = adapter->GetChildIndex(root, mgr->GetNthDisplayedNode(index));
      ZmString text = list->GetNthItemString(item);
      // Translated first, so the letter is compared with the text in the user's language; both
      // sides are in lower case.
      text.Translate();
      WideString shown = text;
      shown.ToLower();
      if (shown.StartsWith(wanted)) return index;
    }
    return -1;
  }

  void Move(ITreeViewMgr* mgr, const NodeID& node, bool extend) {
    if (!node) return;
    InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
    if (extend && controller && controller->GetSelectionMode() == ITreeViewController::kMultipleSelection) {
      // Passes shift alone, so SelectByUser selects from the anchor to this node and leaves the
      // anchor where it is.
      TreeSelection::SelectByUser(this, node, kShiftModifier);
      fCursor = node;
    } else {
      TreeSelection::SelectByUser(this, node, kNoModifiers);
      // A plain move makes the node the anchor, so the next extension has to start there and not
      // at an old cursor.
      fCursor.reset();
    }
    mgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
  }

  // The moving end of a range extended by keyboard; the controller's anchor is the fixed end. It
  // is null after a plain move.
  NodeID fCursor;
};

// Takes the clicks that land in the scroller itself, and shares the wheel handling with the tree.
class TreeScrollerEventHandler final : public LMControlEventHandler {
public:
  explicit TreeScrollerEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  // A click beside the rows deselects everything.
  bool LButtonDn(IEvent* e) override {
    if (!IsViewActive()) return false;
    InterfacePtr<ITreeViewController> controller = TreeParts::Find<ITreeViewController>(this);
    // With shift or control held the selection stays, so missing a row while extending it doesn't
    // lose what was chosen.
    if (controller && !e->ShiftKeyDown() && !e->ControlKeyDown()) controller->DeselectAll(true, true);
    TreeSelection::FocusTree(this);
    return true;
  }
  bool MouseWheel(IEvent* e) override { return ScrollByWheel(this, e); }
};
}  // namespace

LAYORIA_REGISTER_IMPL(TreeViewEventHandler, kTreeViewEventHandlerImpl);
LAYORIA_REGISTER_IMPL(TreeScrollerEventHandler, kTreeScrollerEventHandlerImpl);

}  // namespace layoria
