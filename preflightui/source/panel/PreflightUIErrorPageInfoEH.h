// A click on a row's page cell: it selects the row and takes the user to
// the problem in the layout. A cell without text leaves the click to the row.
#pragma once

#include "host/ui/LMHostedWidgetEH.h"

class PreflightUIErrorPageInfoEH : public LMHostedWidgetEH {
public:
  explicit PreflightUIErrorPageInfoEH(IZmUnknown* boss);
  bool LButtonDn(IEvent* e) override;
};
