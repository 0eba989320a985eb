// One composed line of text: its place in a column and its runs.
#pragma once

#include <cstddef>
#include <span>

#include "layoria/layout/ComposedRun.h"

namespace layoria::layout {

struct ComposedLine {
  std::size_t paragraph = 0;  // index in the story
  int column = 0;             // index in the frame
  double left = 0;            // the room the line had, page coordinates
  double right = 0;
  double baseline = 0;
  double ascent = 0;          // above the baseline
  double descent = 0;         // below the baseline
  double largestSize = 0;     // of the text on the line; auto leading is 120% of it
  double width = 0;           // of the set text, trailing spaces left out
  std::size_t characters = 0;  // characters (code points) set on the line
  RunDirection direction = RunDirection::LeftToRight;  // of its paragraph
  std::span<const ComposedRun> runs;  // in visual order, left to right; the story's
};

}  // namespace layoria::layout
