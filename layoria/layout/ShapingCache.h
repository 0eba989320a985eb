// Shaped text kept for reuse: the same stretch of text in the same face,
// direction and language, with the same characters around it, shapes the
// same, whatever size it is set at (the glyphs are kept in font units and
// scaled by whoever sets them). A document repeats its words, lines and
// paragraphs often enough that most stretches are shaped once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct hb_buffer_t;

namespace layoria::layout {

struct ShapingFace;

// One glyph as HarfBuzz shaped it, in font units.
struct ShapedGlyph {
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;  // code unit offset from the start of the stretch
  std::int32_t xAdvance = 0;
  std::int32_t xOffset = 0;
  std::int32_t yOffset = 0;
};

class ShapingCache {
 public:
  ShapingCache();
  ~ShapingCache();
  ShapingCache(const ShapingCache&) = delete;
  ShapingCache& operator=(const ShapingCache&) = delete;

  // [start, end) of |text| shaped in |face| (which has a font), the rest of
  // the text its context. The glyphs stay valid until the next Trim or Clear.
  std::span<const ShapedGlyph> Shape(const ShapingFace& face, std::u16string_view text, std::int32_t start,
                                     std::int32_t end, bool rtl, const std::string& language);

  // Forgets everything once the cache has grown past its bound; call it
  // where no shaped glyphs are held.
  void Trim();
  // Forgets everything (the faces it was keyed by are closed).
  void Clear();

 private:
  struct Key {
    const ShapingFace* face = nullptr;
    bool rtl = false;
    std::string language;
    // The text shaped with the context around it that shaping looks at.
    std::u16string text;
    std::uint32_t before = 0;  // code units of context before the stretch
    std::uint32_t length = 0;  // code units of the stretch
  };
  struct KeyView {
    const ShapingFace* face;
    bool rtl;
    std::string_view language;
    std::u16string_view text;
    std::uint32_t before;
    std::uint32_t length;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const;
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const;
    bool operator()(const Key& a, const KeyView& b) const;
    bool operator()(const KeyView& a, const Key& b) const;
    bool operator()(const Key& a, const Key& b) const;
  };
  static KeyView ViewOf(const Key& k);

  std::unordered_map<Key, std::vector<ShapedGlyph>, Hash, Equal> fShaped;
  std::size_t fGlyphs = 0;  // kept in all
  hb_buffer_t* fBuffer = nullptr;
};

}  // namespace layoria::layout
