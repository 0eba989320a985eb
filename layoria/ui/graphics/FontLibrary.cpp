#include "layoria/ui/graphics/FontLibrary.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "host/core/DebugAssert.h"

namespace layoria {

namespace {

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

std::string FallbackPath(const std::string& family, bool bold) {
  if (family == "DejaVu Sans") return std::string(kDejaVuFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  return {};
}

std::string FontconfigMatch(const std::string& family, bool bold) {
  // Runs once, on the first call; a failure is remembered, so later calls give an empty path
  // without trying again.
  static const bool initialised = FcInit() == FcTrue;
  if (!initialised) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  // FcFontMatch expects a pattern that has been through both the configuration's substitutions and
  // the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  if (match) {
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int weight = 0;
    // Width and slant start at the accepted values, so a match that omits them still passes. A
    // match without file, family or weight is refused.
    int width = FC_WIDTH_NORMAL;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WIDTH, 0, &width);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // fontconfig always answers with something; only an exact family,
    // weight and shape keeps the widths the same on every machine.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
        family == reinterpret_cast<const char*>(matchedFamily) && (weight >= FC_WEIGHT_BOLD) == bold &&
        width == FC_WIDTH_NORMAL && slant == FC_SLANT_ROMAN) {
      // The string belongs to the match pattern, so it is copied before the pattern is destroyed.
      path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return path;
}

// The last resort: takes fontconfig's answer for sans-serif without checking family or shape. No
// weight is requested, so regular and bold get the same file.
std::string AnySansFont() {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

}  // namespace

FontLibrary& FontLibrary::Get() {
  // Never destroyed: cairo's font caches keep the faces until the process ends.
  static FontLibrary* library = new FontLibrary();
  return *library;
}

ZmRect LoadedFace::InkBounds(double pixelSize, double x, double baselineY, double maxAdvance) const {
  const double scale = pixelSize / fUnitsPerEm;
  // Glyphs may reach beyond their advance: by the box's overhang on either
  // side, and above the ascender and below the descender as far as the box.
  const double overhang = std::max(0, fInkRight - fMaxAdvance) * scale;
  return ZmRect(x + std::min(0, fInkLeft) * scale, baselineY - std::max(fInkTop, fAscender) * scale,
                x + std::max(0.0, maxAdvance) + overhang, baselineY + std::max(-fInkBottom, fDescender) * scale);
}

double LoadedFace::AdvanceLimit(double pixelSize, size_t length) const {
  // Shaping may give a unit more than one glyph (split vowels) and kerning
  // may widen a pair: twice the widest advance per unit covers both.
  return 2.0 * static_cast<double>(length) * std::max(fMaxAdvance, fUnitsPerEm) * pixelSize / fUnitsPerEm;
}

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&fFreeType) != 0) {
    fFreeType = nullptr;
    ZmAssertFail("FreeType could not be initialised");
  }
}

std::string FontLibrary::LocateFontFile(const std::string& family, bool bold) {
  std::string path = FontconfigMatch(family, bold);
  if (!path.empty()) return path;
  path = FallbackPath(family, bold);
  std::error_code ec;
  // The error code overload does not throw; a path that cannot be examined counts as absent.
  if (!path.empty() && std::filesystem::exists(path, ec)) return path;
  return {};
}

const LoadedFace* FontLibrary::FaceFor(const std::string& family, bool bold) {
  // Drawing asks for the same face over and over (every cell of a list):
  // the last answer of this thread comes first. Faces live until the
  // process ends, so the pointer stays good.
  struct LastFace {
    std::string fFamily;
    bool fBold = false;
    const LoadedFace* fFace = nullptr;
  };
  thread_local LastFace last;
  if (last.fFace && last.fBold == bold && last.fFamily == family) return last.fFace;
  std::lock_guard lock(fMutex);
  auto key = std::make_pair(family, bold);
  if (auto it = fFaces.find(key); it != fFaces.end()) {
    if (it->second) last = LastFace{family, bold, it->second.get()};
    return it->second.get();
  }

  std::string path = LocateFontFile(family, bold);
  std::unique_ptr<LoadedFace> face;
  if (!path.empty()) face = Open(path, family, bold);
  if (!face) {
    std::string substitute = AnySansFont();
    ZmAssertFail("Interface font \"" + family + (bold ? " Bold" : "") + "\" not found; drawing with \"" +
                 substitute + "\", widths will differ from other machines");
    if (!substitute.empty()) face = Open(substitute, family, bold);
  }
  const LoadedFace* result = face.get();
  fFaces.emplace(key, std::move(face));
  return result;
}

std::unique_ptr<LoadedFace> FontLibrary::Open(const std::string& path, const std::string& family, bool bold) {
  if (!fFreeType) return nullptr;
  FT_Face ftFace = nullptr;
  if (FT_New_Face(fFreeType, path.c_str(), 0, &ftFace) != 0 || !ftFace) return nullptr;

  auto face = std::make_unique<LoadedFace>();
  face->fPath = path;
  face->fFamily = family;
  face->fBold = bold;
  face->fFTFace = ftFace;
  face->fUnitsPerEm = ftFace->units_per_EM > 0 ? ftFace->units_per_EM : 2048;
  face->fAscender = ftFace->ascender;
  face->fDescender = -ftFace->descender;
  face->fLineGap = ftFace->height - (ftFace->ascender - ftFace->descender);
  if (face->fLineGap < 0) face->fLineGap = 0;
  face->fInkLeft = static_cast<int32>(ftFace->bbox.xMin);
  face->fInkBottom = static_cast<int32>(ftFace->bbox.yMin);
  face->fInkRight = static_cast<int32>(ftFace->bbox.xMax);
  face->fInkTop = static_cast<int32>(ftFace->bbox.yMax);
  face->fMaxAdvance = ftFace->max_advance_width;

  // HarfBuzz reads the same file; its own OpenType functions give unhinted
  // advances, the same on every machine.
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  face->fHBFace = hb_face_create(blob, 0);
  hb_blob_destroy(blob);

  // cairo draws with the FreeType face, unhinted so that glyphs sit where
  // HarfBuzz placed them.
  face->fCairoFace = cairo_ft_font_face_create_for_ft_face(ftFace, FT_LOAD_NO_HINTING);
  return face;
}

hb_font_t* FontLibrary::ShapingFont(const LoadedFace* face, double pixelSize) {
  if (!face || !face->fHBFace) return nullptr;
  std::lock_guard lock(fMutex);
  // Sizes are keyed in 1/64 pixel.
  const int64 sizeKey = std::llround(pixelSize * 64.0);
  // Size 12 gives key 768, and 12.005 rounds to 768 as well, so both share one font.
  auto key = std::make_pair(face, sizeKey);
  if (auto it = fShapingFonts.find(key); it != fShapingFonts.end()) return it->second;
  hb_font_t* font = hb_font_create(face->fHBFace);
  hb_ot_font_set_funcs(font);
  // The key doubles as the scale, so HarfBuzz reports advances in 1/64 pixel: 640 means 10 pixels.
  hb_font_set_scale(font, static_cast<int>(sizeKey), static_cast<int>(sizeKey));
  fShapingFonts.emplace(key, font);
  return font;
}

}  // namespace layoria
