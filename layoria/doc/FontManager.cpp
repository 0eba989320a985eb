/*
 * Finds the font files behind family and style names, reports their technology, names and
 * embedding flags, and lists characters a font has no glyph for. Face lists come from fontconfig
 * for the machine and from a FreeType scan for a folder; Resolve asks the folder first, then the
 * machine, then looks for a substitute. The lists and the opened FreeType faces are cached in
 * Impl, filled on demand and emptied by Refresh. No lock guards these caches, and const methods
 * fill them too, so use from several threads needs a lock outside.
 */
#include "layoria/doc/FontManager.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_SFNT_NAMES_H
#include FT_CID_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "layoria/doc/Utf8.h"

namespace layoria::doc {
namespace {

// Works byte by byte. The cast to unsigned char is needed because tolower is undefined for
// negative values, which bytes of UTF-8 beyond ASCII can be where char is signed.
std::string Lower(std::string_view s) {
  std::string out;
  for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Ignores case, trims both ends and shrinks inner white space to one blank: "  Foo   Sans "
// becomes "foo sans". A blank is only remembered and then put out before the next letter, so none
// is left at the end. Hyphens stay and do count.
std::string NormalFamily(std::string_view s) {
  std::string out;
  bool space = false;
  for (char c : Lower(s)) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

// Drops white space, hyphens and underscores, so "Semi-Bold Italic" and "SemiBold Italic" agree. A
// style that as a whole is empty or one of the words below counts as "regular"; "Book Italic"
// stays "bookitalic", since only the full string is compared.
std::string NormalStyle(std::string_view s) {
  std::string out;
  for (char c : Lower(s))
    if (!std::isspace(static_cast<unsigned char>(c)) && c != '-' && c != '_') out += c;
  static const char* const kRegular[] = {"", "regular", "book", "roman", "normal", "plain"};
  for (const char* r : kRegular)
    if (out == r) return "regular";
  return out;
}

bool IsFontFile(const std::filesystem::path& p) {
  std::string ext = Lower(p.extension().string());
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc";
}


// A Windows-platform name record in English, decoded from UTF-16BE.
std::string SfntName(FT_Face face, FT_UShort nameId) {
  // The first fitting record wins. Faces without an sfnt name table report a count of 0 and so
  // give an empty string.
  FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0) continue;
    if (name.name_id != nameId || name.platform_id != TT_PLATFORM_MICROSOFT || name.language_id != 0x0409) continue;
    std::u32string units;
    // The record is counted in bytes and has no terminator; the test on k + 1 leaves out an odd
    // last byte.
    for (FT_UInt k = 0; k + 1 < name.string_len; k += 2)
      units.push_back(static_cast<char32_t>((name.string[k] << 8) | name.string[k + 1]));
    std::string out;
    for (std::size_t k = 0; k < units.size(); ++k) {
      char32_t c = units[k];
      // Joins a surrogate pair into one code point: D83D DE00 gives 10000 + (3D << 10) + 200 =
      // 1F600, all in hex, which the last branch writes as four bytes.
      if (c >= 0xD800 && c <= 0xDBFF && k + 1 < units.size()) c = 0x10000 + ((c - 0xD800) << 10) + (units[++k] - 0xDC00);
      if (c < 0x80) out += static_cast<char>(c);
      else if (c < 0x800) out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
      else if (c < 0x10000)
        out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
      else
        out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
    return out;
  }
  return {};
}

struct FaceDetails {
  FontTechnology technology = FontTechnology::Unknown;
  std::uint16_t fsType = 0;
  std::string fullName;
  std::string postScriptName;
};

// Faces of one folder together with the folder's modification time at the scan; FolderFaces scans
// again when that time differs.
struct FolderCache {
  std::filesystem::file_time_type modified;
  std::vector<FontFace> faces;
};

}  // namespace

struct FontManager::Impl {
  FT_Library library = nullptr;
  // A configuration of our own rather than fontconfig's global one, so that
  // it is freed with the manager and re-read by Refresh.
  FcConfig* config = nullptr;
  // Kept apart from the list, since an empty list can also be a finished result.
  bool machineRead = false;
  std::vector<FontFace> machine;
  std::map<std::filesystem::path, FolderCache> folders;
  // Opened faces by file and face index. A null entry records a failed attempt, so a bad file is
  // not opened over and over.
  std::map<std::pair<std::filesystem::path, int>, FT_Face> faces;

