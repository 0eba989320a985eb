/*
 * The area in which the tree's rows lie: it works out which part of itself rows may use, paints
 * the background and the selection behind them, and passes size changes on. The row area is the
 * bounding box cut to the local frame, less the top and bottom insets. It is given in local
 * coordinates for layout and in window coordinates for widgets that ask through IVisibleArea. A
 * resize first updates the panorama and then the tree manager.
 */
#include "host/ui/tree/LMTreeScrollerWidgetView.h"

#include <algorithm>

#include "host/ui/IGraphicsContext.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/CTreeViewMgr.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "host/ui/tree/IVisibleArea.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/tree/TreeParts.h"

LAYORIA_REGISTER_PERSIST_IMPL(LMTreeScrollerWidgetView, kTreeScrollerViewImpl);

LMTreeScrollerWidgetView::LMTreeScrollerWidgetView(IZmUnknown* boss) : LMPanelView(boss) {}
LMTreeScrollerWidgetView::~LMTreeScrollerWidgetView() = default;

// Negative insets count as 0. The panorama is told because its view size depends on the space
// available.
void LMTreeScrollerWidgetView::SetContentInsets(int32 top, int32 bottom) {
  fTopInset = std::max(0, top);
  fBottomInset = std::max(0, bottom);
  InterfacePtr<IPanorama> panorama(this, IID_IPANORAMA);
  if (panorama) panorama->ViewSizeChanged();
}

namespace {
// Where |view|'s frame lies in the window, whatever its GetBBox answers.
ZmPoint FrameOriginInWindow(const IControlView* view) {
  const ZmRect frame = view->GetFrame();
  InterfacePtr<IWidgetParent> link(view, IID_IWIDGETPARENT);
  InterfacePtr<IControlView> parent(link ? link->GetParent() : nullptr, IID_ICONTROLVIEW);
  if (!parent) return frame.LeftTop();
  // The origin is built from the parent's box and this view's frame, because the view's own box
  // may be narrowed and would then give a shifted origin.
  const ZmRect parentBox = parent->GetBBox();
  return ZmPoint(parentBox.Left() + frame.Left(), parentBox.Top() + frame.Top());
}
}  // namespace

ZmRect LMTreeScrollerWidgetView::GetRowArea() const {
  // The bounding box may be narrowed by a derived view.
  const ZmPoint origin = FrameOriginInWindow(this);
  ZmRect area = GetBBox();
  // Moves the box from window to local coordinates, so that it can be cut against the local frame.
  area.MoveRel(-origin.X(), -origin.Y());
  area.Intersect(GetLocalFrame());
  area.SetTop(area.Top() + fTopInset);
  // Insets larger than the area leave it empty instead of inverted: at height 100 with insets 20
  // and 90, top and bottom both end at 20.
  area.SetBottom(std::max(area.Top(), area.Bottom() - fBottomInset));
  return area;
}

ZmRect LMTreeScrollerWidgetView::GetRowAreaInWindow() const {
  const ZmPoint origin = FrameOriginInWindow(this);
  ZmRect area = GetRowArea();
  area.MoveRel(origin.X(), origin.Y());
  return area;
}

void LMTreeScrollerWidgetView::LM_Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port) return;
  const ZmRect bounds = GetLocalFrame();
  WidgetDrawing::FillRect(port, bounds, WidgetDrawing::Color(kInterfacePaletteBackground));
  // The selection spans the whole width behind the selected rows.
  InterfacePtr<ITreeViewController> controller = TreeParts::Find<ITreeViewController>(this);
  InterfacePtr<IPanelControlData> rows(this, IID_IPANELCONTROLDATA);
  if (!controller || !rows) return;
  const RGBColor selection = WidgetDrawing::Color(kInterfaceSelectionBackground);
  for (int32 i = 0; i < rows->Length(); ++i) {
    IControlView* row = rows->GetWidget(i);
    InterfacePtr<ITreeNodeIDData> node(row, IID_ITREENODEIDDATA);
    // Hidden rows are skipped because they may still carry the ID of a selected node.
    if (!row || !node || !row->IsVisible() || !controller->IsSelected(node->Get())) continue;
    const ZmRect frame = row->GetFrame();
    // The row's own frame may be indented, so only its top and bottom are used, while left and
    // right come from the scroller.
    WidgetDrawing::FillRect(port, ZmRect(bounds.Left(), frame.Top(), bounds.Right(), frame.Bottom()), selection);
  }
}

void LMTreeScrollerWidgetView::FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight) {
  LMPanelView::FrameSizeChanged(oldWidth, oldHeight);
  InterfacePtr<IPanorama> panorama(this, IID_IPANORAMA);
  // The panorama goes first, so that the manager arranges rows against the new view size.
  if (panorama) panorama->ViewSizeChanged();
  InterfacePtr<ITreeViewMgr> mgr = TreeParts::Find<ITreeViewMgr>(this);
  // The host's own manager has a separate entry for a resized area; other managers are simply
  // asked to arrange their widgets again.
  if (auto* host = dynamic_cast<CTreeViewMgr*>(mgr.get())) host->RowAreaResized();
  else if (mgr) mgr->ArrangeWidgets();
}

namespace {
// The scroller's row area for widgets inside it (in-line editing asks
// whether a field is shown whole).
class TreeScrollerVisibleArea final : public CZmUnknown<IVisibleArea> {
public:
  explicit TreeScrollerVisibleArea(IZmUnknown* boss) : CZmUnknown<IVisibleArea>(boss) {}
  ZmRect GetVisibleArea() const override {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    // Window coordinates are used here, matching the GetBBox fallback below, so callers can
    // compare either result with a widget's box.
    if (auto* scroller = dynamic_cast<LMTreeScrollerWidgetView*>(view.get())) return scroller->GetRowAreaInWindow();
    return view ? view->GetBBox() : ZmRect();
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(TreeScrollerVisibleArea, kTreeScrollerVisibleAreaImpl);
