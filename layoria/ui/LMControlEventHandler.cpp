/*
 * Gives event handlers their neutral defaults: each mouse and key event is answered with false,
 * and key focus is neither wanted nor held on to. Derived handlers override what they need and use
 * the helpers below to reach the view on the same boss.
 */
#include "host/ui/LMControlEventHandler.h"

#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/WidgetUtils.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

LAYORIA_REGISTER_IMPL(LMControlEventHandler, kControlEventHandlerImpl);

LMControlEventHandler::LMControlEventHandler(IZmUnknown* boss) : CZmUnknown<IEventHandler>(boss) {}
LMControlEventHandler::~LMControlEventHandler() = default;

bool LMControlEventHandler::LButtonDn(IEvent*) { return false; }
bool LMControlEventHandler::LButtonUp(IEvent*) { return false; }
// Goes through LButtonDn, so a handler that overrides only that one treats a double click as
// another press.
bool LMControlEventHandler::LButtonDblClk(IEvent* e) { return LButtonDn(e); }
bool LMControlEventHandler::MouseMove(IEvent*) { return false; }
bool LMControlEventHandler::MouseDrag(IEvent*) { return false; }
bool LMControlEventHandler::MouseWheel(IEvent*) { return false; }
bool LMControlEventHandler::KeyDown(IEvent*) { return false; }
bool LMControlEventHandler::KeyUp(IEvent*) { return false; }
bool LMControlEventHandler::CanHaveKeyFocus() const { return false; }
bool LMControlEventHandler::WillingToGiveUpKeyFocus() { return true; }
void LMControlEventHandler::BecomeKeyFocus() {}
void LMControlEventHandler::GiveUpKeyFocus() {}

IControlView* LMControlEventHandler::GetView() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  return view.get();  // a part of this handler's own boss
}

ZmPoint LMControlEventHandler::ViewPoint(const IEvent* e) const {
  // Without a view on the boss the point stays in window coordinates.
  IControlView* view = GetView();
  return view ? WidgetUtils::WindowToView(view, e->GetWindowPosition()) : e->GetWindowPosition();
}

// Being enabled and being shown are both asked of the hierarchy helpers, not of this view's own
// flags.
bool LMControlEventHandler::IsViewActive() const {
  return WidgetUtils::IsEnabledInHierarchy(this) && WidgetUtils::IsShown(this);
}
