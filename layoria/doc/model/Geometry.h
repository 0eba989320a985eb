// Geometry of documents, in points (1/72 inch). Page coordinates have their
// origin at the top-left corner of the page's trim box, y growing downwards.
#pragma once

namespace layoria::doc {

struct Size {
  double width = 0;
  double height = 0;
  bool operator==(const Size&) const = default;
  bool IsLandscape() const { return width > height; }
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool operator==(const Rect&) const = default;

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  bool Intersects(const Rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool Contains(const Rect& o) const {
    return left <= o.left && top <= o.top && o.right <= right && o.bottom <= bottom;
  }
};

// Distances from the four edges of a page. With facing pages, inside is the
// edge at the binding; on single pages inside is the left edge.
struct EdgeInsets {
  double top = 0;
  double bottom = 0;
  double inside = 0;
  double outside = 0;
  bool operator==(const EdgeInsets&) const = default;
};

}  // namespace layoria::doc
