// The title row of a multi-column list: the column titles of the list
// widget its title attributes name, each in its column's title font and
// justification, starting at the list's text inset. Titles are neither
// shortened nor mirrored in a right-to-left interface.
#pragma once

#include "host/ui/LMControlView.h"

class CS4SPMultiColumnTitleView : public LMControlView {
public:
  explicit CS4SPMultiColumnTitleView(IZmUnknown* boss);
  ~CS4SPMultiColumnTitleView() override;

  void Draw(IGraphicsContext* context) override;
};
