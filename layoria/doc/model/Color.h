// Swatches (named colours) and inks (the plates a document prints on).
#pragma once

#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"

namespace layoria::doc {

enum class ColorModel { Process, Spot, Registration };

// Value ranges: CMYK 4 values 0..100 (percent); RGB 3 values 0..255;
// Lab L 0..100, a and b -128..127; Gray 1 value 0..100 (percent of black);
// HSB hue 0..360, saturation and brightness 0..100.
enum class ColorSpace { CMYK, RGB, Lab, Gray, HSB };

struct LAYORIA_API Swatch {
  std::string name;
  ColorModel model = ColorModel::Process;
  ColorSpace space = ColorSpace::CMYK;
  std::vector<double> values;
  // The four swatches every document has ("None", "Paper", "Black",
  // "Registration"); they are not written to the file.
  bool builtIn = false;
  bool operator==(const Swatch&) const = default;

  bool IsNone() const { return builtIn && name == "None"; }
  // Paper, or a colour that puts no ink down (CMYK 0/0/0/0, RGB white, ...).
  bool IsWhite() const;
};

// The built-in swatches, in the order a document lists them.
LAYORIA_API std::vector<Swatch> BuiltInSwatches();
bool IsBuiltInSwatchName(const std::string& name);
std::size_t ExpectedValueCount(ColorSpace space);

enum class InkKind { Process, Spot };

// One ink. Process inks are named "Process Cyan", "Process Magenta",
// "Process Yellow" and "Process Black"; spot inks carry their spot swatch's
// name. An aliased ink prints on the plate of the ink it names.
struct Ink {
  std::string name;
  InkKind kind = InkKind::Spot;
  std::string alias;       // empty: not aliased
  double angle = 45;       // screen angle, degrees
  double frequency = 150;  // screen frequency, lines per inch
  bool operator==(const Ink&) const = default;
};

extern const char* const kProcessInkNames[4];
// The four process inks with their conventional screen angles.
LAYORIA_API std::vector<Ink> DefaultProcessInks();
// An ink for a spot swatch that has none yet.
LAYORIA_API Ink DefaultSpotInk(const std::string& name);

}  // namespace layoria::doc
