// LMRadioButtonView: a radio button: a circle (with a dot when selected) and
// the widget's text beside it. The radio buttons of one panel are a group:
// choosing one deselects the others.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMCheckBoxView.h"

class HOST_API LMRadioButtonView : public LMCheckBoxView {
public:
  explicit LMRadioButtonView(IZmUnknown* boss);
  ~LMRadioButtonView() override;
  void Draw(IGraphicsContext* context) override;

};
