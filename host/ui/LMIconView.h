// LMIconView: a picture (a status icon): the icon of its resource ID centred
// in its frame, dimmed when disabled.
#pragma once

#include "host/ui/LMControlView.h"

class LMIconView : public LMControlView {
public:
  explicit LMIconView(IZmUnknown* boss);
  ~LMIconView() override;
  void Draw(IGraphicsContext* context) override;

};
