/*
 * Shows a tree of nodes as a scrolling list of rows, keeping widgets for the rows in view and a
 * small pool of spare ones. A change of shape runs through fixed steps: the hierarchy adapter is
 * walked into a flat list with tops and heights, the panorama hears of the new bounds, the rows
 * are arranged, and the scroll bar is synchronised. Arranging compares the flat list with the
 * scroll position, gives rows that left the view to the pool, and has the widget manager fill
 * those that came in. The flat list and its index map describe the same places and must be rebuilt
 * together.
 */
#include "host/ui/tree/CTreeViewMgr.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewWidgetMgr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/dialog/DialogTree.h"
#include "layoria/ui/tree/ITreeRowArea.h"
#include "layoria/ui/tree/ITreeViewParts.h"

using namespace layoria;

LAYORIA_REGISTER_IMPL(CTreeViewMgr, kTreeViewMgrImpl);

namespace {
// Rows kept for reuse between two arrangements, beyond those in view.
constexpr std::size_t kMaxPooledRows = 4;
// A guard against adapters whose parents never reach the root.
constexpr int32 kMaxDepth = 100000;
}  // namespace

// Everything the manager knows about the shown tree: the shown nodes with
// their places, the expanded nodes, and the row widgets.
class CTreeViewMgr::Layout {
public:
  explicit Layout(CTreeViewMgr* owner) : fOwner(owner) {}

  // One line of the flattened tree. The root itself has no entry, so its children have depth 1.
  // Tops are measured from the start of the content, before scrolling.
  struct Shown {
    NodeID fNode;
    int32 fDepth;
    ZmReal fTop;
    ZmReal fHeight;
  };
  struct Row {
    WidgetID fType = 0;
    InterfacePtr<IControlView> fWidget;
    bool fStale = false;  // to be filled again (its node changed, or the width)
  };

  CTreeViewMgr* fOwner;
  std::vector<Shown> fShown;
  // Maps a node to its position in fShown. The positions hold until the next flattening.
  std::unordered_map<NodeID, int32, NodeIDHash> fIndexOf;
  NodeID fRoot;
  bool fRooted = false;
  // May hold nodes that are not shown, such as an expanded node below a collapsed parent. That is
  // how a subtree comes back as it was when its parent is opened again.
  std::unordered_set<NodeID, NodeIDHash> fExpanded;
  // The rows for nodes in view. A node that is shown but scrolled out has no entry here.
  std::map<NodeID, Row> fActive;
  // Spare rows with the widget type they were made for, since a row is reused for the same type
  // alone. The newest are at the back.
  std::vector<std::pair<WidgetID, InterfacePtr<IControlView>>> fPool;
  ZmReal fContentHeight = 0.0;
  bool fStylesRegistered = false;
  bool fArranging = false;
  bool fSuspended = false;  // while the root changes: no arranging half-way
  int32 fRetries = 0;
  uint32 fGeneration = 0;   // counts the flattenings, so that a row filled
                            // while the shape changed is noticed
  ZmReal fRowWidth = 0.0;   // the width the rows in view were filled at

  // The tree's parts (each alive as long as the tree).
  InterfacePtr<ITreeViewHierarchyAdapter> Adapter() const {
    return InterfacePtr<ITreeViewHierarchyAdapter>(fOwner, IID_ITREEVIEWHIERARCHYADAPTER);
  }
  InterfacePtr<ITreeViewWidgetMgr> WidgetMgr() const {
    return InterfacePtr<ITreeViewWidgetMgr>(fOwner, IID_ITREEVIEWWIDGETMGR);
  }
  InterfacePtr<ITreeViewController> Controller() const {
    return InterfacePtr<ITreeViewController>(fOwner, IID_ITREEVIEWCONTROLLER);
  }
  InterfacePtr<ITreeViewParts> Parts() const { return InterfacePtr<ITreeViewParts>(fOwner, IID_ITREEVIEWPARTS); }
  IControlView* Scroller() const {
    InterfacePtr<ITreeViewParts> parts = Parts();
    return parts ? parts->GetScroller() : nullptr;
  }
  IPanorama* Panorama() const {
    InterfacePtr<ITreeViewParts> parts = Parts();
    return parts ? parts->GetPanorama() : nullptr;
  }
  // The rectangle the rows may cover, in the scroller's coordinates. A scroller without a row area
  // of its own gives its whole local frame.
  ZmRect RowArea() const {
    IControlView* scroller = Scroller();
    InterfacePtr<ITreeRowArea> area(scroller, IID_ITREEROWAREA);
    if (area) return area->GetRowArea();
    return scroller ? scroller->GetLocalFrame() : ZmRect();
  }
  void SyncScrollBar() const {
    if (InterfacePtr<ITreeViewParts> parts = Parts()) parts->SyncScrollBar();
  }
  // The panorama keeps its offset negated: an offset of -40 means the content is scrolled down by
  // 40, and this returns 40.
  ZmReal ScrollY() const {
    IPanorama* panorama = Panorama();
    return panorama ? -panorama->GetScrollOffset_neg().Y() : 0.0;
  }

