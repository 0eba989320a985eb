// Saving a document and opening it again keeps everything it holds.
#include <gtest/gtest.h>

#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "tests/doc_model/SampleDocuments.h"
#include "tests/support/TempFolder.h"

namespace doc_model_test {

using namespace layoria::doc;
using testsupport::TempFolder;
using Json = nlohmann::json;

namespace {

// Googletest builds a new fixture object for each test, so a test may overwrite doc.lydoc or
// delete the word list without another test seeing it.
class RoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // The CRLF ending, the padding around the second word and the blank line are deliberate:
    // loading must reduce this text to exactly two words, "Straße" and "Wörter". The file has to
    // exist before a test calls Load, because Load is what reads the words.
    folder.Write("Dictionaries/de_DE.txt", "Straße\r\n  Wörter \n\n");
    original = folder.Write("doc.lydoc", doc_model_test::FullDocumentText());
  }
  TempFolder folder;
  std::filesystem::path original;
};

TEST_F(RoundTrip, TheFullDocumentIsReadAsWritten) {
  Document doc = DocumentFile::Load(original);
  EXPECT_EQ(doc.name, "doc.lydoc");
  EXPECT_EQ(doc.file, original);
  EXPECT_FALSE(doc.modified);
  EXPECT_EQ(doc.settings.bleed, (EdgeInsets{9, 9, 0, 9}));
  EXPECT_EQ(doc.settings.transparencyBlendSpace, BlendSpace::RGB);
  EXPECT_EQ(doc.swatches.size(), 4u + 3u);
  EXPECT_EQ(doc.inks.size(), 6u);
  // Gold does not have a plate of its own here: PlateOf has to follow it to another ink instead of
  // returning Gold itself.
  EXPECT_EQ(doc.PlateOf(*doc.FindInk("Gold"))->name, "Warm Red");
  const Frame* story = doc.FindFrame(1);
  // The null checks go from the outside in, and ASSERT ends the test on failure, so the references
  // taken into the story below are never formed from a missing frame.
  ASSERT_TRUE(story && story->text);
  const TextRun& heading = story->text->paragraphs[0].runs[0];
  EXPECT_EQ(heading.text, "Überschrift");
  EXPECT_EQ(heading.font, (FontRef{"DejaVu Serif", "Bold Italic"}));
  EXPECT_TRUE(heading.overrides.font && heading.overrides.color);
  EXPECT_EQ(story->text->paragraphs[1].runs[0].crossReference->state, CrossReferenceState::OutOfDate);
  EXPECT_FALSE(story->text->paragraphs[1].runs[1].captionVariable->resolved);
  EXPECT_TRUE(doc.FindFrame(3)->IsOverset());
  EXPECT_EQ(doc.ThreadOf(3).size(), 2u);
  const Link& photo = doc.FindFrame(2)->graphic->link;
  // Seven fractional digits must survive. A time kept only to the microsecond would lose the final
  // 7.
  EXPECT_EQ(photo.placedFileTime.ToIso(), "2024-05-01T10:20:30.1234567Z");
  EXPECT_EQ(photo.Resolve(doc.Folder()), folder / "Links/photo.png");
  EXPECT_EQ(doc.dictionaries[1].words, (std::vector<std::string>{"Straße", "Wörter"}));
  EXPECT_EQ(doc.preflightOptions["pageRange"], "1-2");
  EXPECT_EQ(doc.print.Number("copies"), 2);
}

TEST_F(RoundTrip, SavingWritesTheSameJsonAndReadsBackEqual) {
  Document doc = DocumentFile::Load(original);
  std::filesystem::path copy = folder / "copy.lydoc";
  DocumentFile::Save(doc, copy);
  // Comparing parsed JSON ignores whitespace and member order, so this checks content only. The
  // byte comparison further down covers the form.
  EXPECT_EQ(Json::parse(TempFolder::Read(copy)), Json::parse(doc_model_test::FullDocumentText()));

  Document again = DocumentFile::Load(copy);
  // Save has already moved doc to the copy's name and file, so the snapshot taken after it can
  // equal what Load returns for that copy.
  Document expected = doc;
  EXPECT_EQ(again, expected);
  // Saving what was read gives the very same bytes.
  std::string first = TempFolder::Read(copy);
  // This overwrites the file that was just read, which is why its bytes were taken first.
  // Otherwise the file would be compared with itself.
  DocumentFile::Save(again, copy);
  EXPECT_EQ(TempFolder::Read(copy), first);
}

