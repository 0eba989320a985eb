// The selection of a tree view (ITreeViewController of kTreeViewWidgetBoss).
// Its resource data (interfaceData) is the selection mode, one int32.
#include <algorithm>

#include "host/core/CZmUnknown.h"
#include "host/core/ISubject.h"
#include "host/core/IZmStream.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/tree/IListBoxController.h"
#include "host/ui/tree/ITreeViewController.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/tree/ITreeViewParts.h"

using namespace layoria;

namespace {
// Holds the selected nodes in the order they were selected, and the anchor beside them. The
// methods that change the selection build a complete new list and pass it to Replace, the one
// place that assigns fSelected, redraws and notifies.
class TreeViewController final : public CZmUnknown<ITreeViewController> {
public:
  explicit TreeViewController(IZmUnknown* boss) : CZmUnknown<ITreeViewController>(boss) {}

  void ReadWrite(IZmStream* stream, ImplementationID) {
    // The mode goes through a local copy, so that a value read from the stream passes
    // SetSelectionMode and its checks instead of landing in fMode directly.
    int32 mode = fMode;
    stream->XferInt32(mode);
    if (stream->IsReading()) SetSelectionMode(static_cast<SelectionMode>(mode));
  }

  SelectionMode GetSelectionMode() const override { return fMode; }
  void SetSelectionMode(SelectionMode mode) override {
    // A value that is neither kNoSelection nor kMultipleSelection becomes single selection, which
    // also covers unknown numbers from the resource data.
    fMode = mode == kNoSelection || mode == kMultipleSelection ? mode : kSingleSelection;
    if (fMode == kNoSelection && !fSelected.empty()) Replace({}, true, true);
    else if (fMode == kSingleSelection && fSelected.size() > 1) Replace({fSelected.back()}, true, true);
  }

  NodeIDList GetSelectedNodes() const override { return fSelected; }
  bool IsSelected(const NodeID& node) const override {
    return node && std::find(fSelected.begin(), fSelected.end(), node) != fSelected.end();
  }

  void Select(const NodeID& node, bool notify, bool invalidate) override {
    if (!node || fMode == kNoSelection) return;
    // In single selection the anchor follows the node. In multiple selection it is left alone, and
    // the caller sets it, as TreeSelection::SelectByUser does.
    if (fMode == kSingleSelection) {
      fAnchor = node;
      Replace({node}, notify, invalidate);
      return;
    }
    if (IsSelected(node)) return;
    NodeIDList next = fSelected;
    next.push_back(node);
    Replace(std::move(next), notify, invalidate);
  }

  void Deselect(const NodeID& node, bool notify, bool invalidate) override {
    if (!IsSelected(node)) return;
    NodeIDList next;
    for (const NodeID& n : fSelected)
      if (!(n == node)) next.push_back(n);
    Replace(std::move(next), notify, invalidate);
  }

  void DeselectAll(bool notify, bool invalidate) override { Replace({}, notify, invalidate); }

  void SelectNodes(const NodeIDList& nodes, bool extend, bool notify, bool invalidate) override {
    if (fMode == kNoSelection) return;
    NodeIDList next = extend ? fSelected : NodeIDList();
    // Null nodes and repeats are dropped, so a node appears at most once in the list; Deselect and
    // the size checks count on that.
    for (const NodeID& node : nodes)
      if (node && std::find(next.begin(), next.end(), node) == next.end()) next.push_back(node);
    // Single selection keeps the last node, as SetSelectionMode does.
    if (fMode == kSingleSelection && next.size() > 1) next.erase(next.begin(), next.end() - 1);
    Replace(std::move(next), notify, invalidate);
  }

  NodeID_rv GetAnchorNode() const override { return fAnchor; }
  void SetAnchorNode(const NodeID& node) override { fAnchor = node; }

private:
  void Replace(NodeIDList next, bool notify, bool invalidate) {
    // An unchanged list ends here with no redraw and no message. Order counts in the comparison:
    // {A, B} replaced by {B, A} is a change.
    if (next == fSelected) return;
    // Assigned before anything is announced, so an observer that asks for the selection gets the
    // new one.
    fSelected = std::move(next);
    if (invalidate) {
      InterfacePtr<ITreeViewParts> parts(this, IID_ITREEVIEWPARTS);
      InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
      // The rows lie in the scroller, so redrawing it is enough; the tree's own view is used only
      // when there is no scroller.
      if (IControlView* scroller = parts ? parts->GetScroller() : nullptr) scroller->Invalidate();
      else if (view) view->Invalidate();
    }
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    // Only the messages depend on notify; the redraw above has already been requested.
    if (!notify || !subject) return;
    subject->Change(kTreeSelectionChangedMessage, IID_ITREEVIEWCONTROLLER, static_cast<ITreeViewController*>(this));
    // A list box's selection is the tree's: its own message follows.
    InterfacePtr<IListBoxController> list(this, IID_ILISTBOXCONTROLLER);
    if (list)
      subject->Change(fSelected.empty() ? kListSelectionClearedMessage : kListSelectionChangedMessage,
                      IID_ISTRINGLISTCONTROLDATA, list.get());
  }

  SelectionMode fMode = kSingleSelection;
  NodeIDList fSelected;
  // Kept apart from fSelected: deselecting or replacing nodes doesn't clear it, so the anchor need
  // not be a selected node.
  NodeID fAnchor;
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(TreeViewController, kTreeViewControllerImpl);