  void EnsureStyles() {
    if (fStylesRegistered) return;
    InterfacePtr<ITreeViewWidgetMgr> wm = WidgetMgr();
    if (!wm) return;
    // Set before the call, so that a flattening started from within RegisterStyles does not
    // register a second time. Without a widget manager it stays false and the next flattening
    // tries again.
    fStylesRegistered = true;
    wm->RegisterStyles();
  }

  // Walks the tree depth first, so that a node is directly followed by its shown descendants;
  // MarkStale relies on this order. The running top is shared by all levels. With rows 20 high, A
  // expanded with child B, and then C, the tops are 0, 20 and 40, and top ends at 60.
  void AddChildren(ITreeViewHierarchyAdapter* adapter, ITreeViewWidgetMgr* wm, const NodeID& parent, int32 depth,
                   ZmReal& top) {
    const int32 count = adapter->GetNumChildren(parent);
    for (int32 i = 0; i < count; ++i) {
      if (!adapter->ShouldAddNthChild(parent, i)) continue;
      NodeID child = adapter->GetNthChild(parent, i);
      if (!child) continue;
      // One look-up both finds a node handed out twice and files the new one.
      if (!fIndexOf.emplace(child, static_cast<int32>(fShown.size())).second) {
        ZmAssertFail("The hierarchy adapter hands out one node twice");
        continue;
      }
      // A height of at least 1 makes the bottoms of the rows strictly increase, which the binary
      // search in Arrange needs, and keeps GetNumRowsInView from dividing by zero.
      const ZmReal height = std::max(1.0, wm->GetNodeWidgetHeight(child));
      fShown.push_back({child, depth, top, height});
      top += height;
      if (depth < kMaxDepth && fExpanded.count(child) && adapter->GetNumChildren(child) > 0)
        AddChildren(adapter, wm, child, depth + 1, top);
    }
  }

  // Rebuilds the list from nothing. Without a root, an adapter or a widget manager it leaves an
  // empty tree, and the generation still counts up.
  void Flatten() {
    ++fGeneration;
    fShown.clear();
    fIndexOf.clear();
    fContentHeight = 0.0;
    InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
    InterfacePtr<ITreeViewWidgetMgr> wm = WidgetMgr();
    if (!fRooted || !fRoot || !adapter || !wm) return;
    EnsureStyles();
    ZmReal top = 0.0;
    AddChildren(adapter.get(), wm.get(), fRoot, 1, top);
    fContentHeight = top;
  }

  // Flattens again and places the rows for the new shape.
  void Relayout() {
    // Flattening comes first because the other steps use the new places. The panorama is told
    // next, so that the rows are then placed by the scroll offset it has after the change.
    Flatten();
    if (IPanorama* panorama = Panorama()) panorama->BoundsChanged();
    fOwner->ArrangeWidgets();
    SyncScrollBar();
  }