TEST_F(RoundTrip, SaveUpdatesNameFileAndModifiedOnlyOnSuccess) {
  Document doc = DocumentFile::Load(original);
  // Set by hand, so that the false seen after saving can only come from Save.
  doc.modified = true;
  DocumentFile::Save(doc, folder / "renamed.lydoc");
  EXPECT_EQ(doc.name, "renamed.lydoc");
  EXPECT_EQ(doc.file, folder / "renamed.lydoc");
  EXPECT_FALSE(doc.modified);

  // The flag is raised again because the successful save cleared it. A failing save that wrongly
  // cleared it would then show up in the comparison with the snapshot.
  doc.modified = true;
  doc.pages[0].frames[0].layer = "No Such Layer";
  // Taken after the bad layer name is set, so the comparison proves that the failed save itself
  // changed nothing, neither name, file nor flag.
  Document before = doc;
  try {
    DocumentFile::Save(doc, folder / "bad.lydoc");
    // FAIL returns from the test, so when nothing is thrown the checks after the handler do not
    // run and add misleading failures.
    FAIL() << "an inconsistent document was saved";
  } catch (const DocumentFileError& e) {
    EXPECT_EQ(e.kind(), DocumentFileError::Kind::Write);
    EXPECT_EQ(e.jsonPath(), "/pages/0/frames/0/layer");
    EXPECT_NE(std::string(e.what()).find("not saved: names no layer"), std::string::npos) << e.what();
  }
  EXPECT_EQ(doc, before);
  // A rejected document must not leave a file at the target either.
  EXPECT_FALSE(std::filesystem::exists(folder / "bad.lydoc"));
}

TEST_F(RoundTrip, SaveAsElsewhereKeepsRelativePathsPointingAtTheSameFiles) {
  Document doc = DocumentFile::Load(original);
  // Two folders below the original, so each relative path should gain two steps up:
  // "Links/photo.png" becomes "../../Links/photo.png".
  std::filesystem::path elsewhere = folder / "out/deeper/doc.lydoc";
  std::filesystem::create_directories(elsewhere.parent_path());
  DocumentFile::Save(doc, elsewhere);

  Document moved = DocumentFile::Load(elsewhere);
  const Link& photo = moved.FindFrame(2)->graphic->link;
  EXPECT_EQ(photo.path, "../../Links/photo.png");
  // Paths compare element by element as text, so Resolve must also fold the ".." steps away. An
  // unfolded path to the same file would not be equal.
  EXPECT_EQ(photo.Resolve(moved.Folder()), folder / "Links/photo.png");
  EXPECT_EQ(moved.FindFrame(4)->graphic->link.path, "/srv/art/logo.pdf");  // absolute stays absolute
  EXPECT_EQ(*moved.dictionaries[1].file, "../../Dictionaries/de_DE.txt");
  EXPECT_EQ(moved.dictionaries[1].words, (std::vector<std::string>{"Straße", "Wörter"}));
}

TEST_F(RoundTrip, SaveAsWithPathsMeantForTheNewFolder) {
  Document doc = DocumentFile::Load(original);
  // A word that exists only in memory shows that the list is written from the document and not
  // copied from the old file.
  doc.dictionaries[1].words.push_back("Neu");
  DocumentFile::SaveOptions options;
  // With this off, relative paths are written unchanged and from then on mean places below the new
  // folder. The link stays "Links/photo.png", where the previous test got "../../Links/photo.png".
  options.relativePathsFollowFiles = false;
  std::filesystem::path package = folder / "Package/doc.lydoc";
  std::filesystem::create_directories(package.parent_path());
  DocumentFile::Save(doc, package, options);
  Document copy = DocumentFile::Load(package);
  EXPECT_EQ(copy.FindFrame(2)->graphic->link.path, "Links/photo.png");
  // The word list goes with the document into its new folder.
  EXPECT_EQ(TempFolder::Read(folder / "Package/Dictionaries/de_DE.txt"), "Straße\nWörter\nNeu\n");
  EXPECT_EQ(copy.dictionaries[1].words.size(), 3u);
}

TEST_F(RoundTrip, AnUnreadableWordListIsKeptAsAReferenceAndNeverOverwritten) {
  // Removed before loading, so that the read fails while the document still names the file.
  std::filesystem::remove(folder / "Dictionaries/de_DE.txt");
  Document doc = DocumentFile::Load(original);
  EXPECT_TRUE(doc.dictionaries[1].words.empty());
  EXPECT_NE(doc.dictionaries[1].readError.find("cannot read"), std::string::npos);
  // The words are empty only because reading failed. Writing them out would put an empty list
  // where the user's real one may come back, so the save must keep the reference and create no
  // file.
  DocumentFile::Save(doc, original);
  EXPECT_FALSE(std::filesystem::exists(folder / "Dictionaries/de_DE.txt"));
  EXPECT_EQ(*DocumentFile::Load(original).dictionaries[1].file, "Dictionaries/de_DE.txt");
}

