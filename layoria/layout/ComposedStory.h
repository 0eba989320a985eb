// A story composed into the frames of its thread: the lines of each frame,
// what did not fit and what could not be set as asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/FontManager.h"
#include "layoria/doc/model/Text.h"
#include "layoria/layout/ComposedFrame.h"

namespace layoria::layout {

// A character that the face it is set in has no glyph for.
struct MissingGlyph {
  std::uint32_t frameId = 0;
  doc::FontRef font;
  char32_t character = 0;
};

// A font that is not available, so that its text is drawn in another face.
struct FontFallback {
  doc::FontRef font;
  doc::FontStatus status = doc::FontStatus::Missing;
  std::filesystem::path substituteFile;  // empty: no face at all
};

// Its lines view its runs and glyphs, kept in one place for all its
// frames: a story moves but is not copied.
struct LAYORIA_API ComposedStory {
  ComposedStory() = default;
  ComposedStory(ComposedStory&&) = default;
  ComposedStory& operator=(ComposedStory&&) = default;
  ComposedStory(const ComposedStory&) = delete;
  ComposedStory& operator=(const ComposedStory&) = delete;

  std::uint32_t firstFrameId = 0;
  // The text of its frames as it was composed, in thread order: the
  // composed runs point into it.
  std::vector<doc::TextContent> source;
  std::vector<ComposedRun> runs;      // of every line, line after line
  std::vector<ComposedGlyph> glyphs;  // of every run, run after run
  std::vector<ComposedFrame> frames;  // thread order
  // The frames that hold lines, as indices into frames, in thread order.
  std::vector<std::uint32_t> framesWithLines;
  std::size_t characters = 0;         // characters of the story (deleted text left out)
  std::size_t oversetCharacters = 0;  // characters that did not fit
  // The smallest size of text that was set; absent when nothing was.
  std::optional<double> smallestSize;
  std::vector<FontFallback> fallbacks;     // each font once
  std::vector<MissingGlyph> missingGlyphs;  // each frame, font and character once, set text only
  bool threadLoop = false;  // the thread led back into itself and was cut there

  bool IsOverset() const { return oversetCharacters > 0; }
  std::size_t LineCount() const {
    std::size_t n = 0;
    for (const ComposedFrame& f : frames) n += f.lines.size();
    return n;
  }
  // The frame that holds the last text set, where overset text is reported;
  // the last frame when nothing was set.
  std::uint32_t LastFrameId() const;
};

}  // namespace layoria::layout
