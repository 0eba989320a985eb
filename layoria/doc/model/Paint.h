// How an object or a piece of text is painted: fill and stroke.
#pragma once

#include <string>

namespace layoria::doc {

// A fill: a swatch by name ("None" paints nothing) and a tint in percent.
struct Fill {
  std::string color = "Black";
  double tint = 100;
  bool overprint = false;
  bool operator==(const Fill&) const = default;
};

enum class StrokeType { Solid, Dashed, Dotted, Double, ThickThin, ThinThick, Wavy };

struct Stroke {
  double weight = 1;  // points
  std::string color = "Black";
  double tint = 100;
  StrokeType type = StrokeType::Solid;
  bool overprint = false;
  bool operator==(const Stroke&) const = default;
};

}  // namespace layoria::doc