  // Climbs from the node to the root and asks at each step whether the parent still lists the
  // child. A deleted node may still name its old parent, so having a parent is not enough. The
  // answer comes from the adapter, not from fShown, so nodes below collapsed parents count as
  // reachable.
  bool IsReachable(const NodeID& node) const {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
    if (!adapter || !fRoot) return false;
    NodeID at = node;
    for (int32 guard = 0; guard < kMaxDepth; ++guard) {
      if (at == fRoot) return true;
      NodeID parent = adapter->GetParentNode(at);
      if (!parent || adapter->GetChildIndex(parent, at) < 0) return false;
      at = std::move(parent);
    }
    return false;
  }

  void DropUnreachableSelection(bool notify) {
    InterfacePtr<ITreeViewController> controller = Controller();
    if (!controller) return;
    for (const NodeID& node : controller->GetSelectedNodes())
      if (!IsReachable(node)) controller->Deselect(node, notify, true);
    // The anchor is checked on its own, because it need not be among the selected nodes.
    if (NodeID anchor = controller->GetAnchorNode(); anchor && !IsReachable(anchor)) controller->SetAnchorNode(NodeID());
  }

  InterfacePtr<IPanelControlData> ScrollerPanel() const {
    return InterfacePtr<IPanelControlData>(Scroller(), IID_IPANELCONTROLDATA);
  }

  // A row's observers follow it while it is in view: attached when it
  // comes into the tree's scroller, detached when it leaves.
  static void FollowRow(IControlView* row, bool attach) {
    for (const InterfacePtr<IObserver>& observer : DialogTree::CollectObservers(row, true)) {
      if (attach)
        observer->AutoAttach();
      else
        observer->AutoDetach();
    }
  }

  // Takes the children out of a row that will not be used again. The callers then drop their own
  // reference by erasing the entry.
  static void Dispose(const InterfacePtr<IControlView>& row) {
    InterfacePtr<IPanelControlData> children(row, IID_IPANELCONTROLDATA);
    if (children) children->RemoveAllWidgets(false);
  }

  // Takes the rows out of the scroller but keeps them for the next nodes. The pool may exceed its
  // limit until the next Arrange trims it.
  void RecycleAllRows() {
    InterfacePtr<IPanelControlData> panel = ScrollerPanel();
    for (auto& [node, row] : fActive) {
      FollowRow(row.fWidget.get(), false);
      if (panel) panel->RemoveWidget(row.fWidget.get(), false);
      fPool.emplace_back(row.fType, row.fWidget);
    }
    fActive.clear();
  }

  // Gives up the pooled rows as well, so that the next arrangement has to create new widgets.
  void DeleteAllRows() {
    InterfacePtr<IPanelControlData> panel = ScrollerPanel();
    for (auto& [node, row] : fActive) {
      FollowRow(row.fWidget.get(), false);
      if (panel) panel->RemoveWidget(row.fWidget.get(), false);
      Dispose(row.fWidget);
    }
    fActive.clear();
    for (auto& pooled : fPool) Dispose(pooled.second);
    fPool.clear();
  }

  // Prefers the spare row that was put back last. With no spare of this type a new row is created,
  // which may fail and give null.
  InterfacePtr<IControlView> TakeRow(WidgetID type, const NodeID& node, ITreeViewWidgetMgr* wm) {
    for (auto it = fPool.rbegin(); it != fPool.rend(); ++it) {
      if (it->first != type) continue;
      InterfacePtr<IControlView> row = std::move(it->second);
      // Turns the reverse iterator into the forward one for the same element. For the last of
      // three entries it.base() is position 3 and std::next(it).base() is position 2, the one to
      // erase.
      fPool.erase(std::next(it).base());
      return row;
    }
    return InterfacePtr<IControlView>(wm->CreateWidgetForNode(node));
  }

  void TrimPool() {
    while (fPool.size() > kMaxPooledRows) {
      Dispose(fPool.front().second);
      fPool.erase(fPool.begin());
    }
  }

