/*
 * Supplies the fixed swatches and inks that a new document starts with, and answers questions
 * about colour values. Built-in swatches are recognised by name, other swatches by model and
 * values.
 */
#include "layoria/doc/model/Color.h"

#include <algorithm>

namespace layoria::doc {

const char* const kProcessInkNames[4] = {"Process Cyan", "Process Magenta", "Process Yellow", "Process Black"};

bool Swatch::IsWhite() const {
  // The name has to decide here, because "None" and "Paper" carry the same 0/0/0/0 values and only
  // Paper is white.
  if (builtIn) return name == "Paper";
  if (model == ColorModel::Registration) return false;
  // The comparison is exact, so a CMYK swatch with 0.1 in one channel is not white.
  auto all = [&](double v) { return std::all_of(values.begin(), values.end(), [v](double x) { return x == v; }); };
  switch (space) {
    case ColorSpace::CMYK: return all(0);
    case ColorSpace::RGB: return all(255);
    case ColorSpace::Gray: return all(0);
    case ColorSpace::Lab: return values.size() == 3 && values[0] == 100 && values[1] == 0 && values[2] == 0;
    // Hue is left out: at saturation 0 and brightness 100 each hue is white. The size test comes
    // first so that the indexing stays in range.
    case ColorSpace::HSB: return values.size() == 3 && values[1] == 0 && values[2] == 100;
  }
  return false;
}

std::vector<Swatch> BuiltInSwatches() {
  return {
      {"None", ColorModel::Process, ColorSpace::CMYK, {0, 0, 0, 0}, true},
      {"Paper", ColorModel::Process, ColorSpace::CMYK, {0, 0, 0, 0}, true},
      {"Black", ColorModel::Process, ColorSpace::CMYK, {0, 0, 0, 100}, true},
      {"Registration", ColorModel::Registration, ColorSpace::CMYK, {100, 100, 100, 100}, true},
  };
}

bool IsBuiltInSwatchName(const std::string& name) {
  // These names must match those in BuiltInSwatches, including case.
  return name == "None" || name == "Paper" || name == "Black" || name == "Registration";
}

std::size_t ExpectedValueCount(ColorSpace space) {
  switch (space) {
    case ColorSpace::CMYK: return 4;
    case ColorSpace::Gray: return 1;
    case ColorSpace::RGB:
    case ColorSpace::Lab:
    case ColorSpace::HSB: return 3;
  }
  return 0;
}

std::vector<Ink> DefaultProcessInks() {
  return {
      {kProcessInkNames[0], InkKind::Process, "", 15, 150},
      {kProcessInkNames[1], InkKind::Process, "", 75, 150},
      {kProcessInkNames[2], InkKind::Process, "", 0, 150},
      {kProcessInkNames[3], InkKind::Process, "", 45, 150},
  };
}

// Takes the same 45 degree angle and 150 line frequency as Process Black above.
Ink DefaultSpotInk(const std::string& name) { return {name, InkKind::Spot, "", 45, 150}; }

}  // namespace layoria::doc
