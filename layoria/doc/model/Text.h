// Text in frames: paragraphs of runs, each run one set of character
// attributes. A story is the paragraphs of the frames of its thread, one
// frame after the other; what fits where is worked out by the text composer
// (layoria/layout), not stored.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Paint.h"

namespace layoria::doc {

// A font as the document names it.
struct FontRef {
  std::string family;
  std::string style = "Regular";
  auto operator<=>(const FontRef&) const = default;
  std::string DisplayName() const { return family + " " + style; }
};

// Local formatting that differs from the run's paragraph or character style.
struct TextOverrides {
  bool font = false;
  bool kerningTracking = false;
  bool language = false;
  bool color = false;
  bool operator==(const TextOverrides&) const = default;
  bool Any() const { return font || kerningTracking || language || color; }
};

enum class TrackedChange { None, Inserted, Deleted, Moved };

enum class CrossReferenceState { UpToDate, OutOfDate, Unresolved };

// The run is the source text of a cross reference.
struct CrossReference {
  std::string target;  // the destination as the reference names it
  // As the file stored it; the cross references rule works the state out.
  CrossReferenceState state = CrossReferenceState::UpToDate;
  bool operator==(const CrossReference&) const = default;
};

// The run is the text a caption variable produced.
struct CaptionVariable {
  std::string name;
  bool resolved = true;
  bool operator==(const CaptionVariable&) const = default;
};

// The run stands for a math expression that has not been rendered yet.
struct MathPlaceholder {
  std::string expression;
  bool operator==(const MathPlaceholder&) const = default;
};

struct Hyperlink {
  std::string url;
  bool operator==(const Hyperlink&) const = default;
};

struct TextRun {
  std::string text;  // UTF-8
  FontRef font;
  double size = 12;               // points
  double horizontalScale = 100;   // percent
  double verticalScale = 100;     // percent
  double tracking = 0;            // thousandths of an em
  Fill fill;
  std::optional<Stroke> stroke;
  std::string language;           // empty: the document's language
  TextOverrides overrides;
  std::vector<std::string> conditions;
  TrackedChange change = TrackedChange::None;
  // Stored by files that marked text that did not fit; kept as read and
  // written back, but the composer decides what fits.
  bool overset = false;
  std::optional<CrossReference> crossReference;
  std::optional<CaptionVariable> captionVariable;
  std::optional<MathPlaceholder> mathPlaceholder;
  std::optional<Hyperlink> hyperlink;
  bool operator==(const TextRun&) const = default;
};

enum class SpanColumnsMode { Single, Span, Split };

// Span: the paragraph spans `count` columns of its frame (0: all of them).
// Split: the paragraph is split into `count` sub-columns.
struct SpanColumns {
  SpanColumnsMode mode = SpanColumnsMode::Single;
  int count = 0;
  bool operator==(const SpanColumns&) const = default;
};

enum class ParagraphAlignment { Left, Center, Right, Justify };

enum class ParagraphDirection { LeftToRight, RightToLeft };

struct Paragraph {
  std::string style = "Basic Paragraph";
  SpanColumns spanColumns;
  std::vector<TextRun> runs;
  // Baseline to baseline, points; absent: auto (120% of the largest size on
  // the line).
  std::optional<double> leading;
  double firstLineIndent = 0;  // points, added to the start indent of the first line
  double leftIndent = 0;       // points
  double rightIndent = 0;      // points
  double spaceBefore = 0;      // points, left out at the top of a column
  double spaceAfter = 0;       // points
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  ParagraphDirection direction = ParagraphDirection::LeftToRight;
  bool operator==(const Paragraph&) const = default;
};

// Space between a text frame's edges and its text, points.
struct TextInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  bool operator==(const TextInsets&) const = default;
  bool Any() const { return top != 0 || left != 0 || bottom != 0 || right != 0; }
};

struct LAYORIA_API TextContent {
  int columns = 1;
  double gutter = 12;  // points between columns
  TextInsets insets;
  std::vector<Paragraph> paragraphs;
  // The frame the story continues in; its text follows this frame's.
  std::optional<std::uint32_t> threadNext;
  bool operator==(const TextContent&) const = default;

  // Whether the file marked some of its runs overset (see TextRun::overset).
  bool IsOverset() const;
  // Plain text of every run, paragraphs separated by "\n".
  std::string PlainText() const;
};

}  // namespace layoria::doc
