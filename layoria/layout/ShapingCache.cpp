/*
 * Shapes stretches of text with HarfBuzz and keeps the glyphs in a hash map. Shape first looks the
 * stretch up by a key of views, so a hit copies no text; on a miss it shapes in the one shared
 * buffer and stores the result under a key that owns its strings. Because of that buffer, two
 * threads must not call Shape at once. The text composer calls Trim before it sets each paragraph.
 */
#include "layoria/layout/ShapingCache.h"

#include <hb.h>

#include <algorithm>
#include <functional>

#include "layoria/layout/ShapingFaces.h"

namespace layoria::layout {
namespace {

// Shaping looks at a few characters on either side of what it shapes (for
// joining and contextual forms); this many code units hold them all.
constexpr std::int32_t kContext = 16;
// Past this many glyphs kept, the cache starts again.
constexpr std::size_t kMaxGlyphs = 1 << 18;

}  // namespace

ShapingCache::ShapingCache() : fBuffer(hb_buffer_create()) {}

ShapingCache::~ShapingCache() { hb_buffer_destroy(fBuffer); }

ShapingCache::KeyView ShapingCache::ViewOf(const Key& k) {
  return {k.face, k.rtl, k.language, k.text, k.before, k.length};
}

// The face counts by its address, so the cache must be cleared when the faces are closed: a new
// face could get an old address.
std::size_t ShapingCache::Hash::operator()(const KeyView& k) const {
  std::size_t h = std::hash<std::u16string_view>()(k.text);
  h ^= std::hash<const void*>()(k.face) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= std::hash<std::string_view>()(k.language) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h ^ (static_cast<std::size_t>(k.before) << 1) ^ (static_cast<std::size_t>(k.length) << 17) ^
         static_cast<std::size_t>(k.rtl);
}
// Goes through the view, as a key and a view that compare equal must hash the same.
std::size_t ShapingCache::Hash::operator()(const Key& k) const { return (*this)(ViewOf(k)); }

bool ShapingCache::Equal::operator()(const KeyView& a, const KeyView& b) const {
  return a.face == b.face && a.rtl == b.rtl && a.before == b.before && a.length == b.length &&
         a.language == b.language && a.text == b.text;
}
bool ShapingCache::Equal::operator()(const Key& a, const KeyView& b) const { return (*this)(ViewOf(a), b); }
bool ShapingCache::Equal::operator()(const KeyView& a, const Key& b) const { return (*this)(a, ViewOf(b)); }
bool ShapingCache::Equal::operator()(const Key& a, const Key& b) const { return (*this)(ViewOf(a), ViewOf(b)); }

std::span<const ShapedGlyph> ShapingCache::Shape(const ShapingFace& face, std::u16string_view text, std::int32_t start,
                                                 std::int32_t end, bool rtl, const std::string& language) {
  const std::int32_t n = static_cast<std::int32_t>(text.size());
  // For start 20 and end 25 in 100 units the key holds units 4 to 41, with before = 16 and length
  // = 5. Near the start of the text |before| is smaller.
  const std::int32_t from = std::max(0, start - kContext), to = std::min(n, end + kContext);
  const KeyView view{&face,
                     rtl,
                     language,
                     text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)),
                     static_cast<std::uint32_t>(start - from),
                     static_cast<std::uint32_t>(end - start)};
  if (auto it = fShaped.find(view); it != fShaped.end()) return it->second;

  hb_buffer_clear_contents(fBuffer);
  // HarfBuzz gets the whole text, so its clusters count from the start of the text; |start| is
  // taken off below to let the entry serve the same stretch elsewhere.
  hb_buffer_add_utf16(fBuffer, reinterpret_cast<const uint16_t*>(text.data()), n, static_cast<unsigned>(start),
                      end - start);
  hb_buffer_set_direction(fBuffer, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  if (!language.empty()) hb_buffer_set_language(fBuffer, hb_language_from_string(language.c_str(), -1));
  // Fills in only what is still unset: the script, and the language when none was given.
  hb_buffer_guess_segment_properties(fBuffer);
  hb_shape(face.font, fBuffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(fBuffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(fBuffer, nullptr);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned g = 0; g < count; ++g)
    glyphs[g] = {infos[g].codepoint, infos[g].cluster - static_cast<std::uint32_t>(start), positions[g].x_advance,
                 positions[g].x_offset, positions[g].y_offset};
  // The extra one makes entries without glyphs count towards the bound too.
  fGlyphs += count + 1;
  Key key{view.face, view.rtl, language, std::u16string(view.text), view.before, view.length};
  // Map nodes do not move when the table grows, so spans returned earlier stay valid.
  return fShaped.emplace(std::move(key), std::move(glyphs)).first->second;
}

void ShapingCache::Trim() {
  if (fGlyphs > kMaxGlyphs) Clear();
}

void ShapingCache::Clear() {
  fShaped.clear();
  fGlyphs = 0;
}

}  // namespace layoria::layout
