// The tool tip of an errors-tree row: how many problems a group holds, or
// what a problem's cell does.
#pragma once

#include "host/ui/AbstractTip.h"

class PreflightUIErrorNodeTips : public AbstractTip {
public:
  explicit PreflightUIErrorNodeTips(IZmUnknown* boss);
  ZmString GetTipText(const ZmPoint& mouseLocation) override;
};
