// The view of an errors-tree row: drawn exactly as the host's tree row.
#pragma once

#include "host/ui/tree/LMTreeNodeControlView.h"

class PreflightUIErrorNodeView : public LMTreeNodeControlView {
public:
  explicit PreflightUIErrorNodeView(IZmUnknown* boss);
  ~PreflightUIErrorNodeView() override;
};
