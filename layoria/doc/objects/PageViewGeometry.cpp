/*
 * Turns a view size, a page area, a zoom and a wanted scroll into one scale plus an origin and a
 * clamped scroll for each axis. Compute settles the scale first, because the extent, origin and
 * scroll limit of both axes derive from it.
 */
#include "layoria/doc/objects/PageViewGeometry.h"

#include <algorithm>
#include <cmath>

namespace layoria::doc {

double PageViewGeometry::FitZoom(double viewWidth, double viewHeight, const Rect& area) {
  // Written as negated comparisons so that NaN sizes also end here, not just zero or negative
  // ones.
  if (!(area.Width() > 0) || !(area.Height() > 0)) return 1;
  const double zoom =
      std::min((viewWidth - 2 * kMargin) / area.Width(), (viewHeight - 2 * kMargin) / area.Height());
  return std::clamp(std::isfinite(zoom) ? zoom : 1.0, kMinZoom, kMaxZoom);
}

PageViewGeometry PageViewGeometry::Compute(double viewWidth, double viewHeight, const Rect& area, double zoom,
                                           double scrollX, double scrollY) {
  PageViewGeometry g;
  g.scale = zoom > 0 ? std::clamp(zoom, kMinZoom, kMaxZoom) : FitZoom(viewWidth, viewHeight, area);
  // One axis: centred when the area fits, else scrolled within its extent.
  auto axis = [&](double view, double start, double length, double scroll, double* origin, double* clamped,
                  double* max) {
    const double extent = length * g.scale + 2 * kMargin;
    if (extent <= view) {
      *origin = (view - length * g.scale) / 2 - start * g.scale;
      *clamped = *max = 0;
      return;
    }
    *max = (extent - view) / g.scale;
    *clamped = std::clamp(std::isfinite(scroll) ? scroll : 0.0, 0.0, *max);
    *origin = kMargin - (*clamped + start) * g.scale;
  };
  axis(viewWidth, area.left, area.Width(), scrollX, &g.originX, &g.scrollX, &g.maxScrollX);
  axis(viewHeight, area.top, area.Height(), scrollY, &g.originY, &g.scrollY, &g.maxScrollY);
  return g;
}

}  // namespace layoria::doc
