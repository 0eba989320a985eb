/*
 * Measures, shortens, places and draws strings on a baseline, with y growing downwards. Vertical
 * metrics come from the face FontLibrary finds for the font, widths from TextShaper. The functions
 * that shorten or place text first build a generous ink box without shaping and test it against
 * the port's clip in MayShow. Only text that passes is measured exactly and handed to DrawString,
 * which makes no clip test of its own.
 */
#include "host/ui/DrawStringUtils.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <vector>

#include "host/ui/IGraphicsPort.h"
#include "layoria/ui/graphics/FontLibrary.h"
#include "layoria/ui/graphics/TextShaper.h"

using namespace layoria;

namespace {

// Added to the limit in both width tests of EllipsizeString, so that a text exactly as wide as its
// space is not shortened over floating-point rounding.
constexpr ZmReal kFitTolerance = 1e-8;

// Converts font units to the font's size: 1536 units at size 12 with 2048 units per em give 1536 *
// 12 / 2048 = 9. Without a face the answer is 0, so callers with a better estimate test the face
// first.
ZmReal Scaled(const InterfaceFontInfo& font, int32 fontUnits) {
  const LoadedFace* face = FontLibrary::Get().FaceFor(font);
  if (!face) return 0.0;
  return static_cast<ZmReal>(fontUnits) * font.GetFontSize() / face->fUnitsPerEm;
}

// UTF-16 offsets of the user-perceived characters of |text|, from 0 to its
// length, so that shortening never splits a character.
std::vector<int32> CharacterBoundaries(const std::u16string& text) {
  std::vector<int32> boundaries;
  UErrorCode status = U_ZERO_ERROR;
  UBreakIterator* it = ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(text.data()),
                                 static_cast<int32_t>(text.size()), &status);
  if (U_SUCCESS(status)) {
    for (int32_t b = ubrk_first(it); b != UBRK_DONE; b = ubrk_next(it)) boundaries.push_back(b);
  }
  if (it) ubrk_close(it);
  // EllipsizeString needs a list that ends at the text's length. When ICU fails to give one, every
  // UTF-16 offset stands in: a length of 3 gives 0, 1, 2, 3.
  if (boundaries.empty() || boundaries.back() != static_cast<int32>(text.size())) {
    boundaries.clear();
    for (int32 i = 0; i <= static_cast<int32>(text.size()); ++i) boundaries.push_back(i);
  }
  return boundaries;
}

bool IsSpace(char16_t c) { return WideString::IsWhiteSpace(c); }

std::u16string TrimEnd(std::u16string s) {
  while (!s.empty() && IsSpace(s.back())) s.pop_back();
  return s;
}

std::u16string TrimStart(std::u16string s) {
  size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  return s.substr(i);
}

// The candidate keeping |kept| characters of |count| in the given style.
std::u16string Candidate(const std::u16string& text, const std::vector<int32>& bounds, int32 kept,
                         EllipsizeStyle style) {
  // The boundaries include both ends of the text, so there is one character fewer than there are
  // boundaries.
  const int32 count = static_cast<int32>(bounds.size()) - 1;
  std::u16string head;
  std::u16string tail;
  if (style == kEllipsizeStart) {
    // With nothing kept this is substr at the text's length, which is valid and empty.
    tail = TrimStart(text.substr(bounds[count - kept]));
  } else if (style == kEllipsizeMiddle) {
    // An odd character goes to the head: 5 kept gives 3 in front of the ellipsis and 2 behind it.
    const int32 headCount = (kept + 1) / 2;
    const int32 tailCount = kept / 2;
    head = TrimEnd(text.substr(0, bounds[headCount]));
    tail = TrimStart(text.substr(bounds[count - tailCount]));
  } else {
    head = TrimEnd(text.substr(0, bounds[kept]));
  }
  return head + DrawStringUtils::kEllipsis + tail;
}

// Where the ink of text in |font| may lie with its baseline's left end at
// (x, baselineY) and an advance of at most |maxAdvance|.
ZmRect InkBounds(const InterfaceFontInfo& font, ZmReal x, ZmReal baselineY, ZmReal maxAdvance) {
  if (const LoadedFace* face = FontLibrary::Get().FaceFor(font))
    return face->InkBounds(font.GetFontSize(), x, baselineY, maxAdvance);
  // Without a face the reach is a guess from the size alone: size 10 at (100, 50) with an advance
  // of 30 gives a box from (90, 30) to (140, 60). A negative advance counts as 0, so it cannot
  // pull in the right edge.
  const ZmReal size = font.GetFontSize();
  return ZmRect(x - size, baselineY - 2.0 * size, x + std::max(0.0, maxAdvance) + size, baselineY + size);
}

