// LMIconView: a picture (a status icon): the icon of its resource ID centred
// in its frame, dimmed when disabled.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlView.h"

class HOST_API LMIconView : public LMControlView {
public:
  explicit LMIconView(IZmUnknown* boss);
  ~LMIconView() override;
  void Draw(IGraphicsContext* context) override;

};
