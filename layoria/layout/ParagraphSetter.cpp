/*
 * Flattens a paragraph's shown runs into one UTF-16 string, with maps from each code unit back to
 * its run and byte, and cuts lines from it. Set has to come first: it measures the text into
 * prefix sums and marks the break places. NextLine reads only those tables, so trying a width
 * costs no shaping. SetLine then shapes the chosen stretch again, because the visual order is
 * known only per line, and appends its runs and glyphs to the caller's lists. The const calls
 * share mutable scratch buffers, so calls on one setter must not overlap.
 */
#include "layoria/layout/ParagraphSetter.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

#include "host/core/Utf8.h"

namespace layoria::layout {
namespace {

// Width of a character when there is no face to shape with.
constexpr double kNoFaceAdvance = 0.6;

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000 || c == u'\n' || c == u'\r' || c == 0x2028; }

// A lead surrogate without a trail after it comes back as it stands. The pair D83D DE00 gives
// 1F600.
char32_t CodePointAt(const std::u16string& text, std::int32_t i) {
  char32_t c = text[static_cast<std::size_t>(i)];
  if (U16_IS_LEAD(c) && static_cast<std::size_t>(i) + 1 < text.size() && U16_IS_TRAIL(text[i + 1]))
    c = U16_GET_SUPPLEMENTARY(c, text[i + 1]);
  return c;
}

}  // namespace

ParagraphSetter::ParagraphSetter(ParagraphTools& tools) : fTools(tools) {}

// |faces| is indexed by the run's number in the paragraph, so it needs an entry for hidden runs
// too. |shown| may be shorter: runs past its end are composed. The pointers are copied but not the
// faces, which must last as long as lines are set.
void ParagraphSetter::Set(const doc::Paragraph& paragraph, std::size_t paragraphIndex,
                          const std::vector<const RunFace*>& faces, const std::vector<bool>& shown) {
  fParagraph = &paragraph;
  fIndex = paragraphIndex;
  fFaces = faces;
  fText.clear();
  fRunOf.clear();
  fByteOf.clear();
  fRuns.clear();
  for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
    if (r < shown.size() && !shown[r]) continue;
    const std::string& utf8 = paragraph.runs[r].text;
    Piece piece{r, Length(), Length()};
    for (std::size_t at = 0; at < utf8.size();) {
      // Taken before DecodeNext moves |at|, so both halves of a surrogate pair map to the first
      // byte of their character: an "a" followed by a four-byte character gives the offsets 0, 1,
      // 1.
      const auto byte = static_cast<std::uint32_t>(at);
      char32_t c = Utf8::DecodeNext(utf8, at, Utf8::Replacement::kPerSequence);
      char16_t units[2];
      std::size_t n = 0;
      if (c >= 0x10000) {
        units[n++] = static_cast<char16_t>(U16_LEAD(c));
        units[n++] = static_cast<char16_t>(U16_TRAIL(c));
      } else {
        units[n++] = static_cast<char16_t>(c);
      }
      for (std::size_t k = 0; k < n; ++k) {
        fText.push_back(units[k]);
        fRunOf.push_back(r);
        fByteOf.push_back(byte);
      }
    }
    piece.end = Length();
    if (piece.end > piece.start) fRuns.push_back(piece);
  }
  UErrorCode status = U_ZERO_ERROR;
  fBidi = fTools.ParagraphBidi();
  if (fBidi) {
    const UBiDiLevel level = paragraph.direction == doc::ParagraphDirection::RightToLeft ? 1 : 0;
    // ICU keeps a pointer to the text instead of copying it, so fText must not change while fBidi
    // is in use; the next Set refills it and analyses again.
    ubidi_setPara(fBidi, reinterpret_cast<const UChar*>(fText.data()), Length(), level, nullptr, &status);
    // With no analysis, Measure and SetLine both treat the text as one stretch in the paragraph's
    // direction.
    if (U_FAILURE(status)) fBidi = nullptr;
  }
  // Measure reads fRuns and fBidi, so it runs only once both are settled.
  Measure();
  FindBreaks();
}

ParagraphSetter::~ParagraphSetter() = default;

// At size 12 with 1000 units per em and a horizontal scale of 50, a font unit is 12 / 1000 * 0.5 =
// 0.006 points.
double ParagraphSetter::Scale(std::size_t run) const {
  const doc::TextRun& r = fParagraph->runs[run];
  const RunFace* f = fFaces[run];
  const double upem = f && f->face ? f->face->unitsPerEm : 1000;
  return r.size / upem * (r.horizontalScale / 100.0);
}

