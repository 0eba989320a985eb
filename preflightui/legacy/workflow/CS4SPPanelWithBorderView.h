// A panel with a partial border: its bottom and left edges in the shadow
// colour and its right edge in the light colour; the top edge is left to
// what lies above it (a list's title row).
#pragma once

#include "host/ui/LMPanelWithBorderView.h"

class CS4SPPanelWithBorderView : public LMPanelWithBorderView {
public:
  explicit CS4SPPanelWithBorderView(IZmUnknown* boss);
  ~CS4SPPanelWithBorderView() override;

protected:
  void LM_Draw(IGraphicsContext* context) override;
};
