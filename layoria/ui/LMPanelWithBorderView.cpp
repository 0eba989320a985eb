/*
 * Draws a one-line inset border just inside the panel's local frame, with the shadow colour along
 * the left and top and the light colour along the right and bottom. LM_Draw does nothing but hand
 * its context to DrawBorder.
 */
#include "host/ui/LMPanelWithBorderView.h"

#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMPanelWithBorderView, kPanelWithBorderViewImpl);

LMPanelWithBorderView::LMPanelWithBorderView(IZmUnknown* boss) : LMPanelView(boss) {}
LMPanelWithBorderView::~LMPanelWithBorderView() = default;

void LMPanelWithBorderView::LM_Draw(IGraphicsContext* context) { DrawBorder(context); }

void LMPanelWithBorderView::DrawBorder(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port) return;
  const ZmRect r = GetLocalFrame();
  const RGBColor shadow = WidgetDrawing::Color(kInterfaceShadow);
  const RGBColor light = WidgetDrawing::Color(kInterfaceWhite);
  // Lines on pixel centres: half a point inside the frame.
  WidgetDrawing::Line(port, r.Left() + 0.5, r.Bottom() - 1.0, r.Left() + 0.5, r.Top() + 0.5, shadow);
  // The shadow lines stop one point short so that the light lines, drawn last and over their full
  // length, own the top right and bottom left corners.
  WidgetDrawing::Line(port, r.Left(), r.Top() + 0.5, r.Right() - 1.0, r.Top() + 0.5, shadow);
  WidgetDrawing::Line(port, r.Right() - 0.5, r.Top(), r.Right() - 0.5, r.Bottom(), light);
  WidgetDrawing::Line(port, r.Left(), r.Bottom() - 0.5, r.Right(), r.Bottom() - 0.5, light);
}
