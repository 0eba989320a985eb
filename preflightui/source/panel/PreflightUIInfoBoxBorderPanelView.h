// The info box's frame: the box's background inside the host's sunken border.
#pragma once

#include "host/ui/LMPanelWithBorderView.h"

class PreflightUIInfoBoxBorderPanelView : public LMPanelWithBorderView {
public:
  explicit PreflightUIInfoBoxBorderPanelView(IZmUnknown* boss);

protected:
  void LM_Draw(IGraphicsContext* context) override;
};
