// A piece of a composed line set in one font, size and paint, in one
// direction: the glyphs to draw and where they go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "layoria/doc/FontManager.h"
#include "layoria/doc/model/Paint.h"
#include "layoria/doc/model/Text.h"

namespace layoria::layout {

enum class RunDirection { LeftToRight, RightToLeft };

struct ComposedGlyph {
  std::uint32_t glyph = 0;  // glyph ID in the run's face; 0: the face has none
  double x = 0;             // origin on the baseline, page coordinates, points
  double y = 0;
  std::uint32_t cluster = 0;  // UTF-8 byte offset into the source run's text
};

struct ComposedRun {
  doc::FontRef font;                // as the document names it
  doc::FontStatus fontStatus = doc::FontStatus::Missing;
  // The face the glyphs belong to: the resolved font, or the face drawn in
  // its place when it is missing or substituted. Empty: no face at all (no
  // glyphs, the run only takes room).
  std::filesystem::path fontFile;
  int faceIndex = 0;
  bool fallback = false;            // drawn in another face than the one named
  double size = 12;                 // points
  double horizontalScale = 100;     // percent, applied to the glyph outlines
  double verticalScale = 100;       // percent
  RunDirection direction = RunDirection::LeftToRight;
  doc::Fill fill;                   // colour by swatch name
  std::optional<doc::Stroke> stroke;
  std::vector<ComposedGlyph> glyphs;  // in visual order, left to right
  double left = 0;                  // page coordinates of the run's extent
  double width = 0;
  // Where the text came from: paragraph of the story, run of the paragraph
  // and the UTF-8 byte range in that run's text.
  std::size_t paragraph = 0;
  std::size_t sourceRun = 0;
  std::size_t textStart = 0;
  std::size_t textLength = 0;
  std::string text;  // the UTF-8 text set, trailing spaces of a line included
};

}  // namespace layoria::layout
