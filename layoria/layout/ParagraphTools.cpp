/*
 * Opens the ICU line breaker and two bidi objects once, and closes them at the end of its life.
 * LineBreaks looks a text up among those already met and runs the breaker only for a new one.
 * Either tool may be missing, in which case callers get null and use simpler rules.
 */
#include "layoria/layout/ParagraphTools.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>

namespace layoria::layout {
namespace {

// Past this many code units of text kept, the breaks found start again.
constexpr std::size_t kMaxBreakText = 1 << 20;

}  // namespace

ParagraphTools::ParagraphTools() {
  UErrorCode status = U_ZERO_ERROR;
  fLineBreaker = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
  if (U_FAILURE(status) && fLineBreaker) {
    ubrk_close(fLineBreaker);
    fLineBreaker = nullptr;
  }
  fParagraph = ubidi_open();
  fLine = ubidi_open();
  // The two are kept as a pair or not at all, so a caller that has the paragraph's analysis can
  // count on the line's.
  if (!fParagraph || !fLine) {
    if (fParagraph) ubidi_close(fParagraph);
    if (fLine) ubidi_close(fLine);
    fParagraph = fLine = nullptr;
  }
}

const std::vector<ParagraphTools::LineBreak>* ParagraphTools::LineBreaks(std::u16string_view text) {
  if (!fLineBreaker) return nullptr;
  if (auto it = fBreaks.find(text); it != fBreaks.end()) return &it->second;
  UErrorCode status = U_ZERO_ERROR;
  const auto length = static_cast<std::int32_t>(text.size());
  ubrk_setText(fLineBreaker, reinterpret_cast<const UChar*>(text.data()), length, &status);
  if (U_FAILURE(status)) return nullptr;
  std::vector<LineBreak> breaks;
  for (int32_t b = ubrk_first(fLineBreaker); b != UBRK_DONE; b = ubrk_next(fLineBreaker)) {
    // The first boundary is the text's start, 0, where no line can end.
    if (b <= 0 || b > length) continue;
    breaks.push_back({b, b < length && ubrk_getRuleStatus(fLineBreaker) >= UBRK_LINE_HARD});
  }
  // The breaker keeps no pointer into the text.
  ubrk_setText(fLineBreaker, nullptr, 0, &status);
  // Clearing frees the lists handed out before, so a result must be used up before the next call.
  if (fBreaksKept > kMaxBreakText) {
    fBreaks.clear();
    fBreaksKept = 0;
  }
  fBreaksKept += text.size() + 1;
  return &fBreaks.emplace(std::u16string(text), std::move(breaks)).first->second;
}

ParagraphTools::~ParagraphTools() {
  if (fLineBreaker) ubrk_close(fLineBreaker);
  if (fLine) ubidi_close(fLine);
  if (fParagraph) ubidi_close(fParagraph);
}

}  // namespace layoria::layout