// An advance |text| does not exceed, found without shaping it.
ZmReal AdvanceLimit(const WideString& text, const InterfaceFontInfo& font) {
  const LoadedFace* face = FontLibrary::Get().FaceFor(font);
  const size_t length = text.GetUTF16().size();
  // Counts UTF-16 units, not characters; a surrogate pair counts twice, which only makes the limit
  // more generous.
  return face ? face->AdvanceLimit(font.GetFontSize(), length) : 2.0 * font.GetFontSize() * static_cast<ZmReal>(length);
}

// Whether text in |font| could show on |port| with its ink in the box
// that |inkBox| gives: text outside the clip is given up before it is
// measured or shaped (and a clip that leaves nothing needs no box at all).
template <class InkBox>
bool MayShow(const IGraphicsPort* port, InkBox inkBox) {
  const ZmRect clip = port->GetClipBounds();
  if (clip.IsEmpty()) return false;
  ZmRect box = inkBox();
  box.Inset(-1.0, -1.0);  // anti-aliasing
  return clip.Intersects(box);
}

}  // namespace

namespace DrawStringUtils {

ZmReal GetStringWidth(const WideString& text, const InterfaceFontInfo& font, TextDirection direction) {
  return TextShaper::Get().Width(FontLibrary::Get().FaceFor(font), font.GetFontSize(), text.GetUTF16(), direction);
}

StringMetrics MeasureString(const WideString& text, const InterfaceFontInfo& font, TextDirection direction) {
  StringMetrics metrics;
  metrics.fWidth = GetStringWidth(text, font, direction);
  metrics.fAscent = GetFontAscent(font);
  metrics.fDescent = GetFontDescent(font);
  return metrics;
}

ZmReal GetFontAscent(const InterfaceFontInfo& font) {
  const LoadedFace* face = FontLibrary::Get().FaceFor(font);
  // Without a face, 0.8 here and 0.2 in GetFontDescent add up to the font size, and GetLineHeight
  // then adds no gap.
  return face ? Scaled(font, face->fAscender) : font.GetFontSize() * 0.8;
}

ZmReal GetFontDescent(const InterfaceFontInfo& font) {
  const LoadedFace* face = FontLibrary::Get().FaceFor(font);
  return face ? Scaled(font, face->fDescender) : font.GetFontSize() * 0.2;
}

ZmReal GetLineHeight(const InterfaceFontInfo& font) {
  const LoadedFace* face = FontLibrary::Get().FaceFor(font);
  const ZmReal gap = face ? Scaled(font, face->fLineGap) : 0.0;
  return GetFontAscent(font) + GetFontDescent(font) + gap;
}

// Returns the text itself when it fits, else the candidate a binary search finds, or an empty
// string when not even the ellipsis fits. Each probe measures a whole candidate afresh, because
// trimming and shaping at the cut can change its width.
WideString EllipsizeString(const WideString& text, ZmReal maxWidth, const InterfaceFontInfo& font,
                           EllipsizeStyle style) {
  if (text.empty()) return text;
  if (GetStringWidth(text, font) <= maxWidth + kFitTolerance) return text;

  const std::u16string& chars = text.GetUTF16();
  const std::vector<int32> bounds = CharacterBoundaries(chars);
  const int32 count = static_cast<int32>(bounds.size()) - 1;
  auto fits = [&](int32 kept) {
    return GetStringWidth(WideString(Candidate(chars, bounds, kept, style)), font) <= maxWidth + kFitTolerance;
  };
  // Nothing kept means the ellipsis alone. Passing this test also gives the search below its
  // starting point, a low that is known to fit.
  if (!fits(0)) return WideString();
  // Widths grow with the characters kept: find the most that fit.
  int32 low = 0;
  // Keeping all characters is no candidate, as the full text has already proved too wide.
  int32 high = count - 1;
  while (low < high) {
    // Rounds up so that the range shrinks at each step: low 3 and high 4 give 4, while rounding
    // down would give 3 again and a fit would loop forever. Ten characters start with low 0 and
    // high 9, so 5 is tried first.
    const int32 mid = low + (high - low + 1) / 2;
    if (fits(mid)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return WideString(Candidate(chars, bounds, low, style));
}

void DrawString(IGraphicsPort* port, const WideString& text, ZmReal x, ZmReal baselineY, const InterfaceFontInfo& font,
                const RGBColor& color, TextDirection direction) {
  if (!port || text.empty()) return;
  // The colour and font set below last only until grestore, so the caller's own settings come
  // back.
  port->gsave();
  port->setrgbcolor(color.Red(), color.Green(), color.Blue());
  port->selectfont(font);
  // Clears the path before the start point is set; the second newpath leaves nothing of this
  // text's path behind.
  port->newpath();
  port->moveto(x, baselineY);
  port->show(text, direction);
  port->newpath();
  port->grestore();
}

void DrawShortenedString(IGraphicsPort* port, const WideString& text, ZmReal x, ZmReal baselineY, ZmReal maxWidth,
                         const InterfaceFontInfo& font, const RGBColor& color, EllipsizeStyle style,
                         TextDirection direction) {
  // The shortened text is held to maxWidth, so that serves as its advance in the clip test before
  // anything is shaped. If the ellipsis does not fit either, DrawString gets an empty string and
  // draws nothing.
  if (!port || text.empty() || !MayShow(port, [&] { return InkBounds(font, x, baselineY, maxWidth); })) return;
  DrawString(port, EllipsizeString(text, maxWidth, font, style), x, baselineY, font, color, direction);
}

void DrawStringEndingAt(IGraphicsPort* port, const WideString& text, ZmReal rightX, ZmReal baselineY,
                        const InterfaceFontInfo& font, const RGBColor& color, TextDirection direction) {
  if (!port || text.empty()) return;
  auto ink = [&] {
    // The real width is not known yet, so the box reaches left by the limit: ending at 200 with a
    // limit of 80 it starts at 120, which covers a text of width 50 starting at 150.
    const ZmReal limit = AdvanceLimit(text, font);
    return InkBounds(font, rightX - limit, baselineY, limit);
  };
  if (!MayShow(port, ink)) return;
  DrawString(port, text, rightX - GetStringWidth(text, font, direction), baselineY, font, color, direction);
}

// The position is not clamped to the rectangle: a centred text of width 100 in a width of 60
// starts 20 left of the rectangle. Justifications other than centre and right start at the left
// edge.
ZmPoint GetStringOriginInRect(const WideString& text, const ZmRect& rect, const InterfaceFontInfo& font,
                              ZmJustification justification, TextDirection direction) {
  const StringMetrics metrics = MeasureString(text, font, direction);
  ZmReal x = rect.Left();
  if (justification == kJustifyCenter) x += (rect.Width() - metrics.fWidth) * 0.5;
  if (justification == kJustifyRight) x += rect.Width() - metrics.fWidth;
  const ZmReal baseline = rect.Top() + (rect.Height() - metrics.Height()) * 0.5 + metrics.fAscent;
  return ZmPoint(x, baseline);
}

void DrawStringInRect(IGraphicsPort* port, const WideString& text, const ZmRect& rect, const InterfaceFontInfo& font,
                      const RGBColor& color, ZmJustification justification, TextDirection direction) {
  if (!port || text.empty()) return;
  // Placed by the font's metrics alone, so that text outside the clip is
  // never measured.
  auto ink = [&] {
    const ZmReal ascent = GetFontAscent(font);
    // Must stay in step with the baseline in GetStringOriginInRect, or visible text could be
    // skipped. Top 10, height 30, ascent 8 and descent 2 give 10 + 20 * 0.5 + 8 = 28.
    const ZmReal baseline = rect.Top() + (rect.Height() - ascent - GetFontDescent(font)) * 0.5 + ascent;
    const ZmReal limit = AdvanceLimit(text, font);
    // The limit is at least the real width, so a box placed by the same justification encloses the
    // real text.
    const ZmReal start = justification == kJustifyCenter ? rect.CenterX() - limit * 0.5
                         : justification == kJustifyRight ? rect.Right() - limit
                                                          : rect.Left();
    return InkBounds(font, start, baseline, limit);
  };
  if (!MayShow(port, ink)) return;
  const ZmPoint origin = GetStringOriginInRect(text, rect, font, justification, direction);
  DrawString(port, text, origin.X(), origin.Y(), font, color, direction);
}

}  // namespace DrawStringUtils
