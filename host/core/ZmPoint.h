// ZmPoint: a point (or a vector) in real coordinates; y grows downwards.
#pragma once

#include "host/core/ZmReal.h"

// A point in whole pixels.
struct ZmPixelPoint {
  int32 fX = 0;
  int32 fY = 0;
  bool operator==(const ZmPixelPoint&) const = default;
};

class ZmPoint {
 public:
  constexpr ZmPoint() = default;
  constexpr ZmPoint(ZmReal x, ZmReal y) : fX(x), fY(y) {}

  constexpr ZmReal X() const { return fX; }
  constexpr ZmReal Y() const { return fY; }
  constexpr ZmReal& X() { return fX; }
  constexpr ZmReal& Y() { return fY; }
  constexpr void SetX(ZmReal x) { fX = x; }
  constexpr void SetY(ZmReal y) { fY = y; }

  constexpr ZmPoint& operator+=(const ZmPoint& d) {
    fX += d.fX;
    fY += d.fY;
    return *this;
  }
  constexpr ZmPoint& operator-=(const ZmPoint& d) {
    fX -= d.fX;
    fY -= d.fY;
    return *this;
  }
  constexpr ZmPoint& operator*=(ZmReal f) {
    fX *= f;
    fY *= f;
    return *this;
  }
  friend constexpr ZmPoint operator+(ZmPoint a, const ZmPoint& b) { return a += b; }
  friend constexpr ZmPoint operator-(ZmPoint a, const ZmPoint& b) { return a -= b; }
  friend constexpr ZmPoint operator-(const ZmPoint& a) { return ZmPoint(-a.fX, -a.fY); }
  friend constexpr ZmPoint operator*(ZmPoint a, ZmReal f) { return a *= f; }
  friend constexpr ZmPoint operator*(ZmReal f, ZmPoint a) { return a *= f; }
  friend constexpr ZmPoint operator/(const ZmPoint& a, ZmReal f) { return ZmPoint(a.fX / f, a.fY / f); }
  // Exact comparison; use ZmRealEqual on the coordinates for a tolerance.
  friend constexpr bool operator==(const ZmPoint& a, const ZmPoint& b) = default;

  // The nearest pixel (coordinates rounded half away from zero).
  ZmPixelPoint ToPixel() const { return ZmPixelPoint{ToInt32Rounded(fX), ToInt32Rounded(fY)}; }

 private:
  ZmReal fX = 0.0;
  ZmReal fY = 0.0;
};