  // Brings the row widgets in line with fShown, the scroll position and the width. It returns at
  // once when called from within itself, for example when filling a row relayouts the tree; the
  // outer call notices that by the generation.
  void Arrange() {
    if (fArranging || fSuspended) return;
    IControlView* scroller = Scroller();
    InterfacePtr<IPanelControlData> panel = ScrollerPanel();
    InterfacePtr<ITreeViewWidgetMgr> wm = WidgetMgr();
    if (!scroller || !panel || !wm) return;
    fArranging = true;
    const ZmRect area = RowArea();
    const ZmReal scrollY = ScrollY();
    const ZmReal viewBottom = scrollY + std::max(0.0, area.Height());
    const ZmReal width = std::max(0.0, wm->GetTreeViewWidth());
    // Rows of another width are laid out and filled again.
    if (!ZmRealEqual(width, fRowWidth)) MarkStale(true, NodeID(), false);
    fRowWidth = width;
    const bool rtl = LocaleSetting::IsRightToLeft();

    // The first row reaching into the view, and the one after the last.
    auto first = std::partition_point(fShown.begin(), fShown.end(),
                                      [&](const Shown& s) { return s.fTop + s.fHeight <= scrollY; });
    auto last = first;
    while (last != fShown.end() && last->fTop < viewBottom) ++last;
    const int32 firstIndex = static_cast<int32>(first - fShown.begin());
    const int32 lastIndex = static_cast<int32>(last - fShown.begin());

    // Rows out of view go to the pool before new ones are taken, so that scrolling can reuse them
    // in the same pass.
    for (auto it = fActive.begin(); it != fActive.end();) {
      auto found = fIndexOf.find(it->first);
      const bool inView = found != fIndexOf.end() && found->second >= firstIndex && found->second < lastIndex;
      if (inView) {
        ++it;
        continue;
      }
      FollowRow(it->second.fWidget.get(), false);
      panel->RemoveWidget(it->second.fWidget.get(), false);
      fPool.emplace_back(it->second.fType, it->second.fWidget);
      it = fActive.erase(it);
    }

    // Filling a row may change the tree (a widget manager that expands a
    // node): then the arrangement starts again, once.
    const uint32 generation = fGeneration;
    bool changed = false;
    for (int32 i = firstIndex; i < lastIndex && !changed; ++i) {
      // Copied together with the place below, because filling the row may flatten again and empty
      // fShown.
      const NodeID node = fShown[i].fNode;
      const ZmReal y = area.Top() + fShown[i].fTop - scrollY;
      const ZmReal height = fShown[i].fHeight;
      auto it = fActive.find(node);
      // 0 stands for a row newly given to this node, 1 for a row filled again, and -1 for one that
      // is merely moved.
      int32 message = -1;
      if (it == fActive.end()) {
        const WidgetID type = wm->GetWidgetTypeForNode(node);
        InterfacePtr<IControlView> row = TakeRow(type, node, wm.get());
        // A node whose row could not be created is left blank, and the others are still placed.
        if (!row) continue;
        it = fActive.emplace(node, Row{type, std::move(row), false}).first;
        message = 0;
      } else if (it->second.fStale) {
        message = 1;
      }
      const InterfacePtr<IControlView> row = it->second.fWidget;
      if (message >= 0) {
        // Cleared before the fill, so that a change marked during the fill is kept for the next
        // pass.
        it->second.fStale = false;
        // Each level is indented (from the right in a right-to-left
        // interface) before the widget manager lays the row out.
        const ZmReal indent = std::min(width, (fShown[i].fDepth - 1) * CTreeViewMgr::kIndentPerLevel);
        row->SetFrame(rtl ? ZmRect(0.0, y, width - indent, y + height) : ZmRect(indent, y, width, y + height), false);
        wm->ApplyNodeIDToWidget(node, row.get(), message);
        // A change made by the fill has already flattened the tree, so the remaining indices
        // belong to the old list and must not be used.
        if (generation != fGeneration) {
          changed = true;
          break;
        }
      }
      const ZmRect frame = row->GetFrame();
      // Scrolling changes nothing but the vertical place of a row that stays in view, so it is
      // moved without being filled.
      if (!ZmRealEqual(frame.Top(), y)) row->MoveTo(ZmPoint(frame.Left(), y), false);
      // Asks the panel rather than relying on the row being new: a row filled just before a pass
      // broke off is already in fActive but not yet in the scroller, and the second pass adds it
      // here.
      if (panel->GetIndex(row.get()) < 0) {
        panel->AddWidget(row.get(), false);
        FollowRow(row.get(), true);
      }
    }
    // Trimming waits until the new rows have had their pick of the pool.
    TrimPool();
    scroller->Invalidate();
    fArranging = false;
    // fArranging must be false by now or the second pass would return at once. The first break
    // finds 0 and starts again; if that pass breaks too it finds 1 and stops, so a fill that keeps
    // changing the tree cannot loop for ever.
    if (changed && fRetries++ == 0) Arrange();
    fRetries = 0;
  }

