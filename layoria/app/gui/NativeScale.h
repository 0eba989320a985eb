// How a host window's content, measured in points, lies in its native
// window. Desktops count a window's size and the mouse in units of their
// own: pixels where the application scales itself (X11, where the display's
// resolution says how much), points where the desktop scales for it
// (Wayland, whose drawable then has more pixels than the window has units).
// The host draws at the pixels per point the two give together, and mouse
// units map back to points.
#pragma once

#include "host/core/ZmPoint.h"
#include "host/core/ZmTypes.h"

namespace layoria::app {

class NativeScale {
public:
  // The scale a display of |dpi| dots per inch asks for, in quarter steps
  // from 1 to 4; where the display does not tell (|dpi| 0), the desktop's
  // own setting |desktopScale| (GDK_SCALE on X11), else 1.
  static ZmReal ForDisplay(float dpi, const char* desktopScale);

  NativeScale() = default;
  // |unitsPerPoint|: window units per host point; |windowWidth| the window's
  // width in units, |pixelWidth| its drawable's in pixels.
  NativeScale(ZmReal unitsPerPoint, int windowWidth, int pixelWidth);

  ZmReal UnitsPerPoint() const { return fUnitsPerPoint; }
  // What the host's picture is drawn at.
  ZmReal PixelsPerPoint() const { return fUnitsPerPoint * fPixelsPerUnit; }
  // A mouse position in window units, in the host window's content.
  ZmPoint ToContent(int x, int y) const;
  // A length in points as window units (rounded up: a window is never
  // smaller than its content).
  int ToUnits(ZmReal points) const;
  // A length in window units as points.
  ZmReal ToPoints(int units) const;

private:
  ZmReal fUnitsPerPoint = 1.0;
  ZmReal fPixelsPerUnit = 1.0;
};

}  // namespace layoria::app
