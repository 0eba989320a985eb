// IEventHandler: what a widget does with the user's events. Each answers
// whether it handled the event; an event that is not handled goes to the
// parent widget's handler, and so on up to the window.
//
//   mouse down, up, double-click, wheel: the deepest visible widget under
//       the mouse first; a handler that takes the button down gets the drags
//       and the button up that follow (the mouse is captured for it);
//   keys: the handler that has the keyboard focus first, then the handlers
//       of its widget's parents.
//
// A double-click arrives as button down, up, LButtonDblClk, up. Handlers
// derive from LMControlEventHandler (or LMHostedWidgetEH), which handle
// nothing and fall back on the host's default handling.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/IEvent.h"
#include "host/ui/UIIDs.h"

class IEventHandler : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IEVENTHANDLER };

  virtual bool LButtonDn(IEvent* e) = 0;
  virtual bool LButtonUp(IEvent* e) = 0;
  virtual bool LButtonDblClk(IEvent* e) = 0;
  virtual bool MouseMove(IEvent* e) = 0;
  virtual bool MouseDrag(IEvent* e) = 0;
  virtual bool MouseWheel(IEvent* e) = 0;
  virtual bool KeyDown(IEvent* e) = 0;
  virtual bool KeyUp(IEvent* e) = 0;

  // Keyboard focus. The window asks the handler that has the focus whether
  // it will give it up before the focus moves (an edit box whose text is not
  // valid says no), then tells both sides.
  virtual bool CanHaveKeyFocus() const = 0;
  virtual bool WillingToGiveUpKeyFocus() = 0;
  virtual void BecomeKeyFocus() = 0;
  virtual void GiveUpKeyFocus() = 0;

protected:
  ~IEventHandler() override = default;
};
