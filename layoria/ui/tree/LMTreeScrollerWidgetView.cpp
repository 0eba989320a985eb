/*
 * Paints the background that a tree's rows lie on and keeps the insets that narrow the area they
 * are seen in. The insets live in two places: this view's fields, which can be set at any time,
 * and the boss's ITreeRowArea, which answers for them once it can be reached. The selection is
 * drawn here rather than by the rows, by asking the tree's controller about the node of each
 * child. A change of size goes to the panorama first and then to the tree's manager, which
 * arranges the rows.
 */
#include "host/ui/tree/LMTreeScrollerWidgetView.h"

#include <algorithm>

#include "host/ui/IGraphicsContext.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "host/ui/tree/IVisibleArea.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/tree/ITreeRowArea.h"
#include "layoria/ui/tree/TreeParts.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMTreeScrollerWidgetView, kTreeScrollerViewImpl);

LMTreeScrollerWidgetView::LMTreeScrollerWidgetView(IZmUnknown* boss) : LMPanelView(boss) {}
LMTreeScrollerWidgetView::~LMTreeScrollerWidgetView() = default;

// Negative insets become 0 here, so SetContentInsets(-4, 20) keeps 0 and 20. The fields hold them
// for the later calls of HandOverInsets in case the row area cannot be reached yet.
void LMTreeScrollerWidgetView::SetContentInsets(int32 top, int32 bottom) {
  fTopInset = std::max(0, top);
  fBottomInset = std::max(0, bottom);
  HandOverInsets();
}

void LMTreeScrollerWidgetView::Init(WidgetID widgetID, const ZmRect& frame, RsrcID rsrcID) {
  LMPanelView::Init(widgetID, frame, rsrcID);
  HandOverInsets();
}

void LMTreeScrollerWidgetView::DoPostCreate() {
  LMPanelView::DoPostCreate();
  HandOverInsets();
}

// The row area is a later part of the boss: insets set by a derived view's
// constructor reach it once the boss is whole.
void LMTreeScrollerWidgetView::HandOverInsets() {
  InterfacePtr<ITreeRowArea> area(this, IID_ITREEROWAREA);
  if (area) area->SetInsets(fTopInset, fBottomInset);
}

// The row area's answer wins over the field, which only stands in when the boss has no row area.
int32 LMTreeScrollerWidgetView::GetTopInset() const {
  InterfacePtr<ITreeRowArea> area(this, IID_ITREEROWAREA);
  return area ? area->GetTopInset() : fTopInset;
}

int32 LMTreeScrollerWidgetView::GetBottomInset() const {
  InterfacePtr<ITreeRowArea> area(this, IID_ITREEROWAREA);
  return area ? area->GetBottomInset() : fBottomInset;
}

// Without a row area the whole local frame counts, with no insets taken off.
ZmRect LMTreeScrollerWidgetView::GetRowArea() const {
  InterfacePtr<ITreeRowArea> area(this, IID_ITREEROWAREA);
  return area ? area->GetRowArea() : GetLocalFrame();
}

ZmRect LMTreeScrollerWidgetView::GetRowAreaInWindow() const {
  InterfacePtr<ITreeRowArea> area(this, IID_ITREEROWAREA);
  return area ? area->GetRowAreaInWindow() : GetBBox();
}

void LMTreeScrollerWidgetView::LM_Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port) return;
  const ZmRect bounds = GetLocalFrame();
  // The fill must come before the selection, which is painted over it.
  WidgetDrawing::FillRect(port, bounds, WidgetDrawing::Color(kInterfacePaletteBackground));
  // The selection spans the whole width behind the selected rows.
  InterfacePtr<ITreeViewController> controller = TreeParts::Find<ITreeViewController>(this);
  InterfacePtr<IPanelControlData> rows(this, IID_IPANELCONTROLDATA);
  if (!controller || !rows) return;
  const RGBColor selection = WidgetDrawing::Color(kInterfaceSelectionBackground);
  for (int32 i = 0; i < rows->Length(); ++i) {
    IControlView* row = rows->GetWidget(i);
    InterfacePtr<ITreeNodeIDData> node(row, IID_ITREENODEIDDATA);
    // Hidden rows are passed over, or a band would appear where no row shows.
    if (!row || !node || !row->IsVisible() || !controller->IsSelected(node->Get())) continue;
    const ZmRect frame = row->GetFrame();
    // Height comes from the row and width from the scroller: with bounds from 0 to 200, a row at
    // 16 to 180 across and 40 to 60 down gets a band from 0 to 200 across and 40 to 60 down.
    WidgetDrawing::FillRect(port, ZmRect(bounds.Left(), frame.Top(), bounds.Right(), frame.Bottom()), selection);
  }
}

void LMTreeScrollerWidgetView::FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight) {
  LMPanelView::FrameSizeChanged(oldWidth, oldHeight);
  InterfacePtr<IPanorama> panorama(this, IID_IPANORAMA);
  if (panorama) panorama->ViewSizeChanged();
  // Rows given a new width are filled again by the manager.
  InterfacePtr<ITreeViewMgr> mgr = TreeParts::Find<ITreeViewMgr>(this);
  if (mgr) mgr->ArrangeWidgets();
}

namespace {
// The scroller's row area for widgets inside it (in-line editing asks
// whether a field is shown whole).
class TreeScrollerVisibleArea final : public CZmUnknown<IVisibleArea> {
public:
  explicit TreeScrollerVisibleArea(IZmUnknown* boss) : CZmUnknown<IVisibleArea>(boss) {}
  // Both answers are in window coordinates, so callers need not know which one they got. The
  // fallback is the view's whole bounding box, and an empty rectangle if there is no view either.
  ZmRect GetVisibleArea() const override {
    InterfacePtr<ITreeRowArea> area(this, IID_ITREEROWAREA);
    if (area) return area->GetRowAreaInWindow();
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    return view ? view->GetBBox() : ZmRect();
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(TreeScrollerVisibleArea, kTreeScrollerVisibleAreaImpl);
