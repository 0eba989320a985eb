#include "host/ui/TextUtils.h"

#include <unicode/ubrk.h>

std::vector<int32> TextUtils::LineBreakOpportunities(const WideString& text) {
  // ICU answers UTF-16 offsets of the places where a line may start; the
  // character before each is one a line may end after.
  std::vector<int32> after;
  const std::u16string& units = text.GetUTF16();
  if (units.empty()) return after;
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* it = ubrk_open(UBRK_LINE, "", reinterpret_cast<const UChar*>(units.data()),
                                 static_cast<int32_t>(units.size()), &status);
  if (U_SUCCESS(status)) {
    for (int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) {
      if (b >= static_cast<int32_t>(units.size())) break;
      after.push_back(text.CharIndexOfUTF16(b) - 1);
    }
  }
  if (it) ubrk_close(it);
  return after;
}

bool TextUtils::CanBreakLineAfter(const WideString& text, int32 charIndex) {
  if (charIndex < 0) return false;
  if (charIndex >= text.CharCount() - 1) return true;
  for (int32 at : LineBreakOpportunities(text))
    if (at == charIndex) return true;
  return false;
}
