/*
 * Shape asks VisualRuns for the pieces of the text from left to right, shapes them one after
 * another and moves a single pen across them, so the pen's last position is the width. Width puts
 * a cache in front of Shape. The cache is a map into a list ordered by use; both, and the hit
 * count, change only under fMutex, which is not held while shaping.
 */
#include "layoria/ui/graphics/TextShaper.h"

#include <hb.h>
#include <unicode/ubidi.h>

#include <cstring>

namespace layoria {

namespace {

// Start and length count UTF-16 units in the original text, not positions on the line.
struct VisualRun {
  int32_t fStart = 0;
  int32_t fLength = 0;
  bool fRightToLeft = false;
};

// The order is that of the line, from its left end. For abc, a space and three Hebrew letters, a
// right-to-left direction gives the run at 3 of length 4 first, then the run at 0 of length 3.
// Other directions than the two explicit ones let the first strongly directed character decide,
// with left to right if there is none.
std::vector<VisualRun> VisualRuns(std::u16string_view text, TextDirection direction) {
  std::vector<VisualRun> runs;
  if (text.empty()) return runs;
  UErrorCode status = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_openSized(static_cast<int32_t>(text.size()), 0, &status);
  UBiDiLevel level = UBIDI_DEFAULT_LTR;
  if (direction == TextDirection::kLeftToRight) level = 0;
  if (direction == TextDirection::kRightToLeft) level = 1;
  if (U_SUCCESS(status))
    ubidi_setPara(bidi, reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), level, nullptr,
                  &status);
  const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi, &status) : 0;
  if (U_SUCCESS(status)) {
    for (int32_t i = 0; i < count; ++i) {
      VisualRun run;
      run.fRightToLeft = ubidi_getVisualRun(bidi, i, &run.fStart, &run.fLength) == UBIDI_RTL;
      runs.push_back(run);
    }
  }
  if (bidi) ubidi_close(bidi);
  // If ICU fails, the whole text becomes one run, so that it still gets shaped.
  if (runs.empty()) runs.push_back({0, static_cast<int32_t>(text.size()), direction == TextDirection::kRightToLeft});
  return runs;
}

// The fixed-size parts come first and the text last, so different inputs cannot give the same key.
// The face counts by its address, not its content. The key may contain zero bytes and must be
// handled as a sized string.
std::string CacheKey(const LoadedFace* face, double pixelSize, std::u16string_view text, TextDirection direction) {
  std::string key(sizeof(face) + sizeof(pixelSize) + 1 + text.size() * sizeof(char16_t), '\0');
  char* out = key.data();
  std::memcpy(out, &face, sizeof(face));
  out += sizeof(face);
  std::memcpy(out, &pixelSize, sizeof(pixelSize));
  out += sizeof(pixelSize);
  *out++ = static_cast<char>(direction);
  if (!text.empty()) std::memcpy(out, text.data(), text.size() * sizeof(char16_t));
  return key;
}

}  // namespace

TextShaper& TextShaper::Get() {
  // The destructor is deleted, so the object has to come from new; a plain static object would not
  // compile.
  static TextShaper* shaper = new TextShaper();
  return *shaper;
}

ShapedText TextShaper::Shape(const LoadedFace* face, double pixelSize, std::u16string_view text,
                             TextDirection direction) {
  ShapedText shaped;
  hb_font_t* font = FontLibrary::Get().ShapingFont(face, pixelSize);
  if (text.empty()) return shaped;
  // Counts calls with text, not runs: a text in two directions adds one.
  fShapes.fetch_add(1, std::memory_order_relaxed);
  // At size 10, five UTF-16 units give 0.6 * 10 * 5 = 30, with no glyphs.
  if (!font) {
    // No font file at all: a rough width so that layout still works.
    shaped.fWidth = 0.6 * pixelSize * static_cast<double>(text.size());
    return shaped;
  }
  int xScale = 0;
  int yScale = 0;
  hb_font_get_scale(font, &xScale, &yScale);
  // Converts font units to points: a scale of 704 at size 11 gives 64 units for each point.
  const double unitsPerPoint = xScale > 0 ? xScale / pixelSize : 64.0;

  hb_buffer_t* buffer = hb_buffer_create();
  double penX = 0.0;
  for (const VisualRun& run : VisualRuns(text, direction)) {
    hb_buffer_clear_contents(buffer);
    // The buffer gets the whole text with the run marked inside it, so HarfBuzz sees the
    // neighbouring characters, which matters for joining scripts.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(run.fStart), run.fLength);
    // Must come before the guess, which only fills in properties that are still unset.
    hb_buffer_set_direction(buffer, run.fRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    shaped.fHasRightToLeft = shaped.fHasRightToLeft || run.fRightToLeft;

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz gives the glyphs of a right-to-left run in visual order
    // already, so every run is laid out from its left end.
    for (unsigned i = 0; i < count; ++i) {
      ShapedGlyph glyph;
      glyph.fGlyph = infos[i].codepoint;
      glyph.fX = penX + positions[i].x_offset / unitsPerPoint;
      // HarfBuzz counts upward offsets as positive, the result downward ones.
      glyph.fY = -positions[i].y_offset / unitsPerPoint;
      shaped.fGlyphs.push_back(glyph);
      penX += positions[i].x_advance / unitsPerPoint;
    }
  }
  hb_buffer_destroy(buffer);
  shaped.fWidth = penX;
  return shaped;
}

double TextShaper::Width(const LoadedFace* face, double pixelSize, std::u16string_view text,
                         TextDirection direction) {
  if (text.empty()) return 0.0;
  std::string key = CacheKey(face, pixelSize, text, direction);
  {
    std::lock_guard lock(fMutex);
    if (auto it = fWidths.find(key); it != fWidths.end()) {
      // Moving the node to the end marks it as last used; splicing keeps the iterators in the map
      // valid.
      fOrder.splice(fOrder.end(), fOrder, it->second);
      ++fHits;
      return it->second->second;
    }
  }
  const double width = Shape(face, pixelSize, text, direction).fWidth;
  std::lock_guard lock(fMutex);
  // Another thread may have stored the same text while this one was shaping without the lock; a
  // second list node would then have no map entry.
  if (fWidths.find(key) == fWidths.end()) {
    if (fWidths.size() >= kMaxCachedWidths) {
      // The key is read from the list node, so the map entry goes first and the node after it.
      fWidths.erase(fOrder.front().first);
      fOrder.pop_front();
    }
    fOrder.emplace_back(key, width);
    fWidths.emplace(std::move(key), std::prev(fOrder.end()));
  }
  return width;
}

size_t TextShaper::CachedWidthCount() const {
  std::lock_guard lock(fMutex);
  return fWidths.size();
}

uint64 TextShaper::CacheHits() const {
  std::lock_guard lock(fMutex);
  return fHits;
}

// Resets the hits too, but not the shape count.
void TextShaper::ClearCache() {
  std::lock_guard lock(fMutex);
  fWidths.clear();
  fOrder.clear();
  fHits = 0;
}

}  // namespace layoria
