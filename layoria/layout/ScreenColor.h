// How the document's colours look on screen and in RGB output. There is no
// colour management here: every colour space goes to RGB through a fixed
// formula (docs/rendering.md), so that a page looks the same on every
// machine.
//   CMYK  r = (1 - c)(1 - k), g = (1 - m)(1 - k), b = (1 - y)(1 - k)
//   Gray  the percent of black, 1 - g on each channel
//   Lab   D65 white, through XYZ to sRGB, clipped to the gamut
//   HSB   the usual hexcone
// A tint mixes the colour with the paper: channel = 1 - tint (1 - channel).
// Spot colours are shown through their swatch's values the same way;
// Registration shows as black and Paper as white.
#pragma once

#include <optional>
#include <string_view>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Color.h"

namespace layoria::doc {
struct Document;
}

namespace layoria::layout {

struct RgbColor {
  double red = 0;  // 0..1
  double green = 0;
  double blue = 0;
  bool operator==(const RgbColor&) const = default;
};

class LAYORIA_API ScreenColor {
public:
  // The swatch's colour at |tint| percent.
  static RgbColor OfSwatch(const doc::Swatch& swatch, double tint = 100);
  // A swatch of the document by name; absent for "None" and for a name the
  // document does not have (nothing is painted).
  static std::optional<RgbColor> OfName(const doc::Document& document, std::string_view swatch, double tint = 100);
  // Values as the model keeps them for |space| (CMYK percent, RGB 0..255, ...).
  static RgbColor Convert(doc::ColorSpace space, const double* values, std::size_t count);
  static RgbColor FromCmyk(double c, double m, double y, double k);  // 0..1 each
};

}  // namespace layoria::layout
