/*
 * Draws an icon as a button: a rounded dark background while pressed, then the icon centred over
 * it. Icon and enabling are read from the base class at each Draw.
 */
#include "host/ui/LMIconButtonView.h"

#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/PNGIcon.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMIconButtonView, kIconButtonViewImpl);

LMIconButtonView::LMIconButtonView(IZmUnknown* boss) : LMControlView(boss) {}
LMIconButtonView::~LMIconButtonView() = default;

void LMIconButtonView::Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port || !IsVisible()) return;
  const ZmRect r = GetLocalFrame();
  if (IsHilited()) {
    ZmRect face = r;
    face.Inset(0.5, 0.5);
    WidgetDrawing::SetColor(port, WidgetDrawing::Color(kInterfaceShadow));
    WidgetDrawing::RoundedRectPath(port, face, 3.0);
    port->fill();
  }
  // Resource 0 means no icon; the test comes after the background, so such a button still shows
  // being pressed.
  if (GetRsrcID() == 0) return;
  PNGIcon::Load(GetRsrcPluginID(), GetRsrcID())->DrawCentered(port, r.GetCenter(), !IsEnabled());
}
