// `layoria book`: a book shown in the book panel, printed as read, with
// what the current-book service answers; a missing document is listed as
// missing, and a book that cannot be read is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace book_panel_test {
namespace {

class BookCommandTest : public ::testing::Test {
 protected:
  testsupport::ProgramOutput Run(const std::string& arguments) const {
    return testsupport::RunProgram(std::string("LAYORIA_ASSERTS=quiet '") + PRELUMEN_LAYORIA_EXE + "' --session '" +
                                   fFolder.String() + "/state' " + arguments);
  }
  testsupport::TempFolder fFolder{"layoria-book"};
};

TEST_F(BookCommandTest, ShowsTheBooksDocumentsAndTheSelection) {
  const std::string sample = std::string("'") + PRELUMEN_SOURCE_DIR + "/samples/book/book.lybook'";
  const testsupport::ProgramOutput shown = Run("book " + sample + " --select 2");
  ASSERT_EQ(shown.fStatus, 0) << shown.fText;
  EXPECT_EQ(shown.fText.substr(0, shown.fText.find("current book:")),
            "book.lybook\n  [ ] chapter-1.lydoc\n  [x] chapter-2.lydoc\n1 of 2 documents selected\n");
  EXPECT_NE(shown.fText.find("current book: book.lybook, 2 documents, 1 selected (UIDs "), std::string::npos);
}

TEST_F(BookCommandTest, AMissingDocumentIsListedAsMissing) {
  fFolder.Write("gone.lybook", R"({"format": "layoria-book", "version": 1, "documents": [{"path": "gone.lydoc"}],
      "pagination": "nextPage", "styleSource": 0, "preflightOptions": null, "print": {}})");
  const testsupport::ProgramOutput shown = Run("book '" + fFolder.String() + "/gone.lybook' --select 1");
  ASSERT_EQ(shown.fStatus, 0) << shown.fText;
  EXPECT_NE(shown.fText.find("  [x] gone.lydoc (missing)\n1 of 1 documents selected"), std::string::npos)
      << shown.fText;
}

TEST_F(BookCommandTest, BadInputIsRefused) {
  fFolder.Write("broken.lybook", "{\"format\": \"layoria-book\", \"version\": 1, \"documents\": [");
  // Usage errors exit 2, a book that cannot be read 3.
  for (const std::string& arguments :
       {std::string("book"), std::string("book a.lybook --select 0"), std::string("book a.lybook --frobnicate")}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Run(arguments).fStatus, 2);
  }
  for (const std::string& arguments :
       {"book '" + fFolder.String() + "/broken.lybook'", std::string("book /nonexistent/none.lybook")}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Run(arguments).fStatus, 3);
  }
  const std::string sample = std::string("'") + PRELUMEN_SOURCE_DIR + "/samples/book/book.lybook'";
  EXPECT_EQ(Run("book " + sample + " --select 3").fStatus, 2);  // the book has two documents
}

}  // namespace
}  // namespace book_panel_test