// Tracking counts in thousandths of the size: 50 at size 12 adds 0.6 points. The horizontal scale
// does not change it.
double ParagraphSetter::Tracking(std::size_t run) const {
  const doc::TextRun& r = fParagraph->runs[run];
  return r.tracking / 1000.0 * r.size;
}

// Clips the shown runs to the range. Runs covering 0 to 5 and 5 to 9, asked for 3 to 7, give 3 to
// 5 and 5 to 7. |out| is overwritten, so a caller passing fPieces loses what it held.
void ParagraphSetter::PiecesIn(std::int32_t start, std::int32_t end, std::vector<Piece>& out) const {
  out.clear();
  for (const Piece& p : fRuns) {
    const std::int32_t s = std::max(p.start, start), e = std::min(p.end, end);
    if (s < e) out.push_back({p.run, s, e});
  }
}

// A cluster's whole width goes to its first code unit and its other units stay at 0. The
// difference of two prefix sums is therefore a true width only between cluster starts.
void ParagraphSetter::Measure() {
  const std::size_t n = fText.size();
  std::vector<double>& advance = fAdvance;
  advance.assign(n, 0.0);
  fClusterStart.assign(n + 1, false);
  fClusterStart[n] = true;
  // Shape each run in each stretch of one direction, in logical order.
  std::vector<std::pair<std::int32_t, bool>>& levels = fLevels;  // stretch starts and whether right to left
  levels.clear();
  if (fBidi) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t count = ubidi_countRuns(fBidi, &status);
    for (std::int32_t i = 0; U_SUCCESS(status) && i < count; ++i) {
      int32_t start = 0, length = 0;
      const bool rtl = ubidi_getVisualRun(fBidi, i, &start, &length) == UBIDI_RTL;
      levels.emplace_back(start, rtl);
    }
    // ICU lists the stretches in visual order. Sorted by start, each one ends where the next
    // begins, which the loop below relies on.
    std::sort(levels.begin(), levels.end());
  }
  if (levels.empty()) levels.emplace_back(0, fParagraph->direction == doc::ParagraphDirection::RightToLeft);
  for (std::size_t l = 0; l < levels.size(); ++l) {
    const std::int32_t ls = levels[l].first;
    const std::int32_t le = l + 1 < levels.size() ? levels[l + 1].first : Length();
    PiecesIn(ls, le, fPieces);
    for (const Piece& p : fPieces) {
      const RunFace* f = fFaces[p.run];
      if (!f || !f->face || !f->face->font) {
        for (std::int32_t i = p.start; i < p.end; ++i) {
          if (U16_IS_TRAIL(fText[i]) && i > p.start) continue;
          advance[i] = kNoFaceAdvance * fParagraph->runs[p.run].size * fParagraph->runs[p.run].horizontalScale / 100.0 +
                       Tracking(p.run);
          fClusterStart[i] = true;
        }
        continue;
      }
      const std::span<const ShapedGlyph> glyphs =
          fTools.Shaping().Shape(*f->face, fText, p.start, p.end, levels[l].second, fParagraph->runs[p.run].language);
      const double scale = Scale(p.run), tracking = Tracking(p.run);
      for (const ShapedGlyph& glyph : glyphs) {
        // The shaper counts clusters from the start of the piece; adding p.start makes them places
        // in the paragraph.
        const std::uint32_t c = glyph.cluster + static_cast<std::uint32_t>(p.start);
        if (c >= n) continue;
        advance[c] += glyph.xAdvance * scale;
        // The flag is tested before it is set, so a cluster of several glyphs, such as a letter
        // and its accent, gets tracking once.
        if (!fClusterStart[c]) advance[c] += tracking;
        fClusterStart[c] = true;
      }
    }
  }
  // Advances of 6, 0 and 5 give the sums 0, 6, 6, 11; the extra entry lets a line end at the
  // text's end.
  fPrefix.assign(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) fPrefix[i + 1] = fPrefix[i] + advance[i];
}

void ParagraphSetter::FindBreaks() {
  const std::size_t n = fText.size();
  fBreakBefore.assign(n + 1, false);
  fHardBefore.assign(n + 1, false);
  // The end counts as a break place, so NextLine can accept the last line like any other.
  fBreakBefore[n] = true;
  if (n == 0) return;
  const std::vector<ParagraphTools::LineBreak>* breaks = fTools.LineBreaks(fText);
  // In this fallback the break falls on the first character after a group of spaces: "ab  cd",
  // with two spaces, breaks only before the c, at 4.
  if (!breaks) {
    // Without a line breaker, break after spaces.
    for (std::size_t i = 1; i < n; ++i) fBreakBefore[i] = IsSpace(fText[i - 1]) && !IsSpace(fText[i]);
    return;
  }
  for (const ParagraphTools::LineBreak& b : *breaks) {
    fBreakBefore[static_cast<std::size_t>(b.at)] = true;
    if (b.hard) fHardBefore[static_cast<std::size_t>(b.at)] = true;
  }
}