  // Marks rows in view to be filled again; rows out of view need no mark, as they are filled when
  // they come in. For a single node the index must be current, so call this after Flatten.
  void MarkStale(bool all, const NodeID& node, bool recursive) {
    if (all) {
      for (auto& entry : fActive) entry.second.fStale = true;
      return;
    }
    auto found = fIndexOf.find(node);
    if (found == fIndexOf.end()) return;
    const int32 index = found->second;
    const int32 depth = fShown[index].fDepth;
    for (int32 i = index; i < static_cast<int32>(fShown.size()); ++i) {
      // The descendants are the run of deeper entries after the node. With depths 1, 2, 3, 2, 1
      // and the node at index 1, a recursive call marks indices 1 and 2 and stops at 3.
      if (i > index && (!recursive || fShown[i].fDepth <= depth)) break;
      if (auto row = fActive.find(fShown[i].fNode); row != fActive.end()) row->second.fStale = true;
    }
  }

  // Rows that stay in view are not filled again when a node opens or closes, so their expanders
  // are set here.
  void UpdateExpanders() {
    for (auto& [node, row] : fActive) {
      InterfacePtr<IPanelControlData> children(row.fWidget, IID_IPANELCONTROLDATA);
      IControlView* expander = children ? children->FindWidget(kExpanderWidgetID) : nullptr;
      InterfacePtr<IBooleanControlData> state(expander, IID_IBOOLEANCONTROLDATA);
      if (state) state->Set(fExpanded.count(node) != 0, true, false);
    }
  }

  // Nodes without children are left out of fExpanded, and the depth limit ends the descent if the
  // children form a loop.
  void ExpandBelow(ITreeViewHierarchyAdapter* adapter, const NodeID& node, int32 depth) {
    const int32 count = adapter->GetNumChildren(node);
    if (count <= 0 || depth > kMaxDepth) return;
    fExpanded.insert(node);
    for (int32 i = 0; i < count; ++i)
      if (NodeID child = adapter->GetNthChild(node, i)) ExpandBelow(adapter, child, depth + 1);
  }

  void CollapseBelow(ITreeViewHierarchyAdapter* adapter, const NodeID& node, int32 depth) {
    // Below the node itself only expanded nodes can have expanded children.
    if ((!fExpanded.erase(node) && depth > 0) || depth > kMaxDepth) return;
    const int32 count = adapter->GetNumChildren(node);
    for (int32 i = 0; i < count; ++i)
      if (NodeID child = adapter->GetNthChild(node, i)) CollapseBelow(adapter, child, depth + 1);
  }

  // Until the next flattening, an arrangement finds no node of the old tree to place.
  void ForgetShape() {
    fShown.clear();
    fIndexOf.clear();
    fContentHeight = 0.0;
  }
};

CTreeViewMgr::CTreeViewMgr(IZmUnknown* boss) : CZmUnknown<ITreeViewMgr>(boss), fLayout(std::make_unique<Layout>(this)) {}

CTreeViewMgr::~CTreeViewMgr() {
  // The rows may hold widgets that know the tree; let them go first.
  fLayout->fActive.clear();
  fLayout->fPool.clear();
}

