/*
 * Draws a radio button as a filled and outlined circle, with a dot when its state data says it is
 * selected, and its label beside it. The box rectangle, label text and font come from inherited
 * methods.
 */
#include "host/ui/LMRadioButtonView.h"

#include "host/core/LocaleSetting.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/ITriStateControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMRadioButtonView, kRadioButtonViewImpl);

LMRadioButtonView::LMRadioButtonView(IZmUnknown* boss) : LMCheckBoxView(boss) {}
LMRadioButtonView::~LMRadioButtonView() = default;

void LMRadioButtonView::Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port || !IsVisible()) return;
  InterfacePtr<ITriStateControlData> state(this, IID_ITRISTATECONTROLDATA);
  const bool selected = state && state->IsSelected();
  ZmRect circle = GetBoxRect();
  const RGBColor field = WidgetDrawing::Color(IsEnabled() ? kInterfaceEditBackground : kInterfaceWindowBackground);
  // The hilite is shown by mixing the field with the shadow colour, with a weight of 0.4.
  WidgetDrawing::SetColor(port, IsHilited() ? WidgetDrawing::Mix(field, WidgetDrawing::Color(kInterfaceShadow), 0.4) : field);
  WidgetDrawing::EllipsePath(port, circle);
  port->fill();
  // Half a point on each side keeps the one-point outline inside the box instead of straddling its
  // edge.
  circle.Inset(0.5, 0.5);
  WidgetDrawing::SetColor(port, WidgetDrawing::Color(IsEnabled() ? kInterfaceFrame : kInterfaceShadow));
  port->setlinewidth(1.0);
  WidgetDrawing::EllipsePath(port, circle);
  port->stroke();
  if (selected) {
    ZmRect dot = GetBoxRect();
    // 3.5 on each side leaves a dot 7 points smaller across than the box: a 13-point box would
    // give a 6-point dot.
    dot.Inset(3.5, 3.5);
    WidgetDrawing::SetColor(port, WidgetDrawing::Color(IsEnabled() ? kInterfaceText : kInterfaceDisabledText));
    WidgetDrawing::EllipsePath(port, dot);
    port->fill();
  }
  const ZmRect r = GetLocalFrame();
  const ZmRect box = GetBoxRect();
  const bool rtl = LocaleSetting::IsRightToLeft();
  // Right to left, the label ends kTextGap before the box and is justified towards it.
  const ZmRect text = rtl ? ZmRect(r.Left(), r.Top(), box.Left() - kTextGap, r.Bottom())
                          : ZmRect(box.Right() + kTextGap, r.Top(), r.Right(), r.Bottom());
  WidgetDrawing::DrawText(port, GetDisplayText(), text, GetInterfaceFont(), GetTextColor(),
                          rtl ? kJustifyRight : kJustifyLeft);
}
