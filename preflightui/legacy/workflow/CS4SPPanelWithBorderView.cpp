/*
 * Strokes three edges of the panel's frame in two passes, shadow first and light second, inside a
 * saved graphics state. The base class's LM_Draw is not called, so the top edge stays undrawn
 * here. Without a port it asserts and draws nothing.
 */
#include "preflightui/legacy/workflow/CS4SPPanelWithBorderView.h"

#include "host/core/DebugAssert.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(CS4SPPanelWithBorderView, kCS4SPPanelWithBorderViewImpl)

CS4SPPanelWithBorderView::CS4SPPanelWithBorderView(IZmUnknown* boss) : LMPanelWithBorderView(boss) {}
CS4SPPanelWithBorderView::~CS4SPPanelWithBorderView() = default;

void CS4SPPanelWithBorderView::LM_Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port) {
    ZmAssertFail("Penwork failed to get surface pointer");
    return;
  }
  // One-point lines on pixel centres, half a point inside the frame.
  ZmRect inner = GetLocalFrame();
  inner.Inset(0.5, 0.5);
  const RGBColor shadow = InterfaceColor(kInterfaceShadow);
  const RGBColor light = InterfaceColor(kInterfaceWhite);
  port->gsave();
  // Set here so that the border does not depend on the opacity or line width the caller left.
  port->setopacity(1.0);
  port->setlinewidth(1.0);
  port->setrgbcolor(shadow.Red(), shadow.Green(), shadow.Blue());
  port->newpath();
  port->moveto(inner.Right(), inner.Bottom());
  port->lineto(inner.Left(), inner.Bottom());
  port->lineto(inner.Left(), inner.Top());
  port->stroke();
  port->setrgbcolor(light.Red(), light.Green(), light.Blue());
  // A fresh path keeps the bottom and left edges out of the light stroke.
  port->newpath();
  port->moveto(inner.Right(), inner.Top());
  port->lineto(inner.Right(), inner.Bottom());
  port->stroke();
  port->grestore();
}
