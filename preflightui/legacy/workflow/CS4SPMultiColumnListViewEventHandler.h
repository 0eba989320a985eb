// Clicks and the wheel on a multi-column list's rows (on the list view). A
// click selects the row under it whole (control toggles it when multiple
// selection is on, shift extends) and gives the list the keyboard focus; the
// wheel scrolls a row per unit.
#pragma once

#include "host/ui/LMHostedWidgetEH.h"

class CS4SPMultiColumnListViewEventHandler : public LMHostedWidgetEH {
public:
  explicit CS4SPMultiColumnListViewEventHandler(IZmUnknown* boss);
  ~CS4SPMultiColumnListViewEventHandler() override;

  bool LButtonDn(IEvent* e) override;
  bool MouseWheel(IEvent* e) override;
};
