/*
 * Opens font files through HarfBuzz and keeps one entry for each path and index, so a second
 * request returns the same object. The references handed out hold until Clear, since map entries
 * do not move.
 */
#include "layoria/layout/ShapingFaces.h"

#include <hb-ot.h>
#include <hb.h>

#include <system_error>

namespace layoria::layout {

ShapingFaces::~ShapingFaces() { Clear(); }

void ShapingFaces::Clear() {
  for (auto& [key, face] : fFaces)
    if (face.font) hb_font_destroy(face.font);
  fFaces.clear();
}

const ShapingFace& ShapingFaces::Face(const std::filesystem::path& file, int index) {
  auto key = std::make_pair(file, index);
  if (auto it = fFaces.find(key); it != fFaces.end()) return it->second;
  ShapingFace face;
  std::error_code ec;
  if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (blob) {
      hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index < 0 ? 0 : index));
      const unsigned upem = hb_face_get_upem(hbFace);
      // A blob that is not a font gives an empty face without glyphs.
      if (hb_face_get_glyph_count(hbFace) > 0 && upem > 0) {
        face.font = hb_font_create(hbFace);
        hb_ot_font_set_funcs(face.font);
        // At this scale HarfBuzz's positions come out in font units.
        hb_font_set_scale(face.font, static_cast<int>(upem), static_cast<int>(upem));
        face.unitsPerEm = upem;
        hb_font_extents_t extents{};
        // HarfBuzz gives the descender as negative: -250 at 1000 units becomes 0.25. Without a
        // positive ascender the defaults stay.
        if (hb_font_get_h_extents(face.font, &extents) && extents.ascender > 0) {
          face.ascender = extents.ascender / face.unitsPerEm;
          face.descender = -extents.descender / face.unitsPerEm;
        }
      }
      // The font holds its own reference to the face, and the face to the blob.
      hb_face_destroy(hbFace);
      hb_blob_destroy(blob);
    }
  }
  // Failures are kept too: a file that appears later is not tried again before Clear.
  return fFaces.emplace(std::move(key), face).first->second;
}

}  // namespace layoria::layout
