// The font faces composed text is drawn in: one cairo face per font file
// and face index, read with FreeType once and kept while cairo needs it.
#pragma once

#include <filesystem>
#include <map>
#include <utility>

typedef struct _cairo_font_face cairo_font_face_t;

namespace layoria::layout {

class DrawingFaces {
public:
  DrawingFaces() = default;
  ~DrawingFaces();
  DrawingFaces(const DrawingFaces&) = delete;
  DrawingFaces& operator=(const DrawingFaces&) = delete;

  // Null when the file cannot be read as a font (nothing is drawn then).
  cairo_font_face_t* Face(const std::filesystem::path& file, int index);
  // Whether the font's licence lets a document embed it (its OS/2
  // embedding bits allow more than restricted-licence or bitmap-only
  // embedding); false for a face that cannot be read.
  bool EmbeddingPermitted(const std::filesystem::path& file, int index);

private:
  struct Entry {
    cairo_font_face_t* face = nullptr;  // a reference; null: unreadable
    bool embeddable = false;
  };
  const Entry& Open(const std::filesystem::path& file, int index);

  std::map<std::pair<std::filesystem::path, int>, Entry> fFaces;
};

}  // namespace layoria::layout
