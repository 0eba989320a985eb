/*
 * Lets a handler repaint its view, if it has one, and pass key focus to a given handler, or itself
 * on null.
 */
#include "host/ui/LMHostedWidgetEH.h"

#include "host/ui/EventUtils.h"
#include "host/ui/IControlView.h"

LMHostedWidgetEH::LMHostedWidgetEH(IZmUnknown* boss) : LMControlEventHandler(boss) {}
LMHostedWidgetEH::~LMHostedWidgetEH() = default;

void LMHostedWidgetEH::InvalidateView() const {
  if (IControlView* view = GetView()) view->Invalidate();
}

bool LMHostedWidgetEH::TakeKeyFocus(IEventHandler* handler) { return EventUtils::SetKeyFocus(handler ? handler : this); }
