// Where a document window's layout view puts its page: the page (with its
// bleed and slug) at a zoom on the pasteboard, centred when it fits the
// view, scrolled when it does not. View units are the layout view area's
// own coordinates; page points are the page's coordinates.
#pragma once

#include "host/core/ZmRect.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Geometry.h"

namespace layoria::doc {

struct LAYORIA_API PageViewGeometry {
  static constexpr double kMargin = 20;     // pasteboard shown around the page, view units
  static constexpr double kMinZoom = 0.05;  // 5 %
  static constexpr double kMaxZoom = 40;    // 4000 %

  double scale = 1;    // view units per point
  double originX = 0;  // where the page's (0, 0) lies in the view
  double originY = 0;
  double scrollX = 0;  // points scrolled from the area's left and top, within 0..max
  double scrollY = 0;
  double maxScrollX = 0;
  double maxScrollY = 0;

  // |area|: what is shown of the page in page points (the trim box grown
  // by bleed and slug); |zoom| 0 fits the whole area into the view.
  static PageViewGeometry Compute(double viewWidth, double viewHeight, const Rect& area, double zoom,
                                  double scrollX, double scrollY);
  // The zoom at which the area fits the view.
  static double FitZoom(double viewWidth, double viewHeight, const Rect& area);

  ZmPoint ToView(double pageX, double pageY) const { return ZmPoint(originX + pageX * scale, originY + pageY * scale); }
  ZmPoint ToPage(const ZmPoint& view) const {
    return ZmPoint((view.X() - originX) / scale, (view.Y() - originY) / scale);
  }
};

}  // namespace layoria::doc
