/*
 * Paints a push button in layers, each over the one before: face, light upper half, outline, then
 * centred text. Nothing here changes state; hilite, enabling and text are read through the base
 * class at each Draw.
 */
#include "host/ui/LMButtonView.h"

#include "host/ui/EventUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMButtonView, kButtonViewImpl);

LMButtonView::LMButtonView(IZmUnknown* boss) : LMControlView(boss) {}
LMButtonView::~LMButtonView() = default;

void LMButtonView::Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port || !IsVisible()) return;
  const ZmRect r = GetLocalFrame();
  const bool isDefault = GetWidgetID() == kOKButtonWidgetID;
  const RGBColor face = WidgetDrawing::Color(kInterfaceButtonFace);
  const RGBColor light = WidgetDrawing::Color(kInterfaceWhite);
  const RGBColor shadow = WidgetDrawing::Color(kInterfaceShadow);

  ZmRect body = r;
  body.Inset(0.5, 0.5);
  // A face that is lighter at the top; pressed, it turns darker.
  WidgetDrawing::SetColor(port, IsHilited() ? WidgetDrawing::Mix(face, shadow, 0.45) : face);
  WidgetDrawing::RoundedRectPath(port, body, 3.0);
  port->fill();
  if (!IsHilited()) {
    // Only an unpressed button gets the light upper half. In an 80 by 20 frame it runs from 1.5 to
    // 78.5 across and from 1.5 to 10 down.
    ZmRect upper(body.Left() + 1.0, body.Top() + 1.0, body.Right() - 1.0, body.CenterY());
    WidgetDrawing::FillRect(port, upper, WidgetDrawing::Mix(face, light, 0.55));
  }
  const RGBColor frame = IsEnabled() ? WidgetDrawing::Color(isDefault ? kInterfaceFocusRing : kInterfaceFrame)
                                     : WidgetDrawing::Mix(WidgetDrawing::Color(kInterfaceFrame), face, 0.5);
  WidgetDrawing::SetColor(port, frame);
  port->setlinewidth(isDefault && IsEnabled() ? 2.0 : 1.0);
  ZmRect outline = r;
  // A stroke lies half on each side of its path, so the 2-point default outline needs an inset of
  // 1.0 and the 1-point one 0.5 to stay inside the frame.
  outline.Inset(isDefault ? 1.0 : 0.5, isDefault ? 1.0 : 0.5);
  WidgetDrawing::RoundedRectPath(port, outline, 3.0);
  port->stroke();

  ZmRect textRect = r;
  textRect.Inset(6.0, 0.0);
  if (IsHilited()) textRect.MoveRel(0.0, 1.0);
  WidgetDrawing::DrawText(port, GetDisplayText(), textRect, GetInterfaceFont(), GetTextColor(), kJustifyCenter);
}
