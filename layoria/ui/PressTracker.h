// PressTracker: the mouse handling of controls that are pressed, such as
// buttons, check boxes and radio buttons. The control is hilited while the
// mouse is down over it (and only while it stays over it) and is pressed
// when the button comes up over it; what a press does is the derived
// handler's.
#pragma once

#include "host/ui/LMControlEventHandler.h"

namespace layoria {

class PressTracker : public LMControlEventHandler {
public:
  explicit PressTracker(IZmUnknown* boss);

  bool LButtonDn(IEvent* e) override;
  bool LButtonDblClk(IEvent* e) override;
  bool MouseDrag(IEvent* e) override;
  bool LButtonUp(IEvent* e) override;

protected:
  // The button came up over the control it went down on.
  virtual void Pressed() = 0;
};

}  // namespace layoria
