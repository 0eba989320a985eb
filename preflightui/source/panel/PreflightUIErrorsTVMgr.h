// The errors tree's view manager: re-rooting first rebuilds the record keys,
// and rows are arranged only while the tree is enabled (while the process
// is still checking the tree stays as it was, greyed).
#pragma once

#include "host/ui/tree/CTreeViewMgr.h"

class PreflightUIErrorsTVMgr : public CTreeViewMgr {
public:
  explicit PreflightUIErrorsTVMgr(IZmUnknown* boss);

  void ChangeRoot(bool force = false) override;
  void ArrangeWidgets() override;
};
