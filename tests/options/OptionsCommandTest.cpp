// `layoria options`: the options dialog as its user reads it, for the
// application and for a document, and closed without storing anything.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace options_test {
namespace {

class OptionsCommandTest : public ::testing::Test {
 protected:
  testsupport::ProgramOutput Run(const std::string& arguments) const {
    return testsupport::RunProgram(std::string("LAYORIA_ASSERTS=quiet '") + PRELUMEN_LAYORIA_EXE + "' --session '" +
                                   fSession.String() + "' --no-default-plugins --plugins '" + PRELUMEN_PLUGINS_DIR +
                                   "' " + arguments);
  }
  testsupport::TempFolder fSession{"layoria-options"};
};

TEST_F(OptionsCommandTest, PrintsTheDialogAsRead) {
  const std::string document = std::string("'") + PRELUMEN_SOURCE_DIR + "/samples/all-rules/all-rules.lydoc'";
  for (const std::string& doc : {std::string(), document}) {
    SCOPED_TRACE(doc.empty() ? "without a document" : "with a document");
    const testsupport::ProgramOutput shown = Run("options" + (doc.empty() ? "" : " --doc " + doc));
    ASSERT_EQ(shown.fStatus, 0) << shown.fText;
    EXPECT_NE(shown.fText.find("Working profile:  <[Basic]>"), std::string::npos) << shown.fText;
    EXPECT_NE(shown.fText.find("[x] Use the embedded profile"), std::string::npos) << shown.fText;
    EXPECT_NE(shown.fText.find("Layers:  <Visible and printable layers>"), std::string::npos) << shown.fText;
    // The pages can be chosen only for a document.
    EXPECT_EQ(shown.fText.find("[x] All pages  (off)") != std::string::npos, doc.empty()) << shown.fText;
  }
  EXPECT_EQ(Run("options --rtl").fStatus, 0);
}

TEST_F(OptionsCommandTest, BadArgumentsAreRefused) {
  EXPECT_EQ(Run("options --frobnicate").fStatus, 2);
  EXPECT_EQ(Run("options --png").fStatus, 2);
  const testsupport::ProgramOutput missing = Run("options --doc /nonexistent/nothing.lydoc");
  EXPECT_EQ(missing.fStatus, 3);  // an input that cannot be read
  EXPECT_NE(missing.fText.find("the document cannot be opened"), std::string::npos) << missing.fText;
}

}  // namespace
}  // namespace options_test
