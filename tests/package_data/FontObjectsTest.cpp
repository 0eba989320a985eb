// A document's font objects: one for each font its text names, reached from
// the font records, answering from the font manager (the face's own
// spelling of the family, its full name, technology and status), and kept in
// step with the text through changes and their undo, without the opening
// counting as a change.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/core/CmdUtils.h"
#include "host/core/ICommandProcessor.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/package/IDocumentFont.h"
#include "host/package/IFontReplaceUtils.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/package/DocumentFonts.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/SampleFiles.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;
using layoria::package::DocumentFonts;

// The result is null when the reference leads to no font object, as for a font that only a placed
// file embeds, so callers check it before use.
InterfacePtr<IDocumentFont> FontObject(const UIDRef& ref) {
  return InterfacePtr<IDocumentFont>(static_cast<IDocumentFont*>(ref.Instantiate(IID_IDOCUMENTFONT)));
}

// Both tests open the same file. Its text names three different fonts in four frames, and its
// placed PDF brings a fourth font that has a record in the package data but no object.
class FontObjectsTest : public PackageDataTest {
 protected:
  // An installed font named in other letters and blanks than its face's,
  // a document-installed font, a missing one, and a font a placed PDF embeds.
  std::filesystem::path Fixture() {
    fFolder.Write("Document Fonts/OpenFace-Regular.ttf",
                  testsupport::samples::TinyTrueTypeFont("Open Face", "Regular", 0));
    // This PDF is only a header and an end mark, with no fonts inside. The embedded font is
    // entered on the link by hand below.
    fFolder.Write("Links/fonts.pdf", "%PDF-1.4\n%%EOF\n");
    testsupport::DocumentBuilder builder("font-objects");
    builder.Text(1, "Installed")
        .Font("dejavu  sans", "book")
        .Text(2, "Ours")
        .Font("Open Face")
        .Text(3, "Missing")
        .Font("Nowhere Sans")
        .Text(4, "Missing again")
        .Font("Nowhere Sans")
        .Graphic(5, "Links/fonts.pdf");
    doc::Document& document = builder.Document();
    // The graphic was added last, so it is the last frame of the page. The link is a reference
    // into the builder's document, and it must be filled in before Save writes the file.
    doc::Link& link = document.pages[0].frames.back().graphic->link;
    link.fonts = {{{"Embedded Serif", "Regular"}, true}};
    doc::LinkResolver::Update(link, fFolder.Path());
    return builder.Save(fFolder.Path());
  }
};

// Gathers the package data and follows the reference in each font record to its object, then
// compares the object's answers with a table.
TEST_F(FontObjectsTest, EachTextFontRecordReachesItsObject) {
  IDocument* document = Open(Fixture());
  ASSERT_TRUE(document);
  IDataBase* db = ::GetDataBase(document);
  // Opening made them, and is no change of the document.
  EXPECT_FALSE(db->IsModified());
  EXPECT_EQ(CmdUtils::GetCommandProcessor()->CountUndoSteps(db), 0);
  ASSERT_TRUE(DocumentFonts::Current());
  // Four text frames give three objects, because frames 3 and 4 both name Nowhere Sans. The font
  // in the PDF is not counted.
  EXPECT_EQ(DocumentFonts::Current()->Count(db), 3) << "one per font, however many frames use it";

  InterfacePtr<IDocumentPackageData> data = DataFor(document);
  ASSERT_TRUE(data);
  // The list can be had only once the data has been gathered.
  data->GatherData();
  std::vector<PackageFontRecord> fonts;
  ASSERT_TRUE(data->GetFontList(fonts));

  struct Expected {
    // When this is false the other fields are not compared, so the zeros and empty texts in the
    // Embedded Serif row say nothing about that font.
    bool hasObject;
    const char* family;
    const char* displayName;  // built from the record's style name
    int32 status;
    int32 technology;
    bool documentInstalled;
    bool hasFullName;
  };
  // The keys are the names as recorded, with the style added. Text that gave no style is found
  // under "Regular", and "dejavu  sans book" keeps its two blanks.
  const std::map<std::string, Expected> table{
      {"dejavu  sans book",
       {true, "DejaVu Sans", "DejaVu Sans Book", PackageFontRecord::kOK, PackageFontRecord::kTrueType, false, true}},
      {"Open Face Regular",
       {true, "Open Face", "Open Face Regular", PackageFontRecord::kOK, PackageFontRecord::kTrueType, true, true}},
      {"Nowhere Sans Regular",
       {true, "Nowhere Sans", "Nowhere Sans Regular", PackageFontRecord::kMissing, PackageFontRecord::kUnknown, false,
        false}},
      {"Embedded Serif Regular", {false, "", "", 0, 0, false, false}},
  };
  CheckByName<PackageFontRecord, Expected>(
      fonts, table, [](const PackageFontRecord& f) { return f.fRecordedName.GetUTF8String(); },
      [&](const PackageFontRecord& font, const Expected& e) {
        // Checked before the object is asked for, so it holds for the embedded font too: its
        // reference belongs to this database although it leads to no object.
        EXPECT_EQ(font.fFontRef.GetDataBase(), db);
        InterfacePtr<IDocumentFont> object = FontObject(font.fFontRef);
        ASSERT_EQ(object != nullptr, e.hasObject);
        if (!object) return;
        // The object keeps both spellings. The recorded names are those in the text, and
        // GetFamilyName gives the name from the face.
        EXPECT_EQ(object->GetRecordedFamily(), font.fFamilyName);
        EXPECT_EQ(object->GetRecordedStyle(), font.fStyleName);
        EXPECT_EQ(object->GetFamilyName().GetUTF8String(), e.family);
        // The style is spelled as in the face as well: the recorded "book" comes out as "DejaVu
        // Sans Book".
        EXPECT_EQ(object->BuildDisplayName(font.fStyleName).GetUTF8String(), e.displayName);
        EXPECT_EQ(object->BuildDisplayName(WideString()).GetUTF8String(), e.displayName) << "empty: the recorded style";
        EXPECT_EQ(object->GetFontStatus(), e.status);
        EXPECT_EQ(object->GetTechnology(), e.technology);
        EXPECT_EQ(object->IsDocumentInstalled(), e.documentInstalled);
        EXPECT_EQ(!object->GetFullName().empty(), e.hasFullName);
        // Only a font with status kOK has a file, and it is the one in the record. For the missing
        // font the path is empty.
        EXPECT_EQ(object->GetFontFile().GetPathUTF8(),
                  e.status == PackageFontRecord::kOK ? font.fFile.GetPathUTF8() : "");
      });
  // A style the face does not have is shown as given.
  const UIDRef dejaVu = DocumentFonts::Current()->ObjectOf(db, {"dejavu  sans", "book"});
  ASSERT_TRUE(FontObject(dejaVu));
  EXPECT_EQ(FontObject(dejaVu)->BuildDisplayName(WideString("Heavy Oblique")).GetUTF8String(),
            "DejaVu Sans Heavy Oblique");
}

