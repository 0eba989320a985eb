/*
 * Fills the box with the interface's palette background and then has the base class draw the
 * border around it.
 */
#include "preflightui/source/panel/PreflightUIInfoBoxBorderPanelView.h"

#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/InterfaceColors.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUIInfoBoxBorderPanelView, kPreflightUIInfoBoxBorderPanelViewImpl)

PreflightUIInfoBoxBorderPanelView::PreflightUIInfoBoxBorderPanelView(IZmUnknown* boss) : LMPanelWithBorderView(boss) {}

void PreflightUIInfoBoxBorderPanelView::LM_Draw(IGraphicsContext* context) {
  if (IGraphicsPort* port = context->GetPort()) {
    ZmRect inside = GetLocalFrame();
    // The fill stops one unit short of each edge, leaving that strip to the border.
    inside.Inset(1.0, 1.0);
    const RGBColor background = InterfaceColor(kInterfacePaletteBackground);
    port->setrgbcolor(background.Red(), background.Green(), background.Blue());
    port->rectfill(inside);
  }
  // Drawn after the fill, and also when there is no port to fill through.
  DrawBorder(context);
}
