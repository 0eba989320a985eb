// LMGroupPanelView: a panel that frames a group of controls, with the
// group's title (its ITextControlData) set into the frame's top edge.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMPanelView.h"

class HOST_API LMGroupPanelView : public LMPanelView {
public:
  explicit LMGroupPanelView(IZmUnknown* boss);
  ~LMGroupPanelView() override;

protected:
  void LM_Draw(IGraphicsContext* context) override;
};
