/*
 * Draws a panel's own content and then its children, and moves or stretches the children when the
 * panel changes size.
 */
#include "host/ui/LMPanelView.h"

#include "host/ui/GraphicsContext.h"
#include "host/ui/IPanelControlData.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMPanelView, kPanelViewImpl);

LMPanelView::LMPanelView(IZmUnknown* boss) : LMControlView(boss) {}
LMPanelView::~LMPanelView() = default;

void LMPanelView::Draw(IGraphicsContext* context) {
  if (!IsVisible()) return;
  LM_Draw(context);
  DrawChildren(context);
}

// Called even when the context has no port, so overrides must check for one themselves.
void LMPanelView::LM_Draw(IGraphicsContext*) {}

void LMPanelView::DrawChildren(IGraphicsContext* context) {
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (!panel || !context->GetPort()) return;
  const ZmRect update = context->GetUpdateRect();
  for (int32 i = 0; i < panel->Length(); ++i) {
    IControlView* child = panel->GetWidget(i);
    if (!child || !child->IsVisible()) continue;
    const ZmRect frame = child->GetFrame();
    // Children outside the update area are skipped. An update of (0, 0, 100, 100) and a child at
    // (40, 30, 140, 80) meet in (40, 30, 100, 80), which becomes (0, 0, 60, 50) in the child's
    // coordinates.
    ZmRect childUpdate = ZmRect::Intersection(update, frame);
    if (childUpdate.IsEmpty()) continue;
    childUpdate.MoveRel(-frame.Left(), -frame.Top());
    GraphicsContext childContext(context->GetPort(), frame, childUpdate);
    child->Draw(&childContext);
  }
}

void LMPanelView::FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight) {
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (!panel) return;
  const ZmReal dw = GetFrame().Width() - oldWidth;
  const ZmReal dh = GetFrame().Height() - oldHeight;
  for (int32 i = 0; i < panel->Length(); ++i) {
    IControlView* child = panel->GetWidget(i);
    if (!child) continue;
    const FrameBinding b = child->GetFrameBinding();
    ZmRect f = child->GetFrame();
    // When the panel grows from 200 to 250, a child from 150 to 190 bound on both sides ends at
    // 240; bound only right, it moves to 200 to 240; otherwise it stays.
    if ((b & kBindLeft) && (b & kBindRight)) f.SetRight(f.Right() + dw);
    else if (b & kBindRight) f.MoveRel(dw, 0.0);
    if ((b & kBindTop) && (b & kBindBottom)) f.SetBottom(f.Bottom() + dh);
    else if (b & kBindBottom) f.MoveRel(0.0, dh);
    child->SetFrame(f, false);
  }
}
