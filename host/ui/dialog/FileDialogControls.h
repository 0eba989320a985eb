// Controls that a file dialog of its own adds by ID in
// FileDialogHooks::AddCustomControls: check boxes, push buttons, texts,
// separators, visual groups and combo boxes, stacked below the file list
// (the dialog grows to hold them), their states set and read back by ID.
// Toggles and presses reach the hooks (CheckButtonToggled,
// PushButtonClicked). A suppressed control is added hidden and disabled:
// its state can still be read.
//
//   void AddCustomControls(IControlView* panel) override {
//     FileDialogControls::AddCheckBox(panel, 1006, ZmString("Copy Fonts"), true, false);
//     FileDialogControls::AddComboBox(panel, 2000, false);
//     FileDialogControls::AddComboBoxItem(panel, 2000, 2001, ZmString("DefaultPreset"));
//   }
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/ZmString.h"
#include "host/core/ZmTypes.h"

class IControlView;

namespace FileDialogControls {

enum Kind : int32 { kCheckBox = 1, kPushButton, kText, kSeparator, kGroup, kComboBox };
// Control states: visible (2) and enabled (1), as bits: 3 visible and
// enabled, 2 visible but disabled, 0 hidden.
enum State : int32 { kEnabled = 1, kVisible = 2 };

// False (nothing added) when |panel| is not a file dialog's or the ID is taken.
HOST_API bool AddCheckBox(IControlView* panel, WidgetID id, const ZmString& label, bool checked, bool suppressed);
HOST_API bool AddPushButton(IControlView* panel, WidgetID id, const ZmString& label, bool suppressed);
HOST_API bool AddText(IControlView* panel, WidgetID id, const ZmString& label);
HOST_API bool AddSeparator(IControlView* panel, WidgetID id);
// The controls added until EndVisualGroup are indented below the label.
HOST_API bool StartVisualGroup(IControlView* panel, WidgetID id, const ZmString& label);
HOST_API void EndVisualGroup(IControlView* panel);
HOST_API bool AddComboBox(IControlView* panel, WidgetID id, bool suppressed);
// Items are named by IDs of their own.
HOST_API bool AddComboBoxItem(IControlView* panel, WidgetID combo, int32 item, const ZmString& label);
HOST_API bool SetSelectedComboBoxItem(IControlView* panel, WidgetID combo, int32 item);
// -1 when nothing is selected.
HOST_API int32 GetSelectedComboBoxItem(IControlView* panel, WidgetID combo);

HOST_API bool GetCheckBoxState(IControlView* panel, WidgetID id, bool* checked);
HOST_API bool SetCheckBoxState(IControlView* panel, WidgetID id, bool checked);
HOST_API bool SetControlState(IControlView* panel, WidgetID id, int32 state);
HOST_API int32 GetControlState(IControlView* panel, WidgetID id);  // -1 for no such control
HOST_API bool SetControlLabel(IControlView* panel, WidgetID id, const ZmString& label);

}  // namespace FileDialogControls
