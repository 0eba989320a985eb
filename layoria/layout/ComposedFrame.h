// The composed text of one frame of a story. Coordinates are those of the
// page, for the frame as it is before its rotation and scale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "layoria/doc/model/Geometry.h"
#include "layoria/layout/ComposedLine.h"

namespace layoria::layout {

struct ComposedFrame {
  std::uint32_t frameId = 0;
  doc::Rect bounds;  // the frame's, as it was composed
  // The frame's bounds less its insets (empty when the insets leave no room)
  // and the columns in it, page coordinates.
  doc::Rect textArea;
  std::vector<doc::Rect> columns;
  std::vector<ComposedLine> lines;  // in reading order
  std::size_t characters = 0;       // characters set in this frame
  // The paragraphs this frame holds in the document, as story indices
  // (ComposedLine::paragraph): firstParagraph onwards, paragraphs of them.
  std::size_t firstParagraph = 0;
  std::size_t paragraphs = 0;
};

}  // namespace layoria::layout
