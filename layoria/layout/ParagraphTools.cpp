#include "layoria/layout/ParagraphTools.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>

namespace layoria::layout {

ParagraphTools::ParagraphTools() {
  UErrorCode status = U_ZERO_ERROR;
  fLineBreaker = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
  if (U_FAILURE(status) && fLineBreaker) {
    ubrk_close(fLineBreaker);
    fLineBreaker = nullptr;
  }
  fParagraph = ubidi_open();
  fLine = ubidi_open();
  if (!fParagraph || !fLine) {
    if (fParagraph) ubidi_close(fParagraph);
    if (fLine) ubidi_close(fLine);
    fParagraph = fLine = nullptr;
  }
}

ParagraphTools::~ParagraphTools() {
  if (fLineBreaker) ubrk_close(fLineBreaker);
  if (fLine) ubidi_close(fLine);
  if (fParagraph) ubidi_close(fParagraph);
}

}  // namespace layoria::layout
