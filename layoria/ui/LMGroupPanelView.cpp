/*
 * Draws a rounded frame with a title set into its top edge. It fills in LM_Draw, which the base
 * panel calls after its visibility check and before the children, so they appear on top of the
 * frame.
 */
#include "host/ui/LMGroupPanelView.h"

#include "host/core/LocaleSetting.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMGroupPanelView, kGroupPanelViewImpl);

LMGroupPanelView::LMGroupPanelView(IZmUnknown* boss) : LMPanelView(boss) {}
LMGroupPanelView::~LMGroupPanelView() = default;

void LMGroupPanelView::LM_Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port) return;
  const ZmRect r = GetLocalFrame();
  const WideString title = GetDisplayText();
  const InterfaceFontInfo font = GetInterfaceFont();
  const ZmReal lineHeight = DrawStringUtils::GetLineHeight(font);
  // The frame runs through the middle of the title's line.
  const ZmReal top = title.empty() ? 0.5 : std::floor(lineHeight / 2.0) + 0.5;
  ZmRect box(r.Left() + 0.5, top, r.Right() - 0.5, r.Bottom() - 0.5);
  WidgetDrawing::SetColor(port, WidgetDrawing::Color(kInterfaceShadow));
  port->setlinewidth(1.0);
  WidgetDrawing::RoundedRectPath(port, box, 4.0);
  port->stroke();
  if (title.empty()) return;
  const ZmReal width = std::min(DrawStringUtils::GetStringWidth(title, font), r.Width() - 24.0);
  // In a panel 200 wide, a title of 60 has its label from 8 to 76, or from 124 to 192 in
  // right-to-left locales.
  const ZmReal x = LocaleSetting::IsRightToLeft() ? r.Right() - 12.0 - width - 4.0 : 8.0;
  const ZmRect label(x, 0.0, x + width + 8.0, lineHeight);
  // Blanks the frame behind the title, so it must follow the stroke.
  WidgetDrawing::FillRect(port, label, WidgetDrawing::Color(kInterfaceWindowBackground));
  WidgetDrawing::DrawText(port, title, ZmRect(label.Left() + 4.0, 0.0, label.Right() - 4.0, lineHeight), font,
                          GetTextColor(), kJustifyLeft);
}
