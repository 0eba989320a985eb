/*
 * Opens font files through FreeType, wraps them as cairo faces and remembers the outcome for each
 * file and index. Face and EmbeddingPermitted both go through Open, so whichever is asked first
 * does the reading and the other finds the entry. Each cairo face owns its FreeType face through
 * user data, and a process-wide mutex guards the shared library when a face is opened or released.
 */
#include "layoria/layout/DrawingFaces.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <system_error>

namespace layoria::layout {

namespace {

// One FreeType library for every face drawn; it lives until the process
// ends, since cairo may keep a face (and so its FreeType face) in its caches
// after the last renderer has gone.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) made = nullptr;
    return made;
  }();
  return library;
}

std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

const cairo_user_data_key_t kFaceKey{};

void DoneFace(void* face) {
  std::lock_guard<std::mutex> lock(LibraryMutex());
  FT_Done_Face(static_cast<FT_Face>(face));
}

}  // namespace

DrawingFaces::~DrawingFaces() {
  for (auto& [key, entry] : fFaces)
    if (entry.face) cairo_font_face_destroy(entry.face);
}

cairo_font_face_t* DrawingFaces::Face(const std::filesystem::path& file, int index) { return Open(file, index).face; }

bool DrawingFaces::EmbeddingPermitted(const std::filesystem::path& file, int index) {
  return Open(file, index).embeddable;
}

const DrawingFaces::Entry& DrawingFaces::Open(const std::filesystem::path& file, int index) {
  const auto key = std::make_pair(file, index);
  if (auto found = fFaces.find(key); found != fFaces.end()) return found->second;
  cairo_font_face_t* face = nullptr;
  bool embeddable = false;
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec) && index >= 0) {
    FT_Face ftFace = nullptr;
    bool opened = false;
    {
      std::lock_guard<std::mutex> lock(LibraryMutex());
      opened = Library() && FT_New_Face(Library(), file.c_str(), index, &ftFace) == 0;
    }
    if (opened) {
      const FT_UShort fsType = FT_Get_FSType_Flags(ftFace);
      embeddable = (fsType & (FT_FSTYPE_RESTRICTED_LICENSE_EMBEDDING | FT_FSTYPE_BITMAP_EMBEDDING_ONLY)) == 0;
      face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
      // Until the user data is attached, destroying the cairo face does not release the FreeType
      // face, so this failure path has to call DoneFace itself.
      if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
          cairo_font_face_set_user_data(face, &kFaceKey, ftFace, DoneFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        DoneFace(ftFace);
        face = nullptr;
      }
    }
  }
  // Failures are stored too, as a null face that is not embeddable, so an unreadable file is not
  // tried again while this object lives. References into a std::map survive later insertions.
  return fFaces.emplace(key, Entry{face, face && embeddable}).first->second;
}

}  // namespace layoria::layout