  // If this fails, library stays null and Face then returns null for each request.
  Impl() { FT_Init_FreeType(&library); }
  ~Impl() {
    // The faces have to go first: FT_Done_FreeType also destroys the faces of its library, and
    // closing them afterwards would touch freed memory.
    DropFaces();
    DropConfig();
    if (library) FT_Done_FreeType(library);
  }

  FcConfig* Config() {
    if (!config) config = FcInitLoadConfigAndFonts();
    return config;
  }

  void DropConfig() {
    if (config) FcConfigDestroy(config);
    config = nullptr;
  }

  void DropFaces() {
    for (auto& [key, face] : faces)
      if (face) FT_Done_Face(face);
    faces.clear();
  }

  // The returned face belongs to the cache. It must not be closed by the caller or kept across
  // Refresh or a new scan of its folder, as both close it.
  FT_Face Face(const std::filesystem::path& file, int index) {
    auto key = std::make_pair(file, index);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, file.c_str(), index, &face) != 0) face = nullptr;
    faces.emplace(key, face);
    return face;
  }

  void ReadMachine() {
    machine.clear();
    // Set before the configuration is tried, so a failure leaves an empty list and is not repeated
    // until Refresh.
    machineRead = true;
    if (!Config()) return;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(config, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
      FcPattern* font = set->fonts[i];
      FcChar8* file = nullptr;
      if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
      int index = 0;
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      // Family and style values come in matching order: the typographic
      // names first, then the legacy ones.
      std::vector<std::string> families, styles;
      FcChar8* value = nullptr;
      for (int k = 0; FcPatternGetString(font, FC_FAMILY, k, &value) == FcResultMatch; ++k)
        families.emplace_back(reinterpret_cast<const char*>(value));
      for (int k = 0; FcPatternGetString(font, FC_STYLE, k, &value) == FcResultMatch; ++k)
        styles.emplace_back(reinterpret_cast<const char*>(value));
      if (families.empty()) continue;
      if (styles.empty()) styles.emplace_back("Regular");
      // Pairs the names by position and repeats the last entry of the shorter list. Families
      // "Foo", "Foo Light" with styles "Light", "Regular" give Foo/Light and Foo Light/Regular;
      // with the single style "Light" both families get it. The strings are copies, since
      // fontconfig's own go away with the set below.
      std::size_t n = std::max(families.size(), styles.size());
      for (std::size_t k = 0; k < n; ++k)
        machine.push_back(FontFace{families[std::min(k, families.size() - 1)], styles[std::min(k, styles.size() - 1)],
                                   reinterpret_cast<const char*>(file), index & 0xFFFF});
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
  }

  // Looks at the folder itself and not at its subfolders. One face can yield several entries with
  // the same file and index, so that a document may name it by any of its family and style pairs.
  std::vector<FontFace> ScanFolder(const std::filesystem::path& folder) {
    std::vector<FontFace> out;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (entry.is_regular_file(ec) && IsFontFile(entry.path())) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the first match in a search the same each
    // time.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      // Face 0 is opened first to learn how many faces the file holds, which matters for
      // collections.
      FT_Face first = Face(file, 0);
      if (!first) continue;
      for (FT_Long i = 0; i < first->num_faces; ++i) {
        FT_Face face = Face(file, static_cast<int>(i));
        if (!face || !face->family_name) continue;
        std::set<std::pair<std::string, std::string>> names;
        names.emplace(face->family_name, face->style_name ? face->style_name : "Regular");
        std::string family = SfntName(face, TT_NAME_ID_FONT_FAMILY), style = SfntName(face, TT_NAME_ID_FONT_SUBFAMILY);
        if (!family.empty()) names.emplace(family, style.empty() ? "Regular" : style);
        std::string typoFamily = SfntName(face, TT_NAME_ID_TYPOGRAPHIC_FAMILY);
        std::string typoStyle = SfntName(face, TT_NAME_ID_TYPOGRAPHIC_SUBFAMILY);
        // A typographic family without its own style name borrows the legacy style.
        if (!typoFamily.empty()) names.emplace(typoFamily, typoStyle.empty() ? style : typoStyle);
        // FreeType's own names first: they are what the face calls itself.
        out.push_back(FontFace{face->family_name, face->style_name ? face->style_name : "Regular", file,
                               static_cast<int>(i)});
        for (const auto& [f, s] : names)
          if (f != out.back().family || s != out.back().style) out.push_back(FontFace{f, s, file, static_cast<int>(i)});
      }
    }
    return out;
  }

