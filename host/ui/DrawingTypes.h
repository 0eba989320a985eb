// Small value types of drawing and text: how text runs, how it is placed in
// a rectangle, how it is shortened, and what measuring it answers.
#pragma once

#include "host/core/ZmTypes.h"

// The direction of a run of text. Auto takes it from the first strongly
// directional character (left to right when there is none); mixed text is
// reordered by the Unicode bidirectional algorithm either way.
enum class TextDirection : int16 { kAuto = 0, kLeftToRight = 1, kRightToLeft = 2 };

// Horizontal placement of text in a rectangle. Any value other than centre
// and right places text at the left edge.
using ZmJustification = int16;
constexpr ZmJustification kJustifyLeft = 5;
constexpr ZmJustification kJustifyCenter = 6;
constexpr ZmJustification kJustifyRight = 7;

// Where a string that is too wide loses its characters for the ellipsis
// (U+2026).
using EllipsizeStyle = int16;
constexpr EllipsizeStyle kEllipsizeEnd = 12;
constexpr EllipsizeStyle kEllipsizeMiddle = 13;
constexpr EllipsizeStyle kEllipsizeStart = 14;

// The measured size of a string in points. Ascent and descent are the
// font's (the same for every string of a font), both positive.
struct StringMetrics {
  double fWidth = 0.0;
  double fAscent = 0.0;
  double fDescent = 0.0;
  double Height() const { return fAscent + fDescent; }
};
