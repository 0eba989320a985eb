// LMButtonView: a push button: a raised face with its title (the widget's
// text) centred; pressed while hilited; the OK button (widget 1538) has the
// heavier frame of the default button.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlView.h"

class HOST_API LMButtonView : public LMControlView {
public:
  explicit LMButtonView(IZmUnknown* boss);
  ~LMButtonView() override;
  void Draw(IGraphicsContext* context) override;

};