  // Gives the defaults, with technology Unknown, if the face cannot be opened.
  FaceDetails Details(const std::filesystem::path& file, int index) {
    FaceDetails d;
    FT_Face face = Face(file, index);
    if (!face) return d;
    std::string format = FT_Get_Font_Format(face) ? FT_Get_Font_Format(face) : "";
    std::string ext = Lower(file.extension().string());
    // FreeType calls the outline format "TrueType" for .ttf and .otf files alike, so the extension
    // decides between the two technologies.
    bool openTypeFile = ext == ".otf" || ext == ".otc";
    FT_Bool cid = 0;
    if (!FT_IS_SCALABLE(face) || format == "BDF" || format == "PCF" || format == "Windows FNT") {
      d.technology = FontTechnology::Bitmap;
    } else if (format == "TrueType") {
      d.technology = openTypeFile ? FontTechnology::OpenTypeTrueType : FontTechnology::TrueType;
    } else if (format == "CFF") {
      // The call fails for fonts that are not CID-keyed, and this counts as plain CFF.
      d.technology = FT_Get_CID_Is_Internally_CID_Keyed(face, &cid) == 0 && cid ? FontTechnology::OpenTypeCID
                                                                                : FontTechnology::OpenTypeCFF;
    } else if (format == "Type 1") {
      d.technology = FontTechnology::Type1;
    } else if (format == "CID Type 1") {
      d.technology = FontTechnology::Type1CID;
    }
    d.fsType = FT_Get_FSType_Flags(face);
    d.fullName = SfntName(face, TT_NAME_ID_FULL_NAME);
    if (d.fullName.empty() && face->family_name)
      d.fullName = std::string(face->family_name) + (face->style_name ? std::string(" ") + face->style_name : "");
    const char* ps = FT_Get_Postscript_Name(face);
    d.postScriptName = ps ? ps : "";
    return d;
  }

