// What setting paragraphs needs over and over, made once per composer and
// lent to one paragraph at a time: the line breaker, the bidirectional
// analysis of a paragraph and of a line, and the shaping cache.
#pragma once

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

  UBreakIterator* LineBreaker() const { return fLineBreaker; }  // null: ICU could not make one
  UBiDi* ParagraphBidi() const { return fParagraph; }          // null: none
  UBiDi* LineBidi() const { return fLine; }
  ShapingCache& Shaping() { return fShaping; }

 private:
  UBreakIterator* fLineBreaker = nullptr;
  UBiDi* fParagraph = nullptr;
  UBiDi* fLine = nullptr;
  ShapingCache fShaping;
};

}  // namespace layoria::layout