// With the same root the expanded nodes and the selection are kept as far as they still exist;
// otherwise, or with force, the tree starts collapsed, unselected and scrolled back. Force also
// throws the widgets away instead of pooling them.
void CTreeViewMgr::ChangeRoot(bool force) {
  Layout& l = *fLayout;
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = l.Adapter();
  NodeID root = adapter ? adapter->GetRootNode() : NodeID();
  const bool same = l.fRooted && !force && root == l.fRoot;
  if (same) {
    // The data behind an equal root may have changed, so the rows in view are filled again.
    l.MarkStale(true, NodeID(), false);
    l.fRoot = std::move(root);
    l.DropUnreachableSelection(false);
  } else {
    if (force) l.DeleteAllRows();
    else l.RecycleAllRows();
    l.ForgetShape();
    l.fExpanded.clear();
    if (InterfacePtr<ITreeViewController> controller = l.Controller()) {
      controller->DeselectAll(false, true);
      controller->SetAnchorNode(NodeID());
    }
    l.fRoot = std::move(root);
    // An ArrangeWidgets call coming out of the panorama reset returns at once while this is set.
    // Relayout below places the rows when the new root is complete.
    l.fSuspended = true;
    if (IPanorama* panorama = l.Panorama()) panorama->ResetPanorama(false);
    l.fSuspended = false;
  }
  // Must come before Relayout, since Flatten leaves the tree empty while this is false.
  l.fRooted = true;
  l.Relayout();
}

NodeID_rv CTreeViewMgr::GetRootNode() const { return fLayout->fRoot; }

void CTreeViewMgr::ExpandNode(const NodeID& node, bool recursive) {
  Layout& l = *fLayout;
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = l.Adapter();
  if (!node || !adapter) return;
  if (recursive) l.ExpandBelow(adapter.get(), node, 0);
  else if (adapter->GetNumChildren(node) > 0) l.fExpanded.insert(node);
  else return;
  l.Relayout();
  l.UpdateExpanders();
}

// Without recursive the descendants keep their expanded state and reappear with it when the node
// is opened again.
void CTreeViewMgr::CollapseNode(const NodeID& node, bool recursive) {
  Layout& l = *fLayout;
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = l.Adapter();
  if (!node || !adapter) return;
  if (recursive) l.CollapseBelow(adapter.get(), node, 0);
  else if (!l.fExpanded.erase(node)) return;
  l.Relayout();
  l.UpdateExpanders();
}

bool CTreeViewMgr::IsNodeExpanded(const NodeID& node) const {
  if (node && node == fLayout->fRoot) return true;  // the root's children are always shown
  return fLayout->fExpanded.count(node) != 0;
}

void CTreeViewMgr::ClearTree() {
  Layout& l = *fLayout;
  l.DeleteAllRows();
  l.ForgetShape();
  l.fExpanded.clear();
  l.fRoot.reset();
  // With this cleared, the Relayout at the end flattens to an empty list, and later node
  // notifications place nothing until ChangeRoot is called.
  l.fRooted = false;
  if (InterfacePtr<ITreeViewController> controller = l.Controller()) {
    controller->DeselectAll(false, true);
    controller->SetAnchorNode(NodeID());
  }
  if (IPanorama* panorama = l.Panorama()) panorama->ResetPanorama(false);
  l.Relayout();
}

// Opens the collapsed ancestors first, since a node has no place to scroll to until it is in the
// flat list. A node the adapter does not let in is still missing after that, and the call ends
// without scrolling.
void CTreeViewMgr::ScrollToNode(const NodeID& node, ScrollToPosition where) {
  Layout& l = *fLayout;
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = l.Adapter();
  IPanorama* panorama = l.Panorama();
  if (!node || !adapter || !panorama || !l.fRooted) return;
  bool expanded = false;
  NodeID at = adapter->GetParentNode(node);
  for (int32 guard = 0; at && !(at == l.fRoot) && guard < kMaxDepth; ++guard) {
    if (l.fExpanded.insert(at).second) expanded = true;
    at = adapter->GetParentNode(at);
  }
  if (expanded) {
    l.Relayout();
    l.UpdateExpanders();
  }
  auto found = l.fIndexOf.find(node);
  if (found == l.fIndexOf.end()) return;
  // A reference into fShown, to be used before anything flattens again.
  const Layout::Shown& shown = l.fShown[found->second];
  const ZmReal viewHeight = l.RowArea().Height();
  const ZmReal position = l.ScrollY();
  ZmReal y = position;
  switch (where) {
    case kScrollToTop: y = shown.fTop; break;
    case kScrollToBottom: y = shown.fTop + shown.fHeight - viewHeight; break;
    // A row at 200 and 20 high in a view 100 high gives 200 + 10 - 50 = 160.
    case kScrollToCenter: y = shown.fTop + shown.fHeight / 2.0 - viewHeight / 2.0; break;
    case kScrollIntoView:
    default:
      // Scrolls as little as needed. With the view 100 high at 40, a row from 130 to 150 ends
      // below 140, so the view moves to 50; a row already inside leaves y alone.
      if (shown.fTop < position) y = shown.fTop;
      else if (shown.fTop + shown.fHeight > position + viewHeight) y = shown.fTop + shown.fHeight - viewHeight;
      break;
  }
  const ZmPoint offset = panorama->GetScrollOffset_neg();
  if (!ZmRealEqual(-offset.Y(), y)) panorama->ScrollTo_neg(ZmPoint(offset.X(), -y), true);
}

