// Text formatting that version 1 documents cannot hold (frame insets and
// paragraph formatting) makes a document version 2; each member reads back
// as written, and a version 1 file keeps its version and its bytes.
#include <gtest/gtest.h>

#include <functional>

#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/layout/TextComposer.h"
#include "tests/doc_model/SampleDocuments.h"
#include "tests/support/TempFolder.h"

namespace doc_model_test {

using namespace layoria::doc;
using testsupport::TempFolder;
using Json = nlohmann::json;

namespace {

// A version 1 document with one text frame of one paragraph.
Json TextDocumentJson() {
  // The run claims to be overset although one short word fits easily in the frame. The layout
  // check in the version 1 test depends on that contradiction.
  return Json::parse(R"({
    "format": "layoria-document",
    "version": 1,
    "pages": [{"size": [612, 792], "frames": [{"id": 1, "type": "text", "bounds": [72, 72, 540, 400],
      "text": {"paragraphs": [{"runs": [{"text": "Short.", "font": {"family": "DejaVu Sans", "style": "Book"},
                                          "overset": true}]}]}}]}]
  })");
}

TEST(TextFormatVersion, EachNewMemberMakesVersion2AndReadsBack) {
  TempFolder folder;
  // Each case changes exactly one member, so a case that fails to reach version 2 names the member
  // the writer overlooked.
  const struct {
    const char* fName;
    std::function<void(TextContent&)> fSet;
    const char* fMember;  // where it is written, below the frame's text
  } cases[] = {
      {"insets", [](TextContent& t) { t.insets = {1, 2, 3, 4}; }, "/insets"},
      {"fixed leading", [](TextContent& t) { t.paragraphs[0].leading = 14.5; }, "/paragraphs/0/leading"},
      {"first-line indent", [](TextContent& t) { t.paragraphs[0].firstLineIndent = -6; },
       "/paragraphs/0/firstLineIndent"},
      {"left indent", [](TextContent& t) { t.paragraphs[0].leftIndent = 9; }, "/paragraphs/0/leftIndent"},
      {"right indent", [](TextContent& t) { t.paragraphs[0].rightIndent = 9; }, "/paragraphs/0/rightIndent"},
      {"space before", [](TextContent& t) { t.paragraphs[0].spaceBefore = 3; }, "/paragraphs/0/spaceBefore"},
      {"space after", [](TextContent& t) { t.paragraphs[0].spaceAfter = 3; }, "/paragraphs/0/spaceAfter"},
      {"alignment", [](TextContent& t) { t.paragraphs[0].alignment = ParagraphAlignment::Justify; },
       "/paragraphs/0/alignment"},
      {"direction", [](TextContent& t) { t.paragraphs[0].direction = ParagraphDirection::RightToLeft; },
       "/paragraphs/0/direction"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fName);
    // Parsed afresh in each round, so a member set by an earlier case cannot be what raises the
    // version in a later one.
    Document doc = DocumentFile::Parse(TextDocumentJson().dump(), folder / "in.lydoc");
    c.fSet(*doc.FindFrame(1)->text);
    const std::filesystem::path saved = folder / "out.lydoc";
    DocumentFile::Save(doc, saved);
    const Json written = Json::parse(TempFolder::Read(saved));
    EXPECT_EQ(written["version"], 2);
    // Asking with a JSON pointer gives false when a step of the path is missing, so a member that
    // was not written is reported as a failed check and not as an exception.
    EXPECT_TRUE(written.contains(Json::json_pointer(std::string("/pages/0/frames/0/text") + c.fMember)));
    const Document again = DocumentFile::Load(saved);
    // The complete text is compared, so this also catches a neighbouring value that changes when
    // the new member is written or read.
    EXPECT_EQ(again.FindFrame(1)->text, doc.FindFrame(1)->text);
  }
}

TEST(TextFormatVersion, AVersion1FileStaysVersion1AndItsOversetFlagIsNotTrusted) {
  TempFolder folder;
  const std::filesystem::path file = folder.Write("v1.lydoc", TextDocumentJson().dump(2));
  Document doc = DocumentFile::Load(file);
  // Loading keeps the stored flag as it is. Only composing the text, further down, shows whether
  // it is true.
  ASSERT_TRUE(doc.FindFrame(1)->text->paragraphs[0].runs[0].overset);
  // ToText gives the text without touching the file. It is taken before the save, and the bytes
  // Save then writes must match it exactly. The comparison is with this text, not with the input,
  // whose layout came from the JSON library.
  const std::string first = DocumentFile::ToText(doc);
  EXPECT_EQ(Json::parse(first)["version"], 1);
  DocumentFile::Save(doc, file);
  EXPECT_EQ(TempFolder::Read(file), first);
  // The flag says the text does not fit; laid out, it does.
  FontManager fonts;
  // The font manager is declared first so that it outlives the composer built on it.
  layoria::layout::TextComposer composer(fonts);
  composer.Compose(doc);
  ASSERT_NE(composer.StoryOf(1), nullptr);
  EXPECT_FALSE(composer.StoryOf(1)->IsOverset());
}

TEST(TextFormatVersion, Version1HasNoRoomForTheNewMembersAndValuesAreBounded) {
  // The first two cases put otherwise acceptable values into a version 1 file, so the version
  // alone is at fault. The last three declare version 2, so the value is. A negative inset is
  // refused, while a negative first-line indent such as -6 is accepted in the test above.
  const struct {
    const char* fName;
    int fVersion;
    const char* fPointer;
    Json fValue;
  } cases[] = {
      {"insets in version 1", 1, "/pages/0/frames/0/text/insets", {{"top", 4}}},
      {"leading in version 1", 1, "/pages/0/frames/0/text/paragraphs/0/leading", 14},
      {"a negative inset", 2, "/pages/0/frames/0/text/insets", {{"top", -4}}},
      {"an unknown alignment", 2, "/pages/0/frames/0/text/paragraphs/0/alignment", "middle"},
      {"a leading of text", 2, "/pages/0/frames/0/text/paragraphs/0/leading", "auto"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fName);
    Json j = TextDocumentJson();
    j["version"] = c.fVersion;
    // Indexing with a JSON pointer creates the member when it is absent, so the sample does not
    // need to contain the members tested here.
    j[Json::json_pointer(c.fPointer)] = c.fValue;
    EXPECT_THROW(DocumentFile::Parse(j.dump(), "/tmp/x.lydoc"), DocumentFileError);
  }
}

}  // namespace
}  // namespace doc_model_test
