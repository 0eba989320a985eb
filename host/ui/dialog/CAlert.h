// CAlert: modal alerts. Each shows a message (a translation key or a text;
// "^1" placeholders are filled before the call) with up to three buttons in a
// small dialog, and answers which button the user pressed.
//
//   if (CAlert::ModalAlert(ZmString("kDeleteConfirmation"), ZmString("OK"), ZmString("Cancel"), ZmString(),
//                          1, 2) == 2)
//     return;  // cancelled
//
// Every alert is recorded for the UI driver (IDialogDriver::GetAlertRecords).
// While alerts are not shown (SetShowAlerts(false)) an alert answers its
// default button at once.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/ZmString.h"
#include "host/core/ZmTypes.h"

class HOST_API CAlert {
public:
  // Icons.
  static constexpr int32 kNoIcon = 0;
  static constexpr int32 kNoteIcon = 1;
  static constexpr int32 kWarningIcon = 2;
  static constexpr int32 kErrorIcon = 3;

  // Buttons are numbered 1 to 3 in the order given; an empty text leaves the
  // button out (all empty: one "OK" button). |defaultButton| is pressed by
  // Return, |cancelButton| by Escape and the close box (0: none; without one
  // Escape does nothing and the close box answers the default button).
  // Answers the number of the button pressed.
  static int16 ModalAlert(const ZmString& message, const ZmString& button1, const ZmString& button2,
                          const ZmString& button3, int16 defaultButton, int16 cancelButton, int32 icon = kNoIcon);
  // One "OK" button.
  static void InformationAlert(const ZmString& message);
  static void WarningAlert(const ZmString& message);
  static void ErrorAlert(const ZmString& message);

  // A warning with a "Don't show again" check box. When the user checked the
  // box in an earlier alert of |suppressID| the alert is not shown and answers
  // as its default button with the box checked.
  //   |defaultButton|  1 or 2 (0: the first button)
  //   |icon|           one of the icons above
  //   |checkBoxText|   the check box's text ("": "kDontShowAgain")
  //   |button1|, |button2|  the buttons ("" and "": one "OK" button; "" and "X": "OK" and "X")
  //   |remember|       1: the choice is kept in the application's state and
  //                    survives a restart; 0: only for this session
  // Answers 2 * button - 1 for button 1 or 2 pressed with the box clear, and
  // 2 * button with the box checked: 1, 2 for the first button, 3, 4 for the
  // second.
  static int16 WarningAlertWithDontShowAgain(const ZmString& message, int32 suppressID, uchar defaultButton = 0,
                                             int32 icon = kWarningIcon, const ZmString& checkBoxText = ZmString(),
                                             const ZmString& button1 = ZmString(), const ZmString& button2 = ZmString(),
                                             int16 remember = 1);
  // Whether the alert |suppressID| is not shown any more, and undoing that.
  static bool IsSuppressed(int32 suppressID);
  static void ResetSuppressed(int32 suppressID);

  // Whether alerts are shown to the user (true at start).
  static bool GetShowAlerts();
  static void SetShowAlerts(bool show);
};
