// LMRadioButtonView: a radio button: a circle (with a dot when selected) and
// the widget's text beside it. The radio buttons of one panel are a group:
// choosing one deselects the others.
#pragma once

#include "host/ui/LMCheckBoxView.h"

class LMRadioButtonView : public LMCheckBoxView {
public:
  explicit LMRadioButtonView(IZmUnknown* boss);
  ~LMRadioButtonView() override;
  void Draw(IGraphicsContext* context) override;

};
