// The fonts section: text fonts resolved on the machine and in the
// document's fonts folder (with their technology and licence bits from the
// font file), fonts embedded in placed PDF and EPS files, and their counts.
#include <gtest/gtest.h>

#include <map>

#include "host/core/ErrorUtils.h"
#include "layoria/doc/LinkResolver.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/SampleFiles.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;

// The tests share a document with seven fonts, four named by its text and three entered on its
// placed files, or build a small one of their own.
class FontsTest : public PackageDataTest {
 protected:
  // One font of each kind: installed, missing, document-installed,
  // document-installed with a licence that forbids embedding, and three
  // fonts of placed files (whole in a PDF, a subset in the PDF, whole in an EPS).
  std::filesystem::path Fixture() {
    // Font files in this folder are what make a font document-installed. Nowhere Sans gets no file
    // and so is missing.
    fFolder.Write("Document Fonts/OpenFace-Regular.ttf",
                  testsupport::samples::TinyTrueTypeFont("Open Face", "Regular", 0));
    // Only the last argument differs from the font above, and of the seven fonts this is the one
    // whose embedding is not permitted.
    fFolder.Write("Document Fonts/PadlockSans-Regular.ttf",
                  testsupport::samples::TinyTrueTypeFont("Padlock Sans", "Regular", 0x0002));
    fFolder.Write("Links/fonts.pdf", "%PDF-1.4\n%%EOF\n");
    fFolder.Write("Links/art.eps", "%!PS-Adobe-3.0 EPSF-3.0\n");
    testsupport::DocumentBuilder builder("fonts");
    // Frame 1 names no font and gets the builder's default, DejaVu Sans Book.
    builder.Text(1, "Installed")
        .Text(2, "Missing")
        .Font("Nowhere Sans")
        .Text(3, "Ours")
        .Font("Open Face")
        .Text(4, "Locked")
        .Font("Padlock Sans")
        .AddPage()
        .Graphic(5, "Links/fonts.pdf")
        .Graphic(6, "Links/art.eps");
    doc::Document& document = builder.Document();
    // AddPage put the two graphics on the second page, so frame 0 is the PDF and frame 1 the EPS.
    // The flag after each name tells a whole font (true) from a subset (false), and the subset is
    // reported as incomplete.
    document.pages[1].frames[0].graphic->link.fonts = {{{"Embedded Serif", "Regular"}, true},
                                                       {{"Subset Serif", "Bold"}, false}};
    document.pages[1].frames[1].graphic->link.fonts = {{{"Eps Script", "Regular"}, true}};
    // The links are brought up to date after the files are written and before the document is
    // saved.
    for (doc::Frame& frame : document.pages[1].frames) doc::LinkResolver::Update(frame.graphic->link, fFolder.Path());
    return builder.Save(fFolder.Path());
  }
};

TEST_F(FontsTest, CountsEveryKindOfFont) {
  InterfacePtr<IDocumentPackageData> data = Gathered(Fixture());
  ASSERT_TRUE(data);
  // The font problems leave this error code set, yet the gathered data is there to be read.
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kPackageGatherProblem);
  FontCounts expected;
  expected.status = 0;
  // Four fonts from the text and three from the placed files. The counts below also add up to 7,
  // but only by chance: DejaVu Sans is in none of them and Padlock Sans is in two, protected and
  // document-installed.
  expected.used = 7;
  expected.missing = 1;
  // Embedded Serif and Eps Script. The subset is counted as incomplete instead.
  expected.embedded = 2;
  expected.incomplete = 1;
  expected.protectedFonts = 1;
  expected.documentInstalled = 2;
  EXPECT_EQ(FontCountsOf(data.get()), expected);
  EXPECT_FALSE(data->HasNoProblems());
}

