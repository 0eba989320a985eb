/*
 * Draws a static text widget by handing its text, font, colour and justification to WidgetDrawing
 * over the whole local frame; it fills no background itself, and draws nothing while hidden or
 * without a port.
 */
#include "host/ui/XGMOwnerDrawnStaticTextView.h"

#include "host/ui/IGraphicsContext.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(XGMOwnerDrawnStaticTextView, kStaticTextViewImpl);

XGMOwnerDrawnStaticTextView::XGMOwnerDrawnStaticTextView(IZmUnknown* boss) : LMControlView(boss) {}
XGMOwnerDrawnStaticTextView::~XGMOwnerDrawnStaticTextView() = default;

void XGMOwnerDrawnStaticTextView::Draw(IGraphicsContext* context) {
  if (!context->GetPort() || !IsVisible()) return;
  WidgetDrawing::DrawText(context->GetPort(), GetDisplayText(), GetLocalFrame(), GetInterfaceFont(), GetTextColor(),
                          GetJustification());
}
