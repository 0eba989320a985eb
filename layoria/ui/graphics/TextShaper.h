// Shapes text with HarfBuzz in the interface fonts: splits it into runs of
// one direction (ICU's bidirectional algorithm), shapes each run and lays
// the runs out in visual order. Widths are cached, since layout measures the
// same strings over and over.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/ui/DrawingTypes.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/ui/graphics/FontLibrary.h"

namespace layoria {

struct ShapedGlyph {
  uint32 fGlyph = 0;
  double fX = 0.0;  // from the left end of the text, in points
  double fY = 0.0;  // offset from the baseline, down positive
};

struct ShapedText {
  std::vector<ShapedGlyph> fGlyphs;  // in visual order, left to right
  double fWidth = 0.0;
  bool fHasRightToLeft = false;  // whether any run was shaped right to left
};

class LAYORIA_API TextShaper {
public:
  static TextShaper& Get();

  ShapedText Shape(const LoadedFace* face, double pixelSize, std::u16string_view text, TextDirection direction);
  // The advance width of |text|; cached.
  double Width(const LoadedFace* face, double pixelSize, std::u16string_view text, TextDirection direction);

  // The number of cached widths and how often the cache answered (for tests
  // and benchmarks).
  size_t CachedWidthCount() const;
  uint64 CacheHits() const;
  // How many runs of text were shaped since the start (for tests and
  // benchmarks: drawing that lies outside the clip shapes nothing).
  uint64 ShapeCount() const { return fShapes.load(std::memory_order_relaxed); }
  void ClearCache();

  static constexpr size_t kMaxCachedWidths = 16384;

  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

private:
  TextShaper() = default;
  ~TextShaper() = delete;  // lives until the process ends, like the faces

  mutable std::mutex fMutex;
  // Least recently used first; the map points into the list.
  std::list<std::pair<std::string, double>> fOrder;
  std::unordered_map<std::string, std::list<std::pair<std::string, double>>::iterator> fWidths;
  uint64 fHits = 0;
  std::atomic<uint64> fShapes{0};
};

}  // namespace layoria
