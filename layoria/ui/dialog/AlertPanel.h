// The parts of the host's alert dialog (view kAlertViewRsrcID): what it
// shows and what was answered (IAlertData on kAlertPanelWidgetBoss), its view
// (the icon, the default button's ring) and its observer (a button press
// answers and closes).
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/ui/dialog/DialogIDs.h"

namespace layoria {

class IAlertData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IALERTDATA };

  int32 fIcon = 0;
  int16 fDefaultButton = 0;  // 1 to 3, 0: none
  int16 fCancelButton = 0;
  std::vector<int16> fButtons;  // the button numbers shown, in order
  // The answer: the button pressed (0: none) and the check box then.
  int16 fPressed = 0;
  bool fBoxChecked = false;

protected:
  ~IAlertData() override = default;
};

namespace AlertPanel {
// The widget of button |number| (1 to 3).
WidgetID ButtonWidget(int16 number);
// 1 to 3 for an alert button's widget, 0 otherwise.
int16 ButtonNumber(WidgetID widgetID);
// Called when the session ends: suppressions kept only for the session are
// forgotten and alerts are shown again.
void ResetSession();
}  // namespace AlertPanel

}  // namespace layoria
