// The tips of the next and previous arrows, chosen by the arrow's picture.
// The next arrow tells when the rows-per-error limit hides the problems
// after the selected one.
#pragma once

#include "host/ui/AbstractTip.h"

class PreflightUIGotoButtonTips : public AbstractTip {
public:
  explicit PreflightUIGotoButtonTips(IZmUnknown* boss);
  ZmString GetTipText(const ZmPoint& mouseLocation) override;
};
