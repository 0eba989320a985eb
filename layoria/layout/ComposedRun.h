// A piece of a composed line set in one font, size and paint, in one
// direction: the glyphs to draw and where they go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "layoria/doc/FontManager.h"
#include "layoria/doc/model/Paint.h"
#include "layoria/doc/model/Text.h"
#include "layoria/layout/RunFace.h"

namespace layoria::layout {

enum class RunDirection { LeftToRight, RightToLeft };

struct ComposedGlyph {
  std::uint32_t glyph = 0;    // glyph ID in the run's face; 0: the face has none
  std::uint32_t cluster = 0;  // UTF-8 byte offset into the source run's text
  double x = 0;               // origin on the baseline, page coordinates, points
  double y = 0;
};

// A run shares what it has in common with others: its text run (font, paint
// and text) is the one in the story's copy of its text, its face the
// composer's, its glyphs a part of the story's.
struct ComposedRun {
  const doc::TextRun* source = nullptr;  // in ComposedStory::source
  // The face the glyphs belong to: the resolved font, or the face drawn in
  // its place when it is missing or substituted. Null or without a file: no
  // face at all (no glyphs, the run only takes room).
  const RunFace* face = nullptr;
  bool fallback = false;            // drawn in another face than the one named
  double size = 12;                 // points
  double horizontalScale = 100;     // percent, applied to the glyph outlines
  double verticalScale = 100;       // percent
  RunDirection direction = RunDirection::LeftToRight;
  std::span<const ComposedGlyph> glyphs;  // in visual order, left to right; the story's
  double left = 0;                  // page coordinates of the run's extent
  double width = 0;
  // Where the text came from: paragraph of the story, run of the paragraph
  // and the UTF-8 byte range in that run's text.
  std::size_t paragraph = 0;
  std::size_t sourceRun = 0;
  std::size_t textStart = 0;
  std::size_t textLength = 0;

  const doc::FontRef& Font() const { return source->font; }  // as the document names it
  const doc::Fill& Fill() const { return source->fill; }     // colour by swatch name
  const std::optional<doc::Stroke>& Stroke() const { return source->stroke; }
  // The UTF-8 text set, trailing spaces of a line included.
  std::string_view Text() const { return std::string_view(source->text).substr(textStart, textLength); }
  doc::FontStatus FontStatus() const { return face ? face->status : doc::FontStatus::Missing; }
  const std::filesystem::path& FontFile() const {
    static const std::filesystem::path kNone;
    return face ? face->file : kNone;
  }
  int FaceIndex() const { return face ? face->faceIndex : 0; }
};

}  // namespace layoria::layout
