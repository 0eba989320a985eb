// IDropDownListController: which item of a drop-down (or list) is selected,
// and which items can be chosen. The items are the widget's
// IStringListControlData. Selection changes are announced on protocol
// IID_ISTRINGLISTCONTROLDATA: kListSelectionChangedMessage,
// kListSelectionClearedMessage, and kListReselectedMessage when the user
// picks the item that is already selected.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IDropDownListController : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDROPDOWNLISTCONTROLLER };

  static constexpr int32 kNoSelection = -1;

  // Selects the item at |index| (kNoSelection clears the selection). An
  // index out of range, a separator or a disabled item raises an assertion
  // and changes nothing. Selecting the selected item again changes nothing
  // and announces nothing.
  virtual void Select(int32 index, bool invalidate = true, bool notifyOfChange = true) = 0;
  virtual void Deselect(bool invalidate = true, bool notifyOfChange = true) = 0;
  virtual int32 GetSelected() const = 0;
  virtual bool IsSelected(int32 index) const = 0;

  // Items can be disabled one by one (drawn dimmed, cannot be picked).
  virtual void EnableItem(int32 index, bool enable = true) = 0;
  virtual bool IsItemEnabled(int32 index) const = 0;

  // Called by the widget's own event handling when the user picks an item:
  // selects it and announces the choice (the reselected message when it
  // was already selected).
  virtual void UserPicked(int32 index) = 0;

protected:
  ~IDropDownListController() override = default;
};
