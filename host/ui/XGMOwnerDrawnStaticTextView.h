// XGMOwnerDrawnStaticTextView: a static text: the widget's text, translated,
// in its font and justification, centred vertically and shortened with an
// ellipsis when too wide; dimmed when disabled.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlView.h"

class HOST_API XGMOwnerDrawnStaticTextView : public LMControlView {
public:
  explicit XGMOwnerDrawnStaticTextView(IZmUnknown* boss);
  ~XGMOwnerDrawnStaticTextView() override;
  void Draw(IGraphicsContext* context) override;

};
