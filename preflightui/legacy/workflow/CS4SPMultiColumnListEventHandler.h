// The keys of a multi-column list (on the list widget, which takes the
// keyboard focus when its rows are clicked): the arrows, Page Up and Down,
// Home and End and their keypad twins move the selection, and the list view
// scrolls the row reached into view. Keys with shift, control or alt held
// are left to others.
#pragma once

#include "host/ui/LMControlEventHandler.h"

class CS4SPMultiColumnListEventHandler : public LMControlEventHandler {
public:
  explicit CS4SPMultiColumnListEventHandler(IZmUnknown* boss);
  ~CS4SPMultiColumnListEventHandler() override;

  bool KeyDown(IEvent* e) override;
  bool CanHaveKeyFocus() const override { return true; }
};