// A surrogate pair counts as one character and a lone surrogate as one too. A negative |start|
// counts from the beginning.
std::size_t ParagraphSetter::CharactersFrom(std::int32_t start) const {
  std::size_t count = 0;
  for (std::int32_t i = std::max(start, 0); i < Length(); ++i)
    if (!U16_IS_TRAIL(fText[i]) || i == 0 || !U16_IS_LEAD(fText[i - 1])) ++count;
  return count;
}

std::int32_t ParagraphSetter::TrimTrailingSpace(std::int32_t start, std::int32_t end) const {
  while (end > start && IsSpace(fText[static_cast<std::size_t>(end - 1)])) --end;
  return end;
}

// Spaces at the end of a line may hang past |width|, but they still belong to the line. With
// characters 5 points wide, "ab cd" in 12 points ends at 3: "ab" takes 10 without its space, while
// the whole text would take 25.
std::int32_t ParagraphSetter::NextLine(std::int32_t start, double width) const {
  const std::int32_t n = Length();
  if (start >= n) return start;
  // Absorbs rounding in the sums, so that a line exactly as wide as the column keeps its last
  // word.
  constexpr double kSlack = 1e-6;
  std::int32_t fit = start;
  for (std::int32_t b = start + 1; b <= n; ++b) {
    if (!fBreakBefore[b]) continue;
    const std::int32_t trimmed = TrimTrailingSpace(start, b);
    if (fPrefix[trimmed] - fPrefix[start] > width + kSlack) break;
    fit = b;
    // A forced break ends the line even when more text would fit.
    if (b < n && fHardBefore[b]) return b;
  }
  if (fit > start) return fit;
  // The first word alone is wider than the line: break it between clusters.
  std::int32_t end = start;
  // Clusters 5 points wide in 12 points of room end after the second. If the first does not fit,
  // |start| comes back, and a caller that loops must take that as no progress.
  for (std::int32_t i = start + 1; i <= n; ++i) {
    if (!fClusterStart[i]) continue;
    if (fPrefix[i] - fPrefix[start] > width + kSlack) break;
    end = i;
  }
  return end;
}

// Ascent, descent and size are each the largest found on their own, so they may come from
// different runs.
ParagraphSetter::Extents ParagraphSetter::ExtentsOf(std::int32_t start, std::int32_t end) const {
  Extents e;
  std::vector<Piece>& pieces = fPieces;
  PiecesIn(start, end, pieces);
  if (pieces.empty()) {
    // An empty line takes the height of the text at its place.
    std::int32_t at = std::min(start, Length() - 1);
    // A line starting at the very end, as after a final forced break, borrows the last character's
    // run. With no text at all the first run lends its size, through a piece that covers nothing.
    if (at >= 0) pieces.push_back({fRunOf[at], at, at + 1});
    else if (!fParagraph->runs.empty()) pieces.push_back({0, 0, 0});
  }
  for (const Piece& p : pieces) {
    const doc::TextRun& r = fParagraph->runs[p.run];
    const RunFace* f = fFaces[p.run];
    // The face's ascender and descender are fractions of the size, both positive: 0.8 at size 10
    // is 8 points.
    const double ascender = f && f->face ? f->face->ascender : 0.8;
    const double descender = f && f->face ? f->face->descender : 0.2;
    const double v = r.verticalScale / 100.0;
    e.ascent = std::max(e.ascent, ascender * r.size * v);
    e.descent = std::max(e.descent, descender * r.size * v);
    e.size = std::max(e.size, r.size);
  }
  // Reached only for a paragraph without runs, which is given the height of 12-point text.
  if (pieces.empty()) {
    e.ascent = 0.8 * 12;
    e.descent = 0.2 * 12;
    e.size = 12;
  }
  return e;
}

