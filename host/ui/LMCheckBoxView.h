// LMCheckBoxView: a check box: a small box (ticked when selected, a dash
// when mixed) and the widget's text beside it; mirrored in a right-to-left
// interface.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlView.h"

class HOST_API LMCheckBoxView : public LMControlView {
public:
  explicit LMCheckBoxView(IZmUnknown* boss);
  ~LMCheckBoxView() override;
  void Draw(IGraphicsContext* context) override;

  static constexpr ZmReal kBoxSize = 12.0;
  static constexpr ZmReal kTextGap = 5.0;

protected:
  // The box, in the view's coordinates.
  ZmRect GetBoxRect() const;
};
