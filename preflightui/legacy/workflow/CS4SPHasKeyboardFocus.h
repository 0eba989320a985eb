// The keyboard focus flag of a list widget.
#pragma once

#include "host/core/CZmUnknown.h"
#include "preflightui/legacy/workflow/IS4SPHasKeyboardFocus.h"

class CS4SPHasKeyboardFocus : public CZmUnknown<IS4SPHasKeyboardFocus> {
public:
  explicit CS4SPHasKeyboardFocus(IZmUnknown* boss);
  ~CS4SPHasKeyboardFocus() override;

  bool16 GetHasKeyboardFocus() const override { return fHasKeyboardFocus; }
  void SetHasKeyboardFocus(bool16 has) override;

private:
  // Starts at 0 for each new object; setting it neither redraws nor notifies, so a caller that
  // needs either must do it itself.
  bool16 fHasKeyboardFocus = 0;
};
