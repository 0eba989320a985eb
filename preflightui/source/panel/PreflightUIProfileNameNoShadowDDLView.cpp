/*
 * Draws a drop-down's button as a bare filled triangle, overriding the base view's drawing of it
 * and leaving the rest of the drop-down to that view.
 */
#include "preflightui/source/panel/PreflightUIProfileNameNoShadowDDLView.h"

#include "host/core/LocaleSetting.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUIProfileNameNoShadowDDLView, kPreflightUIProfileNameNoShadowDDLViewImpl)

PreflightUIProfileNameNoShadowDDLView::PreflightUIProfileNameNoShadowDDLView(IZmUnknown* boss)
    : LMDropDownListView(boss) {}

PreflightUIProfileNameNoShadowDDLView::~PreflightUIProfileNameNoShadowDDLView() = default;

void PreflightUIProfileNameNoShadowDDLView::DrawDropDownButton(IGraphicsContext* context) {
  IGraphicsPort* port = context ? context->GetPort() : nullptr;
  if (!port) return;
  // Only the arrow, in the text's colour, at the end where the list opens.
  const ZmRect r = GetLocalFrame();
  // The triangle's centre lies half of kArrowWidth in from the edge.
  const ZmReal cx = LocaleSetting::IsRightToLeft() ? r.Left() + kArrowWidth / 2.0 : r.Right() - kArrowWidth / 2.0;
  const ZmReal cy = r.CenterY();
  const RGBColor color = GetTextColor();
  port->setrgbcolor(color.Red(), color.Green(), color.Blue());
  port->newpath();
  // The corners are offsets from the centre: with cx 100 and cy 20 they are (96.5, 18.5), (103.5,
  // 18.5) and (100, 22.5), so 7 wide and 4 high.
  port->moveto(cx - 3.5, cy - 1.5);
  port->lineto(cx + 3.5, cy - 1.5);
  port->lineto(cx, cy + 2.5);
  port->closepath();
  port->fill();
}