  // Asks fontconfig for its closest match, which may be of a quite different family; the path is
  // empty if there is none. Both substitution calls are required before FcFontMatch. The file name
  // belongs to the match and is copied before that is destroyed.
  std::filesystem::path MatchSubstitute(const FontRef& font) {
    if (!Config()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(font.style.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::filesystem::path file;
    FcChar8* value = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
      file = reinterpret_cast<const char*>(value);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
  }
};

FontManager::FontManager() : fImpl(std::make_unique<Impl>()) {}
FontManager::~FontManager() = default;

bool FontManager::SameFamily(std::string_view a, std::string_view b) { return NormalFamily(a) == NormalFamily(b); }
bool FontManager::SameStyle(std::string_view a, std::string_view b) { return NormalStyle(a) == NormalStyle(b); }

// The reference shows the cache itself: Refresh empties it, and pointers to its entries are then
// invalid.
const std::vector<FontFace>& FontManager::MachineFaces() const {
  if (!fImpl->machineRead) fImpl->ReadMachine();
  return fImpl->machine;
}

static const FontFace* FindIn(const std::vector<FontFace>& faces, const FontRef& font) {
  for (const FontFace& f : faces)
    if (FontManager::SameFamily(f.family, font.family) && FontManager::SameStyle(f.style, font.style)) return &f;
  return nullptr;
}

// Prefers a regular style of the family and otherwise takes the first face listed for it.
static const FontFace* FindFamilyIn(const std::vector<FontFace>& faces, const std::string& family) {
  const FontFace* any = nullptr;
  for (const FontFace& f : faces) {
    if (!FontManager::SameFamily(f.family, family)) continue;
    if (FontManager::SameStyle(f.style, "Regular")) return &f;
    if (!any) any = &f;
  }
  return any;
}

std::optional<FontFace> FontManager::FindInstalled(const FontRef& font) const {
  const FontFace* f = FindIn(MachineFaces(), font);
  return f ? std::optional<FontFace>(*f) : std::nullopt;
}

std::vector<FontFace> FontManager::FolderFaces(const std::filesystem::path& folder) {
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
    fImpl->folders.erase(folder);
    return {};
  }
  auto modified = std::filesystem::last_write_time(folder, ec);
  auto it = fImpl->folders.find(folder);
  // An unchanged folder time answers from the cache, without opening a file.
  if (it != fImpl->folders.end() && it->second.modified == modified) return it->second.faces;
  // Files of the folder may have been replaced: open them afresh.
  for (auto f = fImpl->faces.begin(); f != fImpl->faces.end();) {
    if (f->first.first.parent_path() == folder) {
      if (f->second) FT_Done_Face(f->second);
      f = fImpl->faces.erase(f);
    } else {
      ++f;
    }
  }
  // Scans only after the old faces were closed above, since Face would otherwise hand back the
  // cached ones.
  FolderCache cache{modified, fImpl->ScanFolder(folder)};
  return fImpl->folders.insert_or_assign(folder, std::move(cache)).first->second.faces;
}

ResolvedFont FontManager::Resolve(const FontRef& font, const std::filesystem::path& documentFontsFolder) {
  ResolvedFont r;
  r.font = font;
  // A copy that lives to the end of the call, so face and family may point into it.
  std::vector<FontFace> local = FolderFaces(documentFontsFolder);
  const FontFace* face = FindIn(local, font);
  // The document's own folder wins over the machine when both have the font.
  if (face) {
    r.status = FontStatus::DocumentInstalled;
  } else if ((face = FindIn(MachineFaces(), font))) {
    r.status = FontStatus::Installed;
  }
  if (face) {
    r.file = face->file;
    r.faceIndex = face->faceIndex;
    FaceDetails d = fImpl->Details(face->file, face->faceIndex);
    r.technology = d.technology;
    r.fsType = d.fsType;
    // Tests just the restricted-license bit, 0x0002: flags of 4 (preview and print) permit
    // embedding here, flags of 2 do not.
    r.embeddingPermitted = (d.fsType & FT_FSTYPE_RESTRICTED_LICENSE_EMBEDDING) == 0;
    r.fullName = d.fullName;
    r.postScriptName = d.postScriptName;
    return r;
  }
  const FontFace* family = FindFamilyIn(local, font.family);
  if (!family) family = FindFamilyIn(MachineFaces(), font.family);
  if (family) {
    r.status = FontStatus::Substituted;
    r.substituteFile = family->file;
  } else {
    r.status = FontStatus::Missing;
    r.substituteFile = fImpl->MatchSubstitute(font);
  }
  return r;
}

// Lists each lacking character once, in the order of first appearance. The result is also empty
// when the font is unavailable or cannot be opened, so empty alone does not prove that all glyphs
// exist.
std::vector<char32_t> FontManager::MissingGlyphs(const ResolvedFont& font, std::string_view utf8) {
  std::vector<char32_t> missing;
  if (!font.IsAvailable()) return missing;
  FT_Face face = fImpl->Face(font.file, font.faceIndex);
  if (!face) return missing;
  bool unicode = FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
  // Symbol fonts often map their glyphs from F000 up, so a code below 0x100 is tried there as
  // well: 0x41 also as 0xF041. With neither charmap, each character that needs a glyph is
  // reported.
  bool symbol = !unicode && FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0;
  std::set<char32_t> seen;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (!NeedsGlyph(c) || !seen.insert(c).second) continue;
    bool has = false;
    if (unicode) has = FT_Get_Char_Index(face, c) != 0;
    else if (symbol) has = FT_Get_Char_Index(face, c) != 0 || (c < 0x100 && FT_Get_Char_Index(face, 0xF000 + c) != 0);
    if (!has) missing.push_back(c);
  }
  return missing;
}

// Exempts control characters, tab and line breaks among them, line and paragraph separators,
// zero-width characters, direction marks and the byte order mark. The ordinary space and the
// no-break space do need a glyph.
bool FontManager::NeedsGlyph(char32_t c) {
  return !(c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || (c >= 0x200B && c <= 0x200F) ||
           c == 0x2060 || c == 0xFEFF);
}

// Reads nothing itself; the next request fills the caches again.
void FontManager::Refresh() {
  fImpl->DropConfig();
  fImpl->machineRead = false;
  fImpl->machine.clear();
  fImpl->folders.clear();
  fImpl->DropFaces();
}

}  // namespace layoria::doc
