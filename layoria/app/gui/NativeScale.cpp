/*
 * Chooses a display scale and converts between points and window units, replacing unusable inputs
 * with 1 so that the later divisions never meet zero.
 */
#include "layoria/app/gui/NativeScale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace layoria::app {

namespace {
// What desktops call 100 %.
constexpr ZmReal kStandardDPI = 96.0;
}  // namespace

ZmReal NativeScale::ForDisplay(float dpi, const char* desktopScale) {
  ZmReal scale = 1.0;
  if (std::isfinite(dpi) && dpi > 0.0f) {
    scale = dpi / kStandardDPI;
  } else if (desktopScale && *desktopScale) {
    char* end = nullptr;
    const double set = std::strtod(desktopScale, &end);
    // The whole text must be a number: "2x" leaves the scale at 1.
    if (end && *end == '\0' && std::isfinite(set) && set > 0.0) scale = set;
  }
  // Rounds to the nearest quarter, then limits: 110 dpi gives 1.146, times 4 is 4.58, rounded 5,
  // so 1.25.
  return std::clamp(std::round(scale * 4.0) / 4.0, 1.0, 4.0);
}

NativeScale::NativeScale(ZmReal unitsPerPoint, int windowWidth, int pixelWidth)
    : fUnitsPerPoint(unitsPerPoint > 0.0 ? unitsPerPoint : 1.0),
      fPixelsPerUnit(windowWidth > 0 && pixelWidth > 0 ? static_cast<ZmReal>(pixelWidth) / windowWidth : 1.0) {}

ZmPoint NativeScale::ToContent(int x, int y) const { return ZmPoint(x / fUnitsPerPoint, y / fUnitsPerPoint); }

// At 1.25 units per point, 101 points are 126.25 units and give 127.
int NativeScale::ToUnits(ZmReal points) const {
  // A hair below a whole unit is that unit, not the next one.
  return std::max(1, static_cast<int>(std::ceil(points * fUnitsPerPoint - 1e-6)));
}

ZmReal NativeScale::ToPoints(int units) const { return units / fUnitsPerPoint; }

}  // namespace layoria::app
