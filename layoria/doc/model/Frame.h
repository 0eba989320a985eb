// A page item: a text frame, a graphic frame or a plain shape.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layoria/doc/model/Geometry.h"
#include "layoria/doc/model/Graphic.h"
#include "layoria/doc/model/Paint.h"
#include "layoria/doc/model/Text.h"

namespace layoria::doc {

enum class FrameKind { Text, Graphic, Shape };

enum class BlendMode {
  Normal, Multiply, Screen, Overlay, SoftLight, HardLight, ColorDodge, ColorBurn,
  Darken, Lighten, Difference, Exclusion, Hue, Saturation, Color, Luminosity
};

enum class Effect {
  DropShadow, InnerShadow, OuterGlow, InnerGlow, BevelEmboss, Satin,
  BasicFeather, DirectionalFeather, GradientFeather
};

struct Transparency {
  double opacity = 100;  // percent
  BlendMode blendMode = BlendMode::Normal;
  std::vector<Effect> effects;
  bool operator==(const Transparency&) const = default;

  bool IsUsed() const { return opacity < 100 || blendMode != BlendMode::Normal || !effects.empty(); }
};

enum class InteractiveKind { None, Button, FormField, Video, Audio, Animation, MultiStateObject };

struct Frame {
  std::uint32_t id = 0;  // unique in the document, stable in the file
  std::string name;
  FrameKind kind = FrameKind::Shape;
  std::string layer;     // layer name
  Rect bounds;           // page coordinates, points, before rotation
  double rotation = 0;   // degrees, counter-clockwise about the centre
  double scaleX = 100;   // the frame's own transform, percent
  double scaleY = 100;
  bool hidden = false;
  bool nonprinting = false;
  std::optional<Fill> fill;
  std::optional<Stroke> stroke;
  Transparency transparency;
  InteractiveKind interactive = InteractiveKind::None;
  std::optional<Hyperlink> hyperlink;
  std::optional<TextContent> text;        // kind Text
  std::optional<GraphicContent> graphic;  // kind Graphic
  bool operator==(const Frame&) const = default;

  bool IsOverset() const { return text && text->IsOverset(); }
};

}  // namespace layoria::doc
