/*
 * Breaks text into lines that fit a width and keeps them with their measured sizes.
 * CreateLineBreaks cuts the text into paragraphs at line endings, BreakParagraph fills lines
 * greedily from each, and the getters answer from the two parallel lists until the next call
 * replaces them.
 */
#include "host/ui/StaticTextLineBreaker.h"

#include "host/ui/DrawStringUtils.h"
#include "host/ui/TextUtils.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

LAYORIA_REGISTER_IMPL(StaticTextLineBreaker, kStaticTextLineBreakerImpl);

namespace {
// Lets a line whose width equals the limit, give or take rounding error, still fit.
constexpr ZmReal kTolerance = 1e-8;

// Lines of one paragraph (text without line breaks).
void BreakParagraph(const WideString& paragraph, ZmReal width, const InterfaceFontInfo& font,
                    std::vector<WideString>& lines) {
  if (paragraph.empty()) {
    lines.push_back(WideString());
    return;
  }
  const std::vector<int32> breaks = TextUtils::LineBreakOpportunities(paragraph);
  int32 start = 0;
  const int32 count = paragraph.CharCount();
  while (start < count) {
    // The longest run from |start| that fits, ending at a break.
    int32 end = -1;
    for (int32 after : breaks) {
      if (after < start) continue;
      // |after| is the last character of the line: in "ab cd" it is 2, the candidate is "ab " and
      // the next line starts at 3.
      WideString candidate = paragraph.Substring(start, after + 1 - start);
      WideString trimmed = candidate;
      trimmed.StripWhiteSpace(WideString::kTrailing);
      if (DrawStringUtils::GetStringWidth(trimmed, font) > width + kTolerance) break;
      end = after + 1;
    }
    // The break list leaves out the paragraph's end, so the whole remainder is tested separately.
    if (DrawStringUtils::GetStringWidth(paragraph.Substring(start), font) <= width + kTolerance) end = count;
    if (end <= start) {
      // Not even the first word fits: as many characters as fit, at least one.
      end = start + 1;
      while (end < count && DrawStringUtils::GetStringWidth(paragraph.Substring(start, end + 1 - start), font) <=
                                width + kTolerance)
        ++end;
    }
    WideString line = paragraph.Substring(start, end - start);
    line.StripWhiteSpace(WideString::kTrailing);
    lines.push_back(line);
    start = end;
  }
}
}  // namespace

StaticTextLineBreaker::StaticTextLineBreaker(IZmUnknown* boss) : CZmUnknown<ILineBreaker>(boss) {}
StaticTextLineBreaker::~StaticTextLineBreaker() = default;

void StaticTextLineBreaker::CreateLineBreaks(const WideString& text, ZmReal width, const InterfaceFontInfo& font) {
  fLines.clear();
  fLineSizes.clear();
  // Empty text has no lines at all, whereas a lone line feed gives two empty ones.
  if (text.empty()) return;
  // Line feed, carriage return, and either pair of them end a paragraph.
  int32 start = 0;
  const int32 count = text.CharCount();
  // Runs one step past the last character so that the text after the final line ending becomes a
  // paragraph too, even when it is empty.
  for (int32 i = 0; i <= count; ++i) {
    const UTF32TextChar c = i < count ? text[i] : 0;
    if (i < count && c != U'\n' && c != U'\r') continue;
    BreakParagraph(text.Substring(start, i - start), width, font, fLines);
    // Skips the second half of a mixed pair; two equal characters in a row remain two endings.
    if (i + 1 < count && ((c == U'\r' && text[i + 1] == U'\n') || (c == U'\n' && text[i + 1] == U'\r'))) ++i;
    start = i + 1;
  }
  for (const WideString& line : fLines) fLineSizes.push_back(DrawStringUtils::MeasureString(line, font));
}

WideString StaticTextLineBreaker::GetNthLine(int32 n) const {
  return n >= 0 && n < GetNumLines() ? fLines[n] : WideString();
}

StringMetrics StaticTextLineBreaker::GetNthLineSize(int32 n) const {
  return n >= 0 && n < static_cast<int32>(fLineSizes.size()) ? fLineSizes[n] : StringMetrics();
}
