/*
 * Provides the default row widgets of a tree: it creates them from registered styles, measures
 * their heights and fills them for a node. The tree manager asks for heights while flattening, and
 * for types, new rows and filling while arranging. Since rows pass from node to node, filling has
 * to set whatever depends on the node afresh, including states that were switched off for the last
 * one. Without any registered style a built-in row is used.
 */
#include "host/ui/tree/CTreeViewWidgetMgr.h"

#include <algorithm>

#include "host/core/LocaleSetting.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/tree/CTreeViewMgr.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/core/Application.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/tree/ITreeRowArea.h"
#include "layoria/ui/tree/ITreeViewParts.h"

using namespace layoria;

LAYORIA_REGISTER_IMPL(CTreeViewWidgetMgr, kTreeViewWidgetMgrImpl);

namespace {
// Mirrors a row's children once for a right-to-left interface: each child
// keeps its distance to the other edge, and its horizontal binding swaps.
void MirrorChildren(IControlView* row) {
  InterfacePtr<IPanelControlData> children(row, IID_IPANELCONTROLDATA);
  if (!children) return;
  const ZmReal width = row->GetFrame().Width();
  for (int32 i = 0; i < children->Length(); ++i) {
    IControlView* child = children->GetWidget(i);
    if (!child) continue;
    ZmRect f = child->GetFrame();
    // In a row 200 wide a child from 10 to 60 goes to 140 to 190. Doing it again brings it back,
    // so one routine serves both directions.
    child->SetFrame(ZmRect(width - f.Right(), f.Top(), width - f.Left(), f.Bottom()), false);
    FrameBinding b = child->GetFrameBinding();
    const bool left = b & kBindLeft, right = b & kBindRight;
    // A child bound to both edges or to neither keeps its binding.
    if (left != right) b = (b & ~(kBindLeft | kBindRight)) | (left ? kBindRight : kBindLeft);
    child->SetFrameBinding(b);
    if (child->GetJustification() == kJustifyLeft) child->SetJustification(kJustifyRight, false);
    else if (child->GetJustification() == kJustifyRight) child->SetJustification(kJustifyLeft, false);
  }
}
}  // namespace

CTreeViewWidgetMgr::CTreeViewWidgetMgr(IZmUnknown* boss) : CZmUnknown<ITreeViewWidgetMgr>(boss) {}
CTreeViewWidgetMgr::~CTreeViewWidgetMgr() = default;

// Registering a type again replaces its style in place, so the first style stays the default one.
// The remembered height is dropped because the new resource may have another.
void CTreeViewWidgetMgr::RegisterStyleWidget(WidgetID widgetType, RsrcID rsrcID, PluginID plugin) {
  for (Style& style : fStyles)
    if (style.fWidgetType == widgetType) {
      style = Style{widgetType, rsrcID, plugin};
      fHeights.erase(widgetType);
      return;
    }
  fStyles.push_back(Style{widgetType, rsrcID, plugin});
}

// The pointer leads into fStyles and holds until the next registration.
const CTreeViewWidgetMgr::Style* CTreeViewWidgetMgr::FindStyle(WidgetID widgetType) const {
  for (const Style& style : fStyles)
    if (style.fWidgetType == widgetType) return &style;
  return nullptr;
}

IControlView* CTreeViewWidgetMgr::CreateStyleWidget(WidgetID widgetType) const {
  const Style* style = FindStyle(widgetType);
  if (!style) return nullptr;
  return CreateObject2<IControlView>(RsrcSpec::View(style->fPlugin, style->fRsrcID));
}

// Tries the node's own type, then the first registered style, and falls back to the built-in row
// when no style is registered. The caller takes over the reference.
IControlView* CTreeViewWidgetMgr::CreateWidgetForNode(const NodeID& node) const {
  if (IControlView* row = CreateStyleWidget(GetWidgetTypeForNode(node))) return row;
  if (!fStyles.empty()) return CreateStyleWidget(fStyles.front().fWidgetType);
  return CreateObject2<IControlView>(RsrcSpec::View(kLayoriaHostPluginID, kTreeNodeRowRsrcID));
}

WidgetID CTreeViewWidgetMgr::GetWidgetTypeForNode(const NodeID&) const {
  return fStyles.empty() ? kTreeNodeDefaultWidgetType : fStyles.front().fWidgetType;
}

// The first call for a type creates a row just to measure it; later calls use the remembered
// height. All nodes of one type therefore share one height, and a row without a height of its own
// gets the default.
ZmReal CTreeViewWidgetMgr::GetNodeWidgetHeight(const NodeID& node) const {
  const WidgetID type = GetWidgetTypeForNode(node);
  if (auto known = fHeights.find(type); known != fHeights.end()) return known->second;
  InterfacePtr<IControlView> row(CreateWidgetForNode(node));
  const ZmReal height = row && row->GetFrame().Height() > 0.0 ? row->GetFrame().Height() : kDefaultNodeWidgetHeight;
  fHeights[type] = height;
  return height;
}

ITreeViewHierarchyAdapter* CTreeViewWidgetMgr::QueryHierarchyAdapter() const {
  return static_cast<ITreeViewHierarchyAdapter*>(QueryInterface(IID_ITREEVIEWHIERARCHYADAPTER));
}

