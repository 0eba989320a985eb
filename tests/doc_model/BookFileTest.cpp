// Books: reading, refusing, saving.
#include <gtest/gtest.h>

#include "layoria/doc/BookFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "tests/support/TempFolder.h"

namespace doc_model_test {

using namespace layoria::doc;
using testsupport::TempFolder;
using Json = nlohmann::json;

namespace {

// Both book tests start from this text, and the refusal cases edit its entries by index, so the
// order matters. Entry 0 is relative and unselected, entry 1 relative and selected, entry 2
// absolute and selected.
const char* kBook = R"({
  "format": "layoria-book",
  "version": 1,
  "documents": [
    {"path": "Chapters/one.lydoc"},
    {"path": "Chapters/two.lydoc", "selected": true},
    {"path": "/archive/three.lydoc", "selected": true}
  ],
  "pagination": "oddPage",
  "styleSource": 1,
  "preflightOptions": {"profile": "Print", "entirePublication": false},
  "print": {"printer": "Proof", "copies": 3}
})";

TEST(Books, ReadSaveAndReadAgain) {
  TempFolder folder;
  Book book = BookFile::Load(folder.Write("book.lybook", kBook));
  EXPECT_EQ(book.name, "book.lybook");
  ASSERT_EQ(book.documents.size(), 3u);
  EXPECT_EQ(book.documents[0].Resolve(book.Folder()), folder / "Chapters/one.lydoc");
  EXPECT_EQ(book.documents[2].Resolve(book.Folder()), "/archive/three.lydoc");
  EXPECT_EQ(book.pagination, BookPagination::OddPage);
  EXPECT_EQ(book.styleSource, 1);
  EXPECT_EQ(book.preflightOptions["profile"], "Print");
  EXPECT_EQ(book.print.Number("copies"), 3);
  EXPECT_EQ(book.SelectedIndices(), (std::vector<int>{1, 2}));

  BookFile::Save(book, folder / "copy.lybook");
  // Parsed JSON is compared, so layout and member order may differ. The set of members may not:
  // entry 0 has no "selected" in the source, so saving must leave the member out and not write
  // false.
  EXPECT_EQ(Json::parse(TempFolder::Read(folder / "copy.lybook")), Json::parse(kBook));
  Book again = BookFile::Load(folder / "copy.lybook");
  EXPECT_EQ(again, book);

  // Into another folder: relative paths still name the same documents.
  std::filesystem::create_directory(folder / "Sub");
  BookFile::Save(book, folder / "Sub/book.lybook");
  Book moved = BookFile::Load(folder / "Sub/book.lybook");
  // From Sub, the old text "Chapters/one.lydoc" would name Sub/Chapters/one.lydoc, so the save has
  // to rewrite it with a step up. The absolute entry is kept as it was.
  EXPECT_EQ(moved.documents[0].path, "../Chapters/one.lydoc");
  EXPECT_EQ(moved.documents[0].Resolve(moved.Folder()), folder / "Chapters/one.lydoc");
  EXPECT_EQ(moved.documents[2].path, "/archive/three.lydoc");
}

TEST(Books, WhichDocumentsToWorkOn) {
  Book book;
  book.documents = {{"a", false}, {"b", true}, {"c", false}, {"d", true}, {"e", false}};
  // With false only the selected documents are targets, here "b" and "d" at 1 and 3. With true the
  // selection is ignored and all five come back.
  EXPECT_EQ(book.TargetIndices(false), (std::vector<int>{1, 3}));
  EXPECT_EQ(book.TargetIndices(true), (std::vector<int>{0, 1, 2, 3, 4}));
  // Once nothing is selected, the same call with false falls back to the whole book. An empty book
  // still gives an empty list.
  for (auto& d : book.documents) d.selected = false;
  EXPECT_EQ(book.TargetIndices(false), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(Book{}.TargetIndices(false).empty());
}

TEST(Books, BadBooksAreRefusedWithTheirPath) {
  struct Case {
    const char* name;
    std::function<void(Json&)> change;
    DocumentFileError::Kind kind;
    const char* path;
    const char* reason;
  };
  using K = DocumentFileError::Kind;
  // Each row breaks one thing in kBook. Setting entry 2 to "Chapters/../Chapters/one.lydoc" shows
  // that duplicates are found on the normalised path, and that the later entry is the one
  // reported. A styleSource of 3 is just past the last index, 2, of three documents.
  const Case cases[] = {
      {"a document", [](Json& j) { j["format"] = "layoria-document"; }, K::Content, "/format", "not a Layoria book"},
      {"newer version", [](Json& j) { j["version"] = 3; }, K::Version, "/version", "unsupported book version 3"},
      {"no documents", [](Json& j) { j.erase("documents"); }, K::Content, "", "missing member \"documents\""},
      {"path not text", [](Json& j) { j["documents"][1]["path"] = 7; }, K::Content, "/documents/1/path", "expected a string"},
      {"empty path", [](Json& j) { j["documents"][0]["path"] = ""; }, K::Content, "/documents/0/path", "non-empty"},
      {"listed twice", [](Json& j) { j["documents"][2]["path"] = "Chapters/../Chapters/one.lydoc"; }, K::Content,
       "/documents/2/path", "already lists this document at /documents/0"},
      {"unknown pagination", [](Json& j) { j["pagination"] = "nextSpread"; }, K::Content, "/pagination",
       "\"nextPage\", \"oddPage\" or \"evenPage\""},
      {"style source out of range", [](Json& j) { j["styleSource"] = 3; }, K::Content, "/styleSource", "from 0 to 2"},
      {"options not an object", [](Json& j) { j["preflightOptions"] = "x"; }, K::Content, "/preflightOptions",
       "expected an object"},
      {"print value a list", [](Json& j) { j["print"]["copies"] = {1}; }, K::Content, "/print/copies",
       "a string, a number, true or false"},
      {"misspelt member", [](Json& j) { j["documents"][0]["selcted"] = true; }, K::Content, "/documents/0/selcted",
       "unknown member"},
  };
  for (const Case& c : cases) {
    // Parsed afresh for each case, so one case's damage does not carry over into the next.
    Json j = Json::parse(kBook);
    c.change(j);
    try {
      BookFile::Parse(j.dump(), "/books/b.lybook");
      // Reached only when Parse returns without throwing. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DocumentFileError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.name;
      EXPECT_EQ(e.jsonPath(), c.path) << c.name << ": " << e.what();
      // The reason is matched as a fragment, which leaves its wording free to grow, while kind and
      // JSON path must match exactly.
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.name << ": " << e.what();
      EXPECT_TRUE(std::string(e.what()).starts_with("/books/b.lybook: ")) << e.what();
    }
  }
}

}  // namespace

}  // namespace doc_model_test
