/*
 * Draws the icon named by the view's resource IDs in the centre of its frame, telling it when the
 * view is disabled; resource 0 draws nothing.
 */
#include "host/ui/LMIconView.h"

#include "host/ui/IGraphicsContext.h"
#include "host/ui/PNGIcon.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMIconView, kIconViewImpl);

LMIconView::LMIconView(IZmUnknown* boss) : LMControlView(boss) {}
LMIconView::~LMIconView() = default;

void LMIconView::Draw(IGraphicsContext* context) {
  if (!context->GetPort() || !IsVisible() || GetRsrcID() == 0) return;
  PNGIcon::Load(GetRsrcPluginID(), GetRsrcID())->DrawCentered(context->GetPort(), GetLocalFrame().GetCenter(), !IsEnabled());
}
