// ZmRect: an axis-aligned rectangle in real coordinates (Left, Top, Right,
// Bottom; y grows downwards, so Top <= Bottom for a normal rectangle).
//
// A rectangle is empty when its width or height is not positive. Contains
// takes the left and top edges in and leaves the right and bottom edges out,
// so that adjacent rectangles never both contain a point. Intersection of
// rectangles that do not overlap is the empty rectangle (0, 0, 0, 0); Union
// ignores empty rectangles.
#pragma once

#include <algorithm>
#include <cmath>

#include "host/core/ZmPoint.h"

// A rectangle in whole pixels.
struct ZmPixelRect {
  int32 fLeft = 0;
  int32 fTop = 0;
  int32 fRight = 0;
  int32 fBottom = 0;
  int32 Width() const { return fRight - fLeft; }
  int32 Height() const { return fBottom - fTop; }
  bool operator==(const ZmPixelRect&) const = default;
};

class ZmRect {
 public:
  constexpr ZmRect() = default;
  constexpr ZmRect(ZmReal left, ZmReal top, ZmReal right, ZmReal bottom)
      : fLeft(left), fTop(top), fRight(right), fBottom(bottom) {}
  constexpr ZmRect(const ZmPoint& leftTop, const ZmPoint& rightBottom)
      : ZmRect(leftTop.X(), leftTop.Y(), rightBottom.X(), rightBottom.Y()) {}
  static constexpr ZmRect FromOriginAndSize(ZmReal left, ZmReal top, ZmReal width, ZmReal height) {
    return ZmRect(left, top, left + width, top + height);
  }

  constexpr ZmReal Left() const { return fLeft; }
  constexpr ZmReal Top() const { return fTop; }
  constexpr ZmReal Right() const { return fRight; }
  constexpr ZmReal Bottom() const { return fBottom; }
  constexpr ZmReal& Left() { return fLeft; }
  constexpr ZmReal& Top() { return fTop; }
  constexpr ZmReal& Right() { return fRight; }
  constexpr ZmReal& Bottom() { return fBottom; }
  constexpr void SetLeft(ZmReal v) { fLeft = v; }
  constexpr void SetTop(ZmReal v) { fTop = v; }
  constexpr void SetRight(ZmReal v) { fRight = v; }
  constexpr void SetBottom(ZmReal v) { fBottom = v; }

  constexpr ZmReal Width() const { return fRight - fLeft; }
  constexpr ZmReal Height() const { return fBottom - fTop; }
  // Keep the left (top) edge.
  constexpr void SetWidth(ZmReal w) { fRight = fLeft + w; }
  constexpr void SetHeight(ZmReal h) { fBottom = fTop + h; }

  constexpr ZmPoint LeftTop() const { return ZmPoint(fLeft, fTop); }
  constexpr ZmPoint RightTop() const { return ZmPoint(fRight, fTop); }
  constexpr ZmPoint LeftBottom() const { return ZmPoint(fLeft, fBottom); }
  constexpr ZmPoint RightBottom() const { return ZmPoint(fRight, fBottom); }
  constexpr ZmPoint GetCenter() const { return ZmPoint((fLeft + fRight) * 0.5, (fTop + fBottom) * 0.5); }
  constexpr ZmReal CenterX() const { return (fLeft + fRight) * 0.5; }
  constexpr ZmReal CenterY() const { return (fTop + fBottom) * 0.5; }

  constexpr bool IsEmpty() const { return !(fRight > fLeft) || !(fBottom > fTop); }
  constexpr bool Contains(const ZmPoint& p) const {
    return p.X() >= fLeft && p.X() < fRight && p.Y() >= fTop && p.Y() < fBottom;
  }
  // Whether |r| lies wholly inside (an empty |r| never does).
  constexpr bool Contains(const ZmRect& r) const {
    return !r.IsEmpty() && r.fLeft >= fLeft && r.fRight <= fRight && r.fTop >= fTop && r.fBottom <= fBottom;
  }
  constexpr bool Intersects(const ZmRect& r) const {
    return !IsEmpty() && !r.IsEmpty() && r.fLeft < fRight && fLeft < r.fRight && r.fTop < fBottom && fTop < r.fBottom;
  }

  // Becomes the intersection; returns whether it is not empty.
  constexpr bool Intersect(const ZmRect& r) {
    if (!Intersects(r)) {
      *this = ZmRect();
      return false;
    }
    fLeft = std::max(fLeft, r.fLeft);
    fTop = std::max(fTop, r.fTop);
    fRight = std::min(fRight, r.fRight);
    fBottom = std::min(fBottom, r.fBottom);
    return true;
  }
  // Becomes the smallest rectangle holding both (empty ones are ignored).
  constexpr void Union(const ZmRect& r) {
    if (r.IsEmpty()) return;
    if (IsEmpty()) {
      *this = r;
      return;
    }
    fLeft = std::min(fLeft, r.fLeft);
    fTop = std::min(fTop, r.fTop);
    fRight = std::max(fRight, r.fRight);
    fBottom = std::max(fBottom, r.fBottom);
  }
  static constexpr ZmRect Intersection(ZmRect a, const ZmRect& b) {
    a.Intersect(b);
    return a;
  }
  static constexpr ZmRect Union(ZmRect a, const ZmRect& b) {
    a.Union(b);
    return a;
  }

  // Moves every edge inwards by dx (left and right) and dy (top and bottom);
  // negative values grow the rectangle.
  constexpr void Inset(ZmReal dx, ZmReal dy) {
    fLeft += dx;
    fRight -= dx;
    fTop += dy;
    fBottom -= dy;
  }
  // Moves the rectangle so that its left-top corner is at (left, top).
  constexpr void MoveTo(ZmReal left, ZmReal top) { MoveRel(left - fLeft, top - fTop); }
  constexpr void MoveTo(const ZmPoint& leftTop) { MoveTo(leftTop.X(), leftTop.Y()); }
  constexpr void MoveRel(ZmReal dx, ZmReal dy) {
    fLeft += dx;
    fRight += dx;
    fTop += dy;
    fBottom += dy;
  }
  // Swaps edges so that Left <= Right and Top <= Bottom.
  constexpr void Normalize() {
    if (fLeft > fRight) std::swap(fLeft, fRight);
    if (fTop > fBottom) std::swap(fTop, fBottom);
  }

  // The pixels the rectangle touches: left and top rounded down, right and
  // bottom rounded up (for invalidation and clipping).
  ZmPixelRect ToPixelRect() const {
    return ZmPixelRect{ToInt32(std::floor(fLeft)), ToInt32(std::floor(fTop)), ToInt32(std::ceil(fRight)),
                       ToInt32(std::ceil(fBottom))};
  }
  // Every edge rounded to the nearest pixel (for placing widgets).
  ZmPixelRect ToRoundedPixelRect() const {
    return ZmPixelRect{ToInt32Rounded(fLeft), ToInt32Rounded(fTop), ToInt32Rounded(fRight), ToInt32Rounded(fBottom)};
  }

  friend constexpr bool operator==(const ZmRect& a, const ZmRect& b) = default;

 private:
  ZmReal fLeft = 0.0;
  ZmReal fTop = 0.0;
  ZmReal fRight = 0.0;
  ZmReal fBottom = 0.0;
};
