// Font status through fontconfig (DejaVu is installed) and a document's own
// fonts folder.
#include <gtest/gtest.h>

#include <cstring>

#include "layoria/doc/FontManager.h"
#include "layoria/doc/Utf8.h"
#include "tests/support/TempFolder.h"

namespace doc_model_test {

using namespace layoria::doc;
using testsupport::TempFolder;

namespace {

// An empty path stands for "not installed", and SetUp relies on that to decide whether to skip.
std::filesystem::path InstalledFile(FontManager& fonts, const FontRef& font) {
  auto face = fonts.FindInstalled(font);
  return face ? face->file : std::filesystem::path();
}

// DejaVu Sans renamed to "Tessera Doc" (same length, so no offsets move),
// a font that only a document folder has.
std::string RenamedDejaVu(const std::string& bytes) {
  std::string out = bytes;
  auto replace = [&](const std::string& from, const std::string& to) {
    // The overwrite uses the length of the new text for the stretch it removes, which is right
    // only because both names have 11 characters. The search goes on behind the replacement.
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
      out.replace(at, to.size(), to);
  };
  // Big-endian UTF-16 for ASCII text: a zero byte goes before each character, so "D" becomes 00
  // 44.
  auto utf16 = [](const std::string& s) {
    std::string w;
    for (char c : s) w += std::string(1, '\0') + c;
    return w;
  };
  // A font's name table can hold the same name in single-byte and in UTF-16 records. Both are
  // changed, or the old family name could still be found.
  replace("DejaVu Sans", "Tessera Doc");
  replace(utf16("DejaVu Sans"), utf16("Tessera Doc"));
  return out;
}

// The OS/2 table's fsType set: the font's licence forbids embedding.
std::string Restricted(std::string font) {
  // Font files are big-endian: bytes 01 2C give 300. Without the casts, a byte from 0x80 up would
  // turn negative where char is signed and spoil the sum.
  auto u16 = [&](std::size_t at) { return (static_cast<unsigned char>(font[at]) << 8) | static_cast<unsigned char>(font[at + 1]); };
  auto u32 = [&](std::size_t at) { return (static_cast<std::uint32_t>(u16(at)) << 16) | u16(at + 2); };
  int tables = u16(4);
  for (int i = 0; i < tables; ++i) {
    // The table directory follows a 12-byte header in records of 16 bytes: tag, checksum, offset,
    // length. Record 2 therefore starts at 44, and its table offset is read from 52.
    std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
    if (font.compare(entry, 4, "OS/2") == 0) {
      std::size_t os2 = u32(entry + 8);
      // fsType follows four 16-bit fields in the OS/2 table, hence offset 8. The two bytes
      // together make 2, the restricted-licence value that the embedding test expects back.
      font[os2 + 8] = 0;
      font[os2 + 9] = 2;
    }
  }
  return font;
}

class FontManagerTest : public ::testing::Test {
 protected:
  // Skipping here keeps the test body from running, so the tests may read both files without
  // checking the paths again.
  void SetUp() override {
    regular = InstalledFile(fonts, {"DejaVu Sans", "Book"});
    bold = InstalledFile(fonts, {"DejaVu Sans", "Bold"});
    if (regular.empty() || bold.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  FontManager fonts;
  TempFolder folder;
  std::filesystem::path regular, bold;
  // Initialised from folder, so it has to be declared after it. It is only a path: the directory
  // does not exist until a test writes a file into it.
  std::filesystem::path documentFonts = folder / "Document Fonts";
};

TEST_F(FontManagerTest, MachineFontsByFamilyAndStyle) {
  struct Case {
    FontRef font;
    FontStatus status;
    const char* file;  // file name of the face, or of the substitute
  };
  // "Condensed Bold" as a style of DejaVu Sans and "Bold" as a style of DejaVu Sans Condensed lead
  // to the same file. "Heavy" has the family but not the style, so it is Substituted by the
  // regular face, while an unknown family is Missing.
  const Case cases[] = {
      {{"DejaVu Sans", "Book"}, FontStatus::Installed, "DejaVuSans.ttf"},
      {{"DejaVu Sans", "Regular"}, FontStatus::Installed, "DejaVuSans.ttf"},
      {{"dejavu  sans", "bold"}, FontStatus::Installed, "DejaVuSans-Bold.ttf"},
      {{"DejaVu Sans", "Condensed Bold"}, FontStatus::Installed, "DejaVuSansCondensed-Bold.ttf"},
      {{"DejaVu Sans Condensed", "Bold"}, FontStatus::Installed, "DejaVuSansCondensed-Bold.ttf"},
      {{"DejaVu Serif", "Bold Italic"}, FontStatus::Installed, "DejaVuSerif-BoldItalic.ttf"},
      {{"DejaVu Sans", "Heavy"}, FontStatus::Substituted, "DejaVuSans.ttf"},
      {{"Nonexistent Family", "Regular"}, FontStatus::Missing, nullptr},
  };
  for (const Case& c : cases) {
    ResolvedFont r = fonts.Resolve(c.font, documentFonts);
    EXPECT_EQ(r.status, c.status) << c.font.DisplayName();
    EXPECT_EQ(r.font, c.font);
    if (r.IsAvailable()) {
      EXPECT_EQ(r.file.filename(), c.file) << c.font.DisplayName();
      EXPECT_TRUE(r.substituteFile.empty());
    } else {
      EXPECT_TRUE(r.file.empty()) << c.font.DisplayName();
      EXPECT_FALSE(r.substituteFile.empty()) << c.font.DisplayName();
      // A missing family gets some substitute, but which one depends on the fonts of the machine,
      // so its name is checked only where the case gives one.
      if (c.file) {
        EXPECT_EQ(r.substituteFile.filename(), c.file) << c.font.DisplayName();
      }
    }
  }
  EXPECT_TRUE(fonts.IsInstalled({"DejaVu Sans Mono", "Oblique"}));
  // The Mono family names its slanted style Oblique, and Italic is not accepted in its place.
  EXPECT_FALSE(fonts.IsInstalled({"DejaVu Sans Mono", "Italic"}));
}

TEST_F(FontManagerTest, FaceDetailsForThePackage) {
  ResolvedFont r = fonts.Resolve({"DejaVu Sans", "Book"}, {});
  EXPECT_EQ(r.technology, FontTechnology::TrueType);
  EXPECT_TRUE(r.embeddingPermitted);
  EXPECT_EQ(r.fullName, "DejaVu Sans");
  EXPECT_EQ(r.postScriptName, "DejaVuSans");
}

TEST_F(FontManagerTest, DocumentFontsFolderComesFirst) {
  std::string dejavu = TempFolder::Read(regular);
  // Written before the copy below, because copy_file needs the directory to be there already.
  folder.Write("Document Fonts/Tessera.ttf", RenamedDejaVu(dejavu));
  // This face is installed on the machine too, so finding the copy later proves that the
  // document's folder takes precedence. The file name does not give the family, so the match has
  // to come from the names inside the font.
  std::filesystem::copy_file(bold, documentFonts / "Bold Copy.ttf");
  // Neither of these two files holds a font, whatever the extension says. They must not stop the
  // real fonts beside them from being found.
  folder.Write("Document Fonts/readme.txt", "not a font");
  folder.Write("Document Fonts/broken.otf", "not a font either");

  ResolvedFont tessera = fonts.Resolve({"Tessera Doc", "Book"}, documentFonts);
  EXPECT_EQ(tessera.status, FontStatus::DocumentInstalled);
  EXPECT_EQ(tessera.file, documentFonts / "Tessera.ttf");
  // IsInstalled asks about the machine alone, so a font that only the document's folder has does
  // not count.
  EXPECT_FALSE(fonts.IsInstalled({"Tessera Doc", "Book"}));
  // Without the document's folder the font is not there at all.
  EXPECT_EQ(fonts.Resolve({"Tessera Doc", "Book"}, folder / "elsewhere").status, FontStatus::Missing);
  // The folder's family in a style it lacks.
  EXPECT_EQ(fonts.Resolve({"Tessera Doc", "Bold"}, documentFonts).status, FontStatus::Substituted);

  ResolvedFont bold = fonts.Resolve({"DejaVu Sans", "Bold"}, documentFonts);
  EXPECT_EQ(bold.status, FontStatus::DocumentInstalled);
  EXPECT_EQ(bold.file, documentFonts / "Bold Copy.ttf");
}

TEST_F(FontManagerTest, FolderChangesAreNoticed) {
  // All three lookups go through the same FontManager, before the folder exists, after a font
  // arrives and after it is gone. A folder listing kept from an earlier call must not outlive such
  // a change.
  EXPECT_EQ(fonts.Resolve({"Tessera Doc", "Book"}, documentFonts).status, FontStatus::Missing);
  folder.Write("Document Fonts/Tessera.ttf", RenamedDejaVu(TempFolder::Read(regular)));
  EXPECT_EQ(fonts.Resolve({"Tessera Doc", "Book"}, documentFonts).status, FontStatus::DocumentInstalled);
  std::filesystem::remove(documentFonts / "Tessera.ttf");
  EXPECT_EQ(fonts.Resolve({"Tessera Doc", "Book"}, documentFonts).status, FontStatus::Missing);
}

TEST_F(FontManagerTest, TechnologyAndEmbeddingFromTheFile) {
  std::string dejavu = RenamedDejaVu(TempFolder::Read(regular));
  // The data is a TrueType font and only the extension is new. That alone moves the technology
  // from TrueType to OpenTypeTrueType.
  folder.Write("Document Fonts/Tessera.otf", dejavu);
  ResolvedFont otf = fonts.Resolve({"Tessera Doc", "Book"}, documentFonts);
  EXPECT_EQ(otf.technology, FontTechnology::OpenTypeTrueType);
  EXPECT_TRUE(otf.embeddingPermitted);

  // Removed first, since two files with the same family and style would leave it open which one
  // Resolve picks.
  std::filesystem::remove(documentFonts / "Tessera.otf");
  folder.Write("Document Fonts/Tessera.ttf", Restricted(dejavu));
  ResolvedFont restricted = fonts.Resolve({"Tessera Doc", "Book"}, documentFonts);
  EXPECT_EQ(restricted.technology, FontTechnology::TrueType);
  EXPECT_EQ(restricted.fsType, 2);
  EXPECT_FALSE(restricted.embeddingPermitted);
}

TEST_F(FontManagerTest, MissingGlyphsOfTheText) {
  ResolvedFont r = fonts.Resolve({"DejaVu Sans", "Book"}, {});
  // Latin, the euro and a smiley are there; Chinese and Hangul are not.
  // Line breaks, tabs and zero-width characters need no glyph.
  std::string text = "A\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD\n\t\xE2\x80\x8B\xF0\x9F\x98\x80\xEA\xB0\x80\xE4\xB8\xAD";
  // U+4E2D stands in the text twice but is reported once. The expected order fits both first
  // appearance and code point, so it does not tell the two apart.
  EXPECT_EQ(fonts.MissingGlyphs(r, text), (std::vector<char32_t>{0x4E2D, 0xAC00}));
  EXPECT_TRUE(fonts.MissingGlyphs(r, "plain text").empty());
  // Nothing to check against for a font that is not there.
  EXPECT_TRUE(fonts.MissingGlyphs(fonts.Resolve({"Nonexistent Family", "Regular"}, {}), text).empty());
}

TEST(FontNames, StylesAndFamiliesCompareLoosely) {
  // Regular, Book, Roman and Normal count as names for the plain style. Case, spaces and hyphens
  // are ignored in styles, yet Italic and Oblique stay apart.
  EXPECT_TRUE(FontManager::SameStyle("Regular", "Book"));
  EXPECT_TRUE(FontManager::SameStyle("roman", "Normal"));
  EXPECT_TRUE(FontManager::SameStyle("Bold Italic", "bold-italic"));
  EXPECT_TRUE(FontManager::SameStyle("BoldItalic", "Bold Italic"));
  EXPECT_FALSE(FontManager::SameStyle("Italic", "Oblique"));
  EXPECT_FALSE(FontManager::SameStyle("Bold", "Regular"));
  EXPECT_TRUE(FontManager::SameFamily(" DejaVu   Sans", "dejavu sans"));
  // Families are looser about case and about how many spaces there are, but not about whether
  // there is a space at all.
  EXPECT_FALSE(FontManager::SameFamily("DejaVuSans", "DejaVu Sans"));
}

TEST(Utf8, DecodesAndReplacesWhatIsMalformed) {
  struct Case {
    std::string bytes;
    std::u32string text;
  };
  // The number of replacement characters matters. C0 can never start a sequence, so it and the
  // stray AF after it give one each, while a sequence with a possible lead byte gives one as a
  // whole. After a broken sequence decoding resumes at the byte that broke it, so the "x"
  // survives. The literal "a\xFF" "b" is split because the hex escape would otherwise swallow the
  // b.
  const Case cases[] = {
      {"abc", U"abc"},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
      {"a\xFF" "b", U"a\uFFFDb"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},         // overlong lead byte
      {"\xE0\x80\xAF", U"\uFFFD"},           // overlong three-byte form
      {"\xED\xA0\x80", U"\uFFFD"},           // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD"},       // beyond U+10FFFF
      {"\xE2\x82", U"\uFFFD"},               // cut short
      {"\xE2\x82x", U"\uFFFDx"},             // broken by an ASCII byte
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.text);
}

}  // namespace

}  // namespace doc_model_test
