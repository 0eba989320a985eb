/*
 * Follows a press through the view's hilite flag, the only state used here: the down sets it, a
 * drag recomputes it by hit test, and the up clears it and decides whether to call Pressed.
 */
#include "layoria/ui/PressTracker.h"

#include "host/ui/IControlView.h"

namespace layoria {

PressTracker::PressTracker(IZmUnknown* boss) : LMControlEventHandler(boss) {}

bool PressTracker::LButtonDn(IEvent* e) {
  if (!IsViewActive()) return LMControlEventHandler::LButtonDn(e);
  GetView()->Hilite(true);
  return true;
}

bool PressTracker::LButtonDblClk(IEvent* e) { return LButtonDn(e); }

bool PressTracker::MouseDrag(IEvent* e) {
  GetView()->Hilite(GetView()->HitTest(ViewPoint(e)));
  return true;
}

bool PressTracker::LButtonUp(IEvent* e) {
  IControlView* view = GetView();
  // Read before the next line clears it.
  const bool wasDown = view->IsHilited();
  view->Hilite(false);
  if (wasDown && view->HitTest(ViewPoint(e))) Pressed();
  return true;
}

}  // namespace layoria
