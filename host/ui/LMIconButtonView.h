// LMIconButtonView: a button that shows a picture: the icon of its resource
// ID (from its resource plug-in) centred, dimmed when disabled, on a pressed
// face while hilited. Changing the resource ID changes the picture.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlView.h"

class HOST_API LMIconButtonView : public LMControlView {
public:
  explicit LMIconButtonView(IZmUnknown* boss);
  ~LMIconButtonView() override;
  void Draw(IGraphicsContext* context) override;

};