ITreeViewMgr* CTreeViewWidgetMgr::QueryTreeViewMgr() const {
  return static_cast<ITreeViewMgr*>(QueryInterface(IID_ITREEVIEWMGR));
}

// Counts the steps up to the root: the root is 0, its children 1, their children 2. The limit ends
// the climb if the parents form a loop.
int32 CTreeViewWidgetMgr::GetNodeDepth(const NodeID& node) const {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryHierarchyAdapter());
  InterfacePtr<ITreeViewMgr> mgr(QueryTreeViewMgr());
  if (!adapter || !node) return 0;
  // The manager's root is preferred because it is the one being shown; the adapter may already
  // have a new one.
  const NodeID root = mgr ? mgr->GetRootNode() : adapter->GetRootNode();
  int32 depth = 0;
  NodeID at = node;
  while (at && !(at == root) && depth < 100000) {
    at = adapter->GetParentNode(at);
    ++depth;
  }
  return depth;
}

// Matches the indent the tree manager gives the row's frame: none for the root's children, one
// step for each level below.
ZmReal CTreeViewWidgetMgr::GetLevelIndent(const NodeID& node) const {
  return std::max(0, GetNodeDepth(node) - 1) * CTreeViewMgr::kIndentPerLevel;
}

// Extra indent for a node, added to that of its level.
ZmReal CTreeViewWidgetMgr::GetIndentForNode(const NodeID&) const { return 0.0; }

void CTreeViewWidgetMgr::HideExpanderIfNotExpandable(const NodeID& node, IControlView* widget) {
  InterfacePtr<IPanelControlData> children(widget, IID_IPANELCONTROLDATA);
  IControlView* expander = children ? children->FindWidget(kExpanderWidgetID) : nullptr;
  if (!expander) return;
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryHierarchyAdapter());
  // Set both ways, as a recycled row may come from a node whose expander was hidden.
  expander->Show(adapter && adapter->GetNumChildren(node) > 0);
}

bool CTreeViewWidgetMgr::FillNodeWidget(const NodeID& node, IControlView* widget) {
  InterfacePtr<IPanelControlData> children(widget, IID_IPANELCONTROLDATA);
  IControlView* name = children ? children->FindWidget(kTreeNodeNameWidgetID) : nullptr;
  InterfacePtr<ITextControlData> text(name, IID_ITEXTCONTROLDATA);
  if (!text) return false;
  // The description is the node's own text and is shown untranslated.
  text->SetString(ZmString(node.GetDescription(), ZmString::kNoTranslate), true, false);
  return true;
}

// Expects a frame freshly set by the caller, since the node's indent is taken off that frame; a
// second call on the same frame would indent twice. The result says whether the row had a name
// text to fill.
bool CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32) {
  if (!widget) return false;
  InterfacePtr<ITreeNodeIDData> data(widget, IID_ITREENODEIDDATA);
  if (data) data->Set(node);
  // Rows are recycled: a row remembers whether its children were mirrored.
  InterfacePtr<IBoolData> mirrored(widget, IID_ITREENODEMIRRORED);
  const bool rtl = LocaleSetting::IsRightToLeft();
  // Mirrors when the row's state differs from the interface, so a recycled row is not flipped back
  // by accident. It happens before the frame is narrowed, because the mirroring uses the row's
  // present width.
  if (mirrored && mirrored->GetBool() != rtl) {
    MirrorChildren(widget);
    mirrored->Set(rtl);
  }
  InterfacePtr<IPanelControlData> children(widget, IID_IPANELCONTROLDATA);
  IControlView* expander = children ? children->FindWidget(kExpanderWidgetID) : nullptr;
  InterfacePtr<IBooleanControlData> expanded(expander, IID_IBOOLEANCONTROLDATA);
  InterfacePtr<ITreeViewMgr> mgr(QueryTreeViewMgr());
  if (expanded) expanded->Set(mgr && mgr->IsNodeExpanded(node), false, false);
  HideExpanderIfNotExpandable(node, widget);
  const ZmReal indent = GetIndentForNode(node);
  ZmRect frame = widget->GetFrame();
  // The indent comes off the side where reading starts, and the clamp stops at an empty row
  // instead of letting the edges cross.
  if (rtl) frame.SetRight(std::max(frame.Left(), frame.Right() - indent));
  else frame.SetLeft(std::min(frame.Right(), frame.Left() + indent));
  widget->SetFrame(frame, false);
  return FillNodeWidget(node, widget);
}

void CTreeViewWidgetMgr::RegisterStyles() {}

// The width the tree manager lays rows out to. The scroller's row area comes first, the same area
// the manager places rows in, then the scroller's frame, then the tree's own.
ZmReal CTreeViewWidgetMgr::GetTreeViewWidth() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  InterfacePtr<ITreeViewParts> parts(this, IID_ITREEVIEWPARTS);
  IControlView* scroller = parts ? parts->GetScroller() : nullptr;
  if (InterfacePtr<ITreeRowArea> rows(scroller, IID_ITREEROWAREA); rows) return rows->GetRowArea().Width();
  if (scroller) return scroller->GetFrame().Width();
  return view ? view->GetFrame().Width() : 0.0;
}
