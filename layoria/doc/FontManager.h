// Where the fonts a document uses come from: the machine's fonts (through
// fontconfig) or the document's own "Document Fonts" folder (read with
// FreeType). A font that neither has is missing, or substituted when its
// family is there in another style.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Text.h"

namespace layoria::doc {

enum class FontStatus { Installed, DocumentInstalled, Substituted, Missing };

enum class FontTechnology {
  Unknown, TrueType, Type1, Type1CID, OpenTypeCFF, OpenTypeTrueType, OpenTypeCID, Bitmap
};

// One face of a font file.
struct FontFace {
  std::string family;
  std::string style;
  std::filesystem::path file;
  int faceIndex = 0;  // within a collection file
};

struct ResolvedFont {
  FontRef font;  // as the document names it
  FontStatus status = FontStatus::Missing;
  // The face used, for Installed and DocumentInstalled (the package engine
  // copies this file); empty otherwise.
  std::filesystem::path file;
  int faceIndex = 0;
  FontTechnology technology = FontTechnology::Unknown;
  std::uint16_t fsType = 0;         // the OS/2 embedding permissions
  bool embeddingPermitted = true;   // false for restricted-licence fonts
  std::string fullName;
  std::string postScriptName;
  // What is drawn in its place when the font is not available.
  std::filesystem::path substituteFile;

  bool IsAvailable() const { return status == FontStatus::Installed || status == FontStatus::DocumentInstalled; }
};

class LAYORIA_API FontManager {
 public:
  FontManager();
  ~FontManager();
  FontManager(const FontManager&) = delete;
  FontManager& operator=(const FontManager&) = delete;

  // Every face fontconfig knows, read once (Refresh reads again).
  const std::vector<FontFace>& MachineFaces() const;
  std::optional<FontFace> FindInstalled(const FontRef& font) const;
  bool IsInstalled(const FontRef& font) const { return FindInstalled(font).has_value(); }

  // The faces of the .ttf, .otf, .ttc and .otc files in a folder (not its
  // subfolders); read again when the folder changes. A missing folder has none.
  std::vector<FontFace> FolderFaces(const std::filesystem::path& folder);

  // documentFontsFolder: the document's "Document Fonts" folder, or empty
  // for a document that has never been saved. Its faces come before the
  // machine's.
  ResolvedFont Resolve(const FontRef& font, const std::filesystem::path& documentFontsFolder);

  // The characters of UTF-8 text that the resolved face has no glyph for,
  // each once, in order of appearance. Control characters, line and
  // paragraph separators and zero-width formatting characters need no
  // glyph. Empty for a font that is not available.
  std::vector<char32_t> MissingGlyphs(const ResolvedFont& font, std::string_view utf8);

  // Whether a character is drawn at all: control characters, line and
  // paragraph separators and zero-width formatting characters are not.
  static bool NeedsGlyph(char32_t c);

  // Forget what was read: the machine's fonts and every folder.
  void Refresh();

  // Family and style names compare without case; "Regular", "Book",
  // "Roman", "Normal" and "Plain" are the same style.
  static bool SameFamily(std::string_view a, std::string_view b);
  static bool SameStyle(std::string_view a, std::string_view b);

 private:
  struct Impl;
  std::unique_ptr<Impl> fImpl;
};

}  // namespace layoria::doc
