// Double-click on an errors-tree row: on the selected row, a record with
// children opens or closes, a problem takes the user to it.
#pragma once

#include "host/ui/tree/TreeNodeEventHandler.h"

class PreflightUIErrorNodeEH : public TreeNodeEventHandler {
public:
  explicit PreflightUIErrorNodeEH(IZmUnknown* boss);
  bool LButtonDblClk(IEvent* e) override;
};