TEST_F(FontsTest, GivesEachFontItsStatusTechnologyAndLicence) {
  InterfacePtr<IDocumentPackageData> data = Gathered(Fixture());
  ASSERT_TRUE(data);
  struct Expected {
    int32 status;
    int32 technology;
    // False only for Padlock Sans. A font without a file, whether missing or embedded, counts as
    // permitted.
    bool permitted;
    bool documentInstalled;
    // True for the three fonts with status kOK only; a font inside a placed file has no file of
    // its own.
    bool fileFound;
    const char* firstUse;
  };
  const std::map<std::string, Expected> table{
      {"DejaVu Sans Book", {PackageFontRecord::kOK, PackageFontRecord::kTrueType, true, false, true, "Page 1"}},
      {"Nowhere Sans Regular",
       {PackageFontRecord::kMissing, PackageFontRecord::kUnknown, true, false, false, "Page 1"}},
      {"Open Face Regular", {PackageFontRecord::kOK, PackageFontRecord::kTrueType, true, true, true, "Page 1"}},
      {"Padlock Sans Regular", {PackageFontRecord::kOK, PackageFontRecord::kTrueType, false, true, true, "Page 1"}},
      {"Embedded Serif Regular",
       {PackageFontRecord::kEmbeddedInPDF, PackageFontRecord::kUnknown, true, false, false, "Page 2 (PDF) fonts.pdf"}},
      {"Subset Serif Bold",
       {PackageFontRecord::kIncomplete, PackageFontRecord::kUnknown, true, false, false, "Page 2 (PDF) fonts.pdf"}},
      {"Eps Script Regular",
       {PackageFontRecord::kEmbeddedInEPS, PackageFontRecord::kUnknown, true, false, false, "Page 2 (EPS) art.eps"}},
  };
  std::vector<PackageFontRecord> fonts;
  ASSERT_TRUE(data->GetFontList(fonts));
  CheckByName<PackageFontRecord, Expected>(
      fonts, table, [](const PackageFontRecord& font) { return font.fRecordedName.GetUTF8String(); },
      [](const PackageFontRecord& font, const Expected& e) {
        EXPECT_EQ(font.fStatus, e.status);
        EXPECT_EQ(font.fTechnology, e.technology);
        EXPECT_EQ(font.fEmbeddingPermitted, e.permitted);
        EXPECT_EQ(font.fDocumentInstalled, e.documentInstalled);
        EXPECT_EQ(font.fFileFound, e.fileFound);
        EXPECT_EQ(font.fFirstUseText.GetUTF8String(), e.firstUse);
      });
}

// Sets the choice through one object and reads it through a second one for the same document,
// which shows that both the choice and the data belong to the document.
TEST_F(FontsTest, ProblemsOnlyListsTheFontsWithProblemsAndIsKeptForTheDocument) {
  IDocument* document = Open(Fixture());
  InterfacePtr<IDocumentPackageData> data = DataFor(document);
  ASSERT_TRUE(data);
  data->GatherData();
  data->SetShowFontProblemsOnly(true);
  data->RefreshData();
  // A new object for the same document starts with the choice and the data.
  InterfacePtr<IDocumentPackageData> again = DataFor(document);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->GetShowFontProblemsOnly());
  // No gathering was done through this object, so the data must be what the first one gathered.
  EXPECT_TRUE(again->IsDataAvailable());
  std::vector<PackageFontRecord> fonts;
  ASSERT_TRUE(again->GetFontList(fonts));
  std::vector<std::string> names;
  for (const PackageFontRecord& font : fonts) names.push_back(font.fRecordedName.GetUTF8String());
  // The missing font, the one that may not be embedded, and the subset. Fonts embedded whole are
  // no problem and are left out.
  EXPECT_EQ(names, (std::vector<std::string>{"Nowhere Sans Regular", "Padlock Sans Regular", "Subset Serif Bold"}));
  // Finishing through one object takes the data away from the other as well.
  again->FinishData();
  EXPECT_FALSE(data->IsDataAvailable());
  EXPECT_FALSE(data->GetFontList(fonts));
  // The vector still held the three fonts from the call above, so a failing GetFontList has to
  // empty it.
  EXPECT_TRUE(fonts.empty());
}

// The file has the right folder, name and extension for the font the text asks for, but its
// contents are plain text. The name alone must not make the font count as installed.
TEST_F(FontsTest, AnUnreadableFontFileIsNotAFontAndTheFontIsMissing) {
  fFolder.Write("Document Fonts/Broken-Regular.ttf", "not a font at all");
  const auto file = testsupport::DocumentBuilder("broken").Text(1, "x").Font("Broken").Save(fFolder.Path());
  InterfacePtr<IDocumentPackageData> data = Gathered(file);
  ASSERT_TRUE(data);
  const FontCounts counts = FontCountsOf(data.get());
  // The frame's text is all in one font, so the document uses just the broken one, and it is
  // counted as missing rather than document-installed.
  EXPECT_EQ(counts.used, 1);
  EXPECT_EQ(counts.missing, 1);
  EXPECT_EQ(counts.documentInstalled, 0);
}

}  // namespace
}  // namespace package_data_test