// Takes the steps of Relayout one by one, because the marking has to fall between flattening,
// which refreshes the index, and arranging, which uses the marks.
void CTreeViewMgr::NodeChanged(const NodeID& node, bool recursive) {
  Layout& l = *fLayout;
  if (!l.fRooted) return;
  l.Flatten();
  // The root has no row and no index, so a recursive change of the root is turned into marking all
  // rows.
  l.MarkStale(node == l.fRoot && recursive, node, recursive);
  if (IPanorama* panorama = l.Panorama()) panorama->BoundsChanged();
  ArrangeWidgets();
  l.SyncScrollBar();
}

void CTreeViewMgr::NodeAdded(const NodeID&) {
  if (fLayout->fRooted) fLayout->Relayout();
}

void CTreeViewMgr::NodeDeleted(const NodeID& node) {
  Layout& l = *fLayout;
  // Forgotten even without a root, so that an equal node added later starts collapsed.
  l.fExpanded.erase(node);
  if (!l.fRooted) return;
  l.Relayout();
  l.DropUnreachableSelection(true);
}

void CTreeViewMgr::ArrangeWidgets() { fLayout->Arrange(); }

int32 CTreeViewMgr::GetNumDisplayedNodes() const { return static_cast<int32>(fLayout->fShown.size()); }

NodeID_rv CTreeViewMgr::GetNthDisplayedNode(int32 index) const {
  if (index < 0 || index >= GetNumDisplayedNodes()) return NodeID();
  return fLayout->fShown[index].fNode;
}

int32 CTreeViewMgr::GetDisplayedIndex(const NodeID& node) const {
  auto found = fLayout->fIndexOf.find(node);
  return found == fLayout->fIndexOf.end() ? -1 : found->second;
}

// In content coordinates over the full width: neither the scroll position nor the level's indent
// is taken into account. A node that is not shown gives an empty rectangle.
ZmRect CTreeViewMgr::GetNodeRect(const NodeID& node) const {
  const int32 index = GetDisplayedIndex(node);
  if (index < 0) return ZmRect();
  const Layout::Shown& shown = fLayout->fShown[index];
  return ZmRect(0.0, shown.fTop, fLayout->RowArea().Width(), shown.fTop + shown.fHeight);
}

// Null also for a shown node that is scrolled out of view.
IControlView* CTreeViewMgr::GetNodeWidget(const NodeID& node) const {
  auto found = fLayout->fActive.find(node);
  return found == fLayout->fActive.end() ? nullptr : found->second.fWidget.get();
}

// Takes the first row's height for all of them and counts whole rows: 110 over 20 gives 5. The
// result is at least 1, even for an empty area.
int32 CTreeViewMgr::GetNumRowsInView() const {
  const ZmReal rowHeight = fLayout->fShown.empty() ? 20.0 : fLayout->fShown.front().fHeight;
  return std::max(1, static_cast<int32>(std::floor(fLayout->RowArea().Height() / rowHeight)));
}

// Counts the spare rows in the pool too.
int32 CTreeViewMgr::GetNodeWidgetCount() const {
  return static_cast<int32>(fLayout->fActive.size() + fLayout->fPool.size());
}