// Holds references from before the replacement and tests them again afterwards, which shows which
// objects went, which stayed and which are new.
TEST_F(FontObjectsTest, FollowTheTextThroughAReplacementAndItsUndo) {
  IDocument* document = Open(Fixture());
  ASSERT_TRUE(document);
  IDataBase* db = ::GetDataBase(document);
  DocumentFonts* objects = DocumentFonts::Current();
  ASSERT_TRUE(objects);
  // Taken before the replacement, since the font can no longer be looked up afterwards.
  const UIDRef missing = objects->ObjectOf(db, {"Nowhere Sans", "Regular"});
  ASSERT_TRUE(missing.ExistsInDB());
  const UIDRef kept = objects->ObjectOf(db, {"Open Face", "Regular"});

  Utils<IFontReplaceUtils> replace;
  ASSERT_TRUE(replace);
  // The result counts runs, not fonts: frames 3 and 4 have one run each.
  ASSERT_EQ(replace->ReplaceFont(document, {WideString("Nowhere Sans"), WideString("Regular")},
                                 {WideString("Mono Test"), WideString("Bold")}),
            2);
  EXPECT_FALSE(missing.ExistsInDB()) << "no text names the font any more";
  // The old reference is dead, and a new lookup by name must not find an object either.
  EXPECT_FALSE(objects->ObjectOf(db, {"Nowhere Sans", "Regular"}).ExistsInDB());
  const UIDRef added = objects->ObjectOf(db, {"Mono Test", "Bold"});
  ASSERT_TRUE(added.ExistsInDB());
  EXPECT_EQ(FontObject(added)->GetRecordedFamily().GetUTF8String(), "Mono Test");
  EXPECT_EQ(objects->ObjectOf(db, {"Open Face", "Regular"}), kept) << "a font still named keeps its object";
  // Still three: one object went with Nowhere Sans and one came with Mono Test.
  EXPECT_EQ(objects->Count(db), 3);

  // The replacement is one undo step; the objects come back with the text.
  ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
  ASSERT_EQ(processor->CountUndoSteps(db), 1);
  ASSERT_EQ(processor->Undo(db), kSuccess);
  EXPECT_FALSE(objects->ObjectOf(db, {"Mono Test", "Bold"}).ExistsInDB());
  // Looked up again by name. The test does not require the object to come back under its old
  // reference, only that there is one and that it answers.
  const UIDRef back = objects->ObjectOf(db, {"Nowhere Sans", "Regular"});
  ASSERT_TRUE(back.ExistsInDB());
  EXPECT_EQ(FontObject(back)->GetFontStatus(), PackageFontRecord::kMissing);
  // Bringing the objects back adds no step of its own, which would also have got in the way of the
  // Redo below.
  EXPECT_EQ(processor->CountUndoSteps(db), 0);
  ASSERT_EQ(processor->Redo(db), kSuccess);
  EXPECT_TRUE(objects->ObjectOf(db, {"Mono Test", "Bold"}).ExistsInDB());
  // Redo exchanges the two objects again, so the count is the same as after the first replacement.
  EXPECT_EQ(objects->Count(db), 3);
}

}  // namespace
}  // namespace package_data_test