TEST(NewDocument, DefaultDocumentSavesAndLoads) {
  TempFolder folder;
  Document doc = Document::NewDefault();
  EXPECT_EQ(doc.name, "Untitled-1");
  DocumentFile::Save(doc, folder / "new.lydoc");
  Document loaded = DocumentFile::Load(folder / "new.lydoc");
  // Only parts are compared. The name was checked before the save, because saving renames the
  // document to the file's name.
  EXPECT_EQ(loaded.pages, doc.pages);
  EXPECT_EQ(loaded.inks, DefaultProcessInks());
  EXPECT_EQ(loaded.swatches, BuiltInSwatches());
}

// Defaults the reader fills in for members a hand-written file leaves out.
TEST(Defaults, MissingOptionalPartsGetTheirDefaults) {
  Json j = doc_model_test::MinimalDocumentJson();
  j["settings"] = {{"facingPages", true}};
  j["swatches"] = {{{"name", "Spot A"}, {"model", "spot"}, {"values", {0, 50, 0, 0}}}};
  // Four pages join the one already in the minimal document, giving the five that the spread
  // numbers below are worked out for.
  for (int i = 0; i < 4; ++i) j["pages"].push_back({{"size", {612, 792}}});
  Document doc = DocumentFile::Parse(j.dump(), "/tmp/x.lydoc");
  EXPECT_EQ(doc.layers.size(), 1u);
  EXPECT_EQ(doc.pages[0].frames[0].layer, "Layer 1");
  EXPECT_EQ(doc.sections, (std::vector<Section>{Section{0, 1, PageNumberStyle::Arabic, ""}}));
  // Facing pages: the first page alone, then pairs.
  std::vector<int> spreads;
  for (const Page& p : doc.pages) spreads.push_back(p.spread);
  // With facing pages, page i lands on spread (i + 1) / 2, rounded down: pages 1 and 2 give 1,
  // pages 3 and 4 give 2.
  EXPECT_EQ(spreads, (std::vector<int>{0, 1, 1, 2, 2}));
  EXPECT_EQ(doc.spreads.size(), 3u);
  // The process inks, and an ink for the spot swatch.
  ASSERT_EQ(doc.inks.size(), 5u);
  EXPECT_EQ(doc.inks[4].name, "Spot A");
  EXPECT_EQ(doc.inks[4].kind, InkKind::Spot);
  EXPECT_TRUE(doc.preflightOptions.is_null());

  // A listed process ink keeps the settings it does not give.
  j["inks"] = {{{"name", "Process Magenta"}, {"frequency", 133}}};
  doc = DocumentFile::Parse(j.dump(), "/tmp/x.lydoc");
  // Only the frequency was listed, so 133 comes from the file and the other values are filled in.
  // Magenta is still at index 1, so listing one process ink does not move it to the front.
  EXPECT_EQ(doc.inks[1], (Ink{"Process Magenta", InkKind::Process, "", 75, 133}));
}

// Version 2 is written only for what needs it: a severity on a rule of an
// embedded profile. Both versions read, and the severity survives.
TEST(Versions, ADocumentIsVersion2OnlyWhenItsEmbeddedProfilesUseSeverities) {
  TempFolder folder;
  const struct {
    const char* fName;
    Json fRule;
    int fVersion;
  } cases[] = {
      {"no severity", {{"id", "LYPF_MissingFonts"}, {"state", "on"}, {"data", Json::object()}}, 1},
      {"a warning", {{"id", "LYPF_MissingFonts"}, {"state", "on"}, {"data", Json::object()}, {"severity", "warning"}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fName);
    Json j = doc_model_test::MinimalDocumentJson();
    j["preflight"] = {{"profiles", {{{"name", "Mine"}, {"description", ""}, {"rules", {c.fRule}}}}}};
    Document doc = DocumentFile::Parse(j.dump(), (folder.Path() / "in.lydoc").string());
    const std::filesystem::path saved = folder.Path() / (std::string(c.fName) + ".lydoc");
    DocumentFile::Save(doc, saved);
    const Json written = Json::parse(TempFolder::Read(saved));
    // The input's own version does not decide this. The writer picks the number from the content,
    // and only the rule differs between the two cases.
    EXPECT_EQ(written["version"], c.fVersion);
    const Document again = DocumentFile::Load(saved);
    // The whole rule is compared, so a severity may neither get lost in the second case nor be
    // added as a default in the first.
    EXPECT_EQ(again.preflightProfiles[0]["rules"][0], c.fRule);
  }
}

}  // namespace

}  // namespace doc_model_test
