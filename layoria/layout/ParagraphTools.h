// What setting paragraphs needs over and over, made once per composer and
// lent to one paragraph at a time: the line breaker (and the breaks it found
// in the paragraphs it met), the bidirectional analysis of a paragraph and
// of a line, and the shaping cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "layoria/layout/ShapingCache.h"

struct UBiDi;
struct UBreakIterator;

namespace layoria::layout {

class ParagraphTools {
 public:
  ParagraphTools();
  ~ParagraphTools();
  ParagraphTools(const ParagraphTools&) = delete;
  ParagraphTools& operator=(const ParagraphTools&) = delete;

  // A line break opportunity: before the code unit at |at|.
  struct LineBreak {
    std::int32_t at = 0;
    bool hard = false;  // a forced break
  };
  // The line break opportunities of |text| that ICU's line breaker finds
  // (after its start; its end included), kept for the next paragraph with
  // the same text. Null when there is no line breaker.
  const std::vector<LineBreak>* LineBreaks(std::u16string_view text);
  UBiDi* ParagraphBidi() const { return fParagraph; }          // null: none
  UBiDi* LineBidi() const { return fLine; }
  ShapingCache& Shaping() { return fShaping; }

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>()(text); }
  };

  UBreakIterator* fLineBreaker = nullptr;
  std::unordered_map<std::u16string, std::vector<LineBreak>, TextHash, std::equal_to<>> fBreaks;
  std::size_t fBreaksKept = 0;  // code units of the texts kept
  UBiDi* fParagraph = nullptr;
  UBiDi* fLine = nullptr;
  ShapingCache fShaping;
};

}  // namespace layoria::layout
