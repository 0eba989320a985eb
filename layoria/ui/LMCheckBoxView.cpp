/*
 * Paints a check box and its label from the state held in the boss's ITriStateControlData. The box
 * is placed first, and the label takes what is left of the frame beside it, so both mirror
 * together for right-to-left locales. Clicks are not handled here; a changed state shows at the
 * next Draw.
 */
#include "host/ui/LMCheckBoxView.h"

#include <cmath>

#include "host/core/LocaleSetting.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/ITriStateControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMCheckBoxView, kCheckBoxViewImpl);

LMCheckBoxView::LMCheckBoxView(IZmUnknown* boss) : LMControlView(boss) {}
LMCheckBoxView::~LMCheckBoxView() = default;

ZmRect LMCheckBoxView::GetBoxRect() const {
  const ZmRect r = GetLocalFrame();
  // Rounding down keeps the box edges on whole coordinates: were kBoxSize 12, a 21-point frame
  // would give 10.5 - 6 = 4.5, hence 4.
  const ZmReal top = std::floor(r.CenterY() - kBoxSize / 2.0);
  const ZmReal left = LocaleSetting::IsRightToLeft() ? r.Right() - kBoxSize - 1.0 : 1.0;
  return ZmRect::FromOriginAndSize(left, top, kBoxSize, kBoxSize);
}

void LMCheckBoxView::Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port || !IsVisible()) return;
  InterfacePtr<ITriStateControlData> state(this, IID_ITRISTATECONTROLDATA);
  // A boss without state data is drawn as unselected.
  const ITriStateControlData::TriState value = state ? state->GetState() : ITriStateControlData::kUnselected;
  const ZmRect box = GetBoxRect();
  const RGBColor field = WidgetDrawing::Color(IsEnabled() ? kInterfaceEditBackground : kInterfaceWindowBackground);
  WidgetDrawing::FillRect(port, box, IsHilited() ? WidgetDrawing::Mix(field, WidgetDrawing::Color(kInterfaceShadow), 0.4) : field);
  WidgetDrawing::FrameRect(port, box, WidgetDrawing::Color(IsEnabled() ? kInterfaceFrame : kInterfaceShadow));
  const RGBColor mark = WidgetDrawing::Color(IsEnabled() ? kInterfaceText : kInterfaceDisabledText);
  if (value == ITriStateControlData::kSelected) {
    WidgetDrawing::SetColor(port, mark);
    port->setlinewidth(2.0);
    port->newpath();
    // The tick uses fixed offsets from the box's corner and does not scale, so a change of
    // kBoxSize needs new points here. The dash for the unknown state follows the box.
    port->moveto(box.Left() + 2.5, box.Top() + 6.0);
    port->lineto(box.Left() + 5.0, box.Top() + 9.0);
    port->lineto(box.Left() + 9.5, box.Top() + 3.0);
    port->stroke();
  } else if (value == ITriStateControlData::kUnknown) {
    WidgetDrawing::FillRect(port, ZmRect(box.Left() + 3.0, box.CenterY() - 1.0, box.Right() - 3.0, box.CenterY() + 1.0), mark);
  }
  const ZmRect r = GetLocalFrame();
  const bool rtl = LocaleSetting::IsRightToLeft();
  // The label starts kTextGap from the side of the box that faces the text.
  const ZmRect text = rtl ? ZmRect(r.Left(), r.Top(), box.Left() - kTextGap, r.Bottom())
                          : ZmRect(box.Right() + kTextGap, r.Top(), r.Right(), r.Bottom());
  WidgetDrawing::DrawText(port, GetDisplayText(), text, GetInterfaceFont(), GetTextColor(),
                          rtl ? kJustifyRight : kJustifyLeft);
}
