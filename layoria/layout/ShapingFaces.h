// The font faces the composer shapes with, opened once per file and face
// index and kept for the composer's life.
#pragma once

#include <filesystem>
#include <map>
#include <utility>

struct hb_font_t;

namespace layoria::layout {

struct ShapingFace {
  hb_font_t* font = nullptr;  // scaled to font units; null: the file could not be read
  double unitsPerEm = 1000;
  double ascender = 0.8;   // of the em, up positive
  double descender = 0.2;  // of the em, down positive
};

class ShapingFaces {
 public:
  ShapingFaces() = default;
  ~ShapingFaces();
  ShapingFaces(const ShapingFaces&) = delete;
  ShapingFaces& operator=(const ShapingFaces&) = delete;

  // The face of |file| at |index|; one without a font when the file is
  // missing, unreadable or not a font.
  const ShapingFace& Face(const std::filesystem::path& file, int index);
  void Clear();

 private:
  std::map<std::pair<std::filesystem::path, int>, ShapingFace> fFaces;
};

}  // namespace layoria::layout
