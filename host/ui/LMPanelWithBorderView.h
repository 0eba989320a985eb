// LMPanelWithBorderView: a panel with a sunken one-point border: the top and
// left edges in the shadow colour (12), the bottom and right edges in the
// light colour (0).
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMPanelView.h"

class HOST_API LMPanelWithBorderView : public LMPanelView {
public:
  explicit LMPanelWithBorderView(IZmUnknown* boss);
  ~LMPanelWithBorderView() override;

protected:
  void LM_Draw(IGraphicsContext* context) override;
  // The border alone, on the view's local frame.
  void DrawBorder(IGraphicsContext* context);
};