// Works in three passes: find the visual order, shape and measure all the pieces, then place the
// glyphs from left to right. Placing cannot start earlier, because alignment and justification
// depend on the total width.
ComposedLine ParagraphSetter::SetLine(std::int32_t start, std::int32_t end, double left, double right, bool last,
                                      std::vector<std::pair<std::size_t, char32_t>>* missing,
                                      LineParts& parts) const {
  ComposedLine line;
  line.paragraph = fIndex;
  line.left = left;
  line.right = right;
  const bool rtl = fParagraph->direction == doc::ParagraphDirection::RightToLeft;
  line.direction = rtl ? RunDirection::RightToLeft : RunDirection::LeftToRight;
  const Extents extents = ExtentsOf(start, end);
  line.ascent = extents.ascent;
  line.descent = extents.descent;
  line.largestSize = extents.size;
  // Counts the trailing spaces that are not drawn, so lines that follow on from each other add up
  // to the whole paragraph.
  for (std::int32_t i = start; i < end; ++i)
    if (!U16_IS_TRAIL(fText[i]) || i == 0 || !U16_IS_LEAD(fText[i - 1])) ++line.characters;

  const std::int32_t shown = TrimTrailingSpace(start, end);
  // The stretches of one direction in visual order, left to right.
  std::vector<Stretch>& stretches = fStretches;
  stretches.clear();
  if (shown > start && fBidi) {
    UErrorCode status = U_ZERO_ERROR;
    UBiDi* lineBidi = fTools.LineBidi();
    ubidi_setLine(fBidi, start, shown, lineBidi, &status);
    const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(lineBidi, &status) : 0;
    for (std::int32_t i = 0; U_SUCCESS(status) && i < count; ++i) {
      int32_t s = 0, length = 0;
      const bool stretchRtl = ubidi_getVisualRun(lineBidi, i, &s, &length) == UBIDI_RTL;
      // Places in the line's analysis count from the line's start: for a line starting at 10, a
      // stretch at 3 of length 4 covers 13 to 17.
      stretches.push_back({start + s, start + s + length, stretchRtl});
    }
  }
  if (stretches.empty() && shown > start) stretches.push_back({start, shown, rtl});

  // Shape every piece first: alignment needs the line's width.
  std::vector<Shaped>& shaped = fShaped;
  shaped.clear();
  for (const Stretch& s : stretches) {
    std::vector<Piece>& pieces = fPieces;
    PiecesIn(s.start, s.end, pieces);
    // In a right-to-left stretch the run that comes last in the text stands leftmost.
    if (s.rtl) std::reverse(pieces.begin(), pieces.end());
    for (const Piece& p : pieces) {
      const RunFace* f = fFaces[p.run];
      Shaped piece{p, s.rtl, f && f->face && f->face->font, {}};
      // The glyph spans are read again when measuring and when placing, so they must stay valid
      // while the remaining pieces are shaped.
      if (piece.withFace)
        piece.glyphs = fTools.Shaping().Shape(*f->face, fText, p.start, p.end, s.rtl, fParagraph->runs[p.run].language);
      shaped.push_back(piece);
    }
  }
  // Only U+0020 stretches in justified text; tabs and ideographic spaces keep their width. The
  // placing loop must test for the same character, or the line would miss its right edge.
  std::size_t spaces = 0;
  for (std::int32_t i = start; i < shown; ++i)
    if (fText[i] == u' ') ++spaces;

  // Has to add up advances and tracking just as the placing loop does; a difference would shift
  // right-aligned and centred lines.
  auto widthOf = [&](const Shaped& s) {
    double w = 0;
    if (!s.withFace) {
      for (std::int32_t i = s.piece.start; i < s.piece.end; ++i)
        if (fClusterStart[i] || !U16_IS_TRAIL(fText[i]))
          w += kNoFaceAdvance * fParagraph->runs[s.piece.run].size * fParagraph->runs[s.piece.run].horizontalScale / 100.0 +
               Tracking(s.piece.run);
      return w;
    }
    const double scale = Scale(s.piece.run), tracking = Tracking(s.piece.run);
    for (std::size_t g = 0; g < s.glyphs.size(); ++g) {
      w += s.glyphs[g].xAdvance * scale;
      if (g == 0 || s.glyphs[g].cluster != s.glyphs[g - 1].cluster) w += tracking;
    }
    return w;
  };
  double width = 0;
  std::vector<double>& widths = fWidths;
  widths.clear();
  for (const Shaped& s : shaped) widths.push_back(widthOf(s));
  for (double w : widths) width += w;
  line.width = width;

  const double room = right - left;
  double x = left;
  double extra = 0;  // added after every space of a justified line
  doc::ParagraphAlignment alignment = fParagraph->alignment;
  const bool forcedEnd = end < Length() && fHardBefore[end];
  if (alignment == doc::ParagraphAlignment::Justify) {
    // With 200 points of room, a width of 180 and 4 spaces, each space grows by 5. Text wider than
    // the room is not squeezed; it falls back to the alignment of its direction.
    if (!last && !forcedEnd && spaces > 0 && room > width) extra = (room - width) / static_cast<double>(spaces);
    else alignment = rtl ? doc::ParagraphAlignment::Right : doc::ParagraphAlignment::Left;
  }
  if (alignment == doc::ParagraphAlignment::Right) x = right - width;
  else if (alignment == doc::ParagraphAlignment::Center) x = left + (room - width) / 2;

  for (std::size_t k = 0; k < shaped.size(); ++k) {
    const Shaped& s = shaped[k];
    const doc::TextRun& r = fParagraph->runs[s.piece.run];
    const RunFace* f = fFaces[s.piece.run];
    ComposedRun run;
    run.source = &r;
    run.face = f;
    run.size = r.size;
    run.horizontalScale = r.horizontalScale;
    run.verticalScale = r.verticalScale;
    run.direction = s.rtl ? RunDirection::RightToLeft : RunDirection::LeftToRight;
    run.paragraph = fIndex;
    run.sourceRun = s.piece.run;
    run.textStart = fByteOf[s.piece.start];
    // The text ends at the byte of the next character if that is in the same run, else at the
    // run's end. For a piece holding "añ" of the run "añb" the length is 3, since ñ takes two
    // bytes.
    run.textLength = (s.piece.end < Length() && fRunOf[s.piece.end] == s.piece.run ? fByteOf[s.piece.end] : r.text.size()) -
                     run.textStart;
    if (f) run.fallback = f->fallback;
    run.left = x;
    if (!s.withFace) {
      for (std::int32_t i = s.piece.start; i < s.piece.end; ++i)
        if (fText[i] == u' ') x += extra;
      x += widths[k];
      run.width = x - run.left;
      // A run without glyphs still gets an entry, which keeps glyphStarts in step with runs.
      parts.glyphStarts.push_back(parts.glyphs.size());
      parts.runs.push_back(run);
      continue;
    }
    const double scale = Scale(s.piece.run), tracking = Tracking(s.piece.run);
    // Vertical offsets follow the vertical scale only, so Scale cannot serve here. They are
    // negated below because y grows downwards on the page.
    const double yScale = r.size / (f->face->unitsPerEm) * (r.verticalScale / 100.0);
    parts.glyphStarts.push_back(parts.glyphs.size());
    for (std::size_t g = 0; g < s.glyphs.size(); ++g) {
      const ShapedGlyph& shapedGlyph = s.glyphs[g];
      const std::uint32_t cluster = shapedGlyph.cluster + static_cast<std::uint32_t>(s.piece.start);
      ComposedGlyph glyph;
      glyph.glyph = shapedGlyph.glyph;
      glyph.x = x + shapedGlyph.xOffset * scale;
      glyph.y = -shapedGlyph.yOffset * yScale;
      // Stored as a byte offset in the source run's text, not as a place in the paragraph.
      glyph.cluster = cluster < fByteOf.size() ? fByteOf[cluster] : 0;
      parts.glyphs.push_back(glyph);
      x += shapedGlyph.xAdvance * scale;
      if (g == 0 || shapedGlyph.cluster != s.glyphs[g - 1].cluster) {
        x += tracking;
        if (cluster < fText.size() && fText[cluster] == u' ') x += extra;
      }
      // Glyph 0 is the font's missing glyph. Runs set in a fallback face are not reported.
      if (glyph.glyph == 0 && missing && !run.fallback && cluster < fText.size()) {
        // Every character of the cluster that needs a glyph is missing.
        std::int32_t e = static_cast<std::int32_t>(cluster) + 1;
        while (e < s.piece.end && !fClusterStart[e]) ++e;
        for (std::int32_t i = static_cast<std::int32_t>(cluster); i < e; ++i) {
          if (U16_IS_TRAIL(fText[i]) && i > 0 && U16_IS_LEAD(fText[i - 1])) continue;
          const char32_t c = CodePointAt(fText, i);
          if (doc::FontManager::NeedsGlyph(c)) missing->emplace_back(s.piece.run, c);
        }
      }
    }
    run.width = x - run.left;
    parts.runs.push_back(run);
  }
  // The stretched spaces fill the room, so the width is no longer the natural one: 180 + 4 * 5 =
  // 200.
  if (extra > 0) line.width = room;
  return line;
}

}  // namespace layoria::layout
