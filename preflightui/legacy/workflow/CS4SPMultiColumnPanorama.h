// The scrolling of a multi-column list's rows (on the list view). The
// content is every column by every row; a step is one row down or 15 points
// across, a page a whole number of rows (or of 15-point steps).
#pragma once

#include "host/ui/tree/CPanorama.h"

class CS4SPMultiColumnPanorama : public CPanorama {
public:
  static constexpr ZmReal kHorizontalStep = 15.0;

  explicit CS4SPMultiColumnPanorama(IZmUnknown* boss);
  ~CS4SPMultiColumnPanorama() override;

  // From (0, 0) to (the sum of the column widths, rows x row height).
  ZmRect GetBounds() const override;
  ZmPoint GetStepDelta() const override;
  ZmPoint GetPageDelta() const override;

private:
  // The row height of the list widget's attributes (the default without them).
  ZmReal GetRowHeight() const;
};
