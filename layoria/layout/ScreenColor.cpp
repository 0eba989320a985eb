/*
 * Turns swatch values into RGB channels from 0 to 1. OfName finds the swatch and passes it to
 * OfSwatch, which settles Paper and Registration itself, sends the others through Convert to the
 * formula of their colour space, and mixes in the tint last. Nothing is stored between calls, so
 * the same input gives the same colour.
 */
#include "layoria/layout/ScreenColor.h"

#include <algorithm>
#include <cmath>

#include "layoria/doc/model/Document.h"

namespace layoria::layout {

namespace {

// NaN and both infinities become 0; std::clamp alone would let NaN through.
double Clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

double Value(const double* values, std::size_t count, std::size_t index) {
  return index < count ? values[index] : 0.0;
}

RgbColor FromLab(double l, double a, double b) {
  // D65 reference white.
  constexpr double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;
  // Undoes the Lab encoding: l = 0 gives fy = 16/116 = 4/29, which the linear branch of |inverse|
  // turns into 0. At l = 100 and a = b = 0 all three are 1, which gives the reference white.
  const double fy = (l + 16.0) / 116.0, fx = fy + a / 500.0, fz = fy - b / 200.0;
  auto inverse = [](double t) { return t > 6.0 / 29.0 ? t * t * t : 3.0 * (6.0 / 29.0) * (6.0 / 29.0) * (t - 4.0 / 29.0); };
  const double x = kXn * inverse(fx), y = kYn * inverse(fy), z = kZn * inverse(fz);
  auto gamma = [](double c) {
    // Clamped before the power: a colour outside the gamut can be negative here, and pow would
    // return NaN.
    c = Clamp01(c);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
  };
  return {Clamp01(gamma(3.2404542 * x - 1.5371385 * y - 0.4985314 * z)),
          Clamp01(gamma(-0.9692660 * x + 1.8760108 * y + 0.0415560 * z)),
          Clamp01(gamma(0.0556434 * x - 0.2040259 * y + 1.0572252 * z))};
}

RgbColor FromHsb(double hue, double saturation, double brightness) {
  const double s = Clamp01(saturation), v = Clamp01(brightness);
  double h = std::fmod(std::isfinite(hue) ? hue : 0.0, 360.0);
  // fmod keeps the sign, so -30 becomes 330; then hp is 5.5 and x is c / 2, which at full
  // saturation and brightness gives (1, 0, 0.5). A tiny negative hue can round up to 360, which
  // the last branch takes as red.
  if (h < 0) h += 360.0;
  const double c = v * s, hp = h / 60.0, x = c * (1.0 - std::fabs(std::fmod(hp, 2.0) - 1.0)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (hp < 1) r = c, g = x;
  else if (hp < 2) r = x, g = c;
  else if (hp < 3) g = c, b = x;
  else if (hp < 4) g = x, b = c;
  else if (hp < 5) r = x, b = c;
  else r = c, b = x;
  return {r + m, g + m, b + m};
}

}  // namespace

RgbColor ScreenColor::FromCmyk(double c, double m, double y, double k) {
  const double white = 1.0 - Clamp01(k);
  return {(1.0 - Clamp01(c)) * white, (1.0 - Clamp01(m)) * white, (1.0 - Clamp01(y)) * white};
}

RgbColor ScreenColor::Convert(doc::ColorSpace space, const double* values, std::size_t count) {
  // Values the swatch does not have read as 0.
  auto v = [&](std::size_t i) { return Value(values, count, i); };
  switch (space) {
    case doc::ColorSpace::CMYK: return FromCmyk(v(0) / 100, v(1) / 100, v(2) / 100, v(3) / 100);
    case doc::ColorSpace::RGB: return {Clamp01(v(0) / 255), Clamp01(v(1) / 255), Clamp01(v(2) / 255)};
    case doc::ColorSpace::Gray: {
      const double g = 1.0 - Clamp01(v(0) / 100);
      return {g, g, g};
    }
    case doc::ColorSpace::Lab: return FromLab(v(0), v(1), v(2));
    case doc::ColorSpace::HSB: return FromHsb(v(0), v(1) / 100, v(2) / 100);
  }
  return {};
}

RgbColor ScreenColor::OfSwatch(const doc::Swatch& swatch, double tint) {
  RgbColor color;
  // Both conditions count: a swatch merely named "Paper" is converted from its own values.
  if (swatch.builtIn && swatch.name == "Paper")
    color = {1, 1, 1};
  else if (swatch.model == doc::ColorModel::Registration)
    color = {0, 0, 0};
  else
    color = Convert(swatch.space, swatch.values.data(), swatch.values.size());
  // At a tint of 50, black becomes 0.5 on each channel; at 0 every colour is white.
  const double t = Clamp01(tint / 100);
  auto mix = [t](double channel) { return 1.0 - t * (1.0 - channel); };
  return {mix(color.red), mix(color.green), mix(color.blue)};
}

std::optional<RgbColor> ScreenColor::OfName(const doc::Document& document, std::string_view name, double tint) {
  const doc::Swatch* swatch = document.FindSwatch(name);
  if (!swatch || swatch->IsNone()) return std::nullopt;
  return OfSwatch(*swatch, tint);
}

}  // namespace layoria::layout
