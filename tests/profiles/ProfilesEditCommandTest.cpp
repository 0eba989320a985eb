// `layoria profiles use`, `layoria profiles edit` and `layoria profiles
// dialog`: the working profile chosen, then its rules tree and the profiles
// dialog printed as their user reads them, as the program is run with the
// build's plug-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace rulestreetest {
namespace {

// Runs the real program in a process of its own for each command. What carries over from one Run()
// to the next is the session folder, so an import or a chosen profile is seen by the later
// commands of the same test.
class ProfilesEditCommandTest : public ::testing::Test {
 protected:
  // Paths are put in single quotes so that spaces in them survive the shell. The arguments are
  // appended as they are, so callers quote their own values.
  testsupport::ProgramOutput Run(const std::string& arguments) const {
    return testsupport::RunProgram(std::string("LAYORIA_ASSERTS=quiet '") + PRELUMEN_LAYORIA_EXE + "' --session '" +
                                   fSession.String() + "' --no-default-plugins --plugins '" + PRELUMEN_PLUGINS_DIR +
                                   "' " + arguments);
  }
  // Returns the path already quoted, ready to be joined into the arguments of Run().
  static std::string Sample(const char* name) {
    return std::string("'") + PRELUMEN_SOURCE_DIR + "/samples/" + name + "'";
  }

  // Google Test makes a new fixture object for each test, so each test starts with a session
  // folder of its own and no profiles from another.
  testsupport::TempFolder fSession{"layoria-profiles-edit"};
};

TEST_F(ProfilesEditCommandTest, TheTreeShowsTheWorkingProfile) {
  testsupport::ProgramOutput shown = Run("profiles edit");
  ASSERT_EQ(shown.fStatus, 0) << shown.fText;
  // The built-in profile: some rules of the links and text categories on.
  EXPECT_EQ(shown.fText,
            "    General\n    [-]  Links\n    [ ]  Color\n    [ ]  Objects\n    [-]  Text\n    [ ]  Document\n");

  ASSERT_EQ(Run("profiles import " + Sample("all-rules.lyprofile")).fStatus, 0);
  const testsupport::ProgramOutput used = Run("profiles use \"All rules\"");
  ASSERT_EQ(used.fStatus, 0) << used.fText;
  // The star marks the working profile. A separate run reads it back, which shows that "profiles
  // use" stored its choice in the session.
  EXPECT_NE(Run("profiles list").fText.find("* All rules"), std::string::npos);

  const std::string png = (fSession.Path() / "tree.png").string();
  shown = Run("profiles edit --expand all --png '" + png + "'");
  ASSERT_EQ(shown.fStatus, 0) << shown.fText;
  EXPECT_TRUE(std::filesystem::exists(png));
  // The expanded tree is checked by excerpts. Their leading spaces and line breaks are part of the
  // match, so they also pin the nesting of the rows, and a failure prints the whole output.
  for (const char* expected : {
           "    [x]  Links\n       [x]  Inaccessible URL links\n       [x]  Missing or modified links\n"
           "         [x] Missing links\n         [x] Modified links\n",
           "         [x]  RGB  [ ]  Gray\n",
           "         [x]  Maximum number of spot colors:  [2]\n"
           "         [ ]  Spot colors must be defined by:  <Lab values>\n",
           "         [ ]  Slug  <Minimum>\n            Top:  [18]  Left:  [18]  (off)\n",
           "         [x]  Bleed  <Minimum>\n",
       })
    EXPECT_NE(shown.fText.find(expected), std::string::npos) << expected << "\n--- in ---\n" << shown.fText;
}

TEST_F(ProfilesEditCommandTest, TheDialogShowsTheProfilesAndTheDocumentsEmbeddedOne) {
  ASSERT_EQ(Run("profiles import " + Sample("all-rules.lyprofile")).fStatus, 0);
  ASSERT_EQ(Run("profiles use \"All rules\"").fStatus, 0);
  const std::string png = (fSession.Path() / "dialog.png").string();
  testsupport::ProgramOutput shown = Run("profiles dialog --png '" + png + "'");
  ASSERT_EQ(shown.fStatus, 0) << shown.fText;
  EXPECT_EQ(shown.fText, "Profiles:\n  [Basic]\n> All rules\nName: All rules\n");
  EXPECT_TRUE(std::filesystem::exists(png));
  // With a document: its embedded profile (none here) is told, and nothing
  // was changed by the dialog closing.
  shown = Run("profiles dialog --rtl --doc " + Sample("clean.lydoc"));
  ASSERT_EQ(shown.fStatus, 0) << shown.fText;
  // The labels and the built-in profile's name are translated, while "All rules" is the user's own
  // text and stays as it is.
  EXPECT_EQ(shown.fText, "Profiles:\n  [בסיסי]\n> All rules\nName: All rules\nפרופיל מוטמע: אין\n");
  EXPECT_NE(Run("profiles list").fText.find("* All rules"), std::string::npos);
  // A document that cannot be opened ends with status 3, apart from the 2 that refused arguments
  // give.
  EXPECT_EQ(Run("profiles dialog --doc missing.lydoc").fStatus, 3);
}

TEST_F(ProfilesEditCommandTest, BadArgumentsAreRefused) {
  // Pairs a command line with a part of the message it must print. An unknown profile name is
  // grouped with the malformed command lines because it ends with the same status, 2.
  const struct {
    const char* fArguments;
    const char* fMessage;
  } cases[] = {
      {"profiles use Nobody", "no profile named \"Nobody\""},  {"profiles use", "profiles use: NAME is required"},
      {"profiles edit --expand some", "--expand takes all"},   {"profiles edit --png", "--png: 1 required OUT missing"},
      {"profiles edit --colour", "profiles edit: unexpected argument --colour"},
      {"profiles dialog --doc", "--doc: 1 required FILE missing"},        {"profiles dialog --expand all", "unexpected arguments --expand all"},
  };
  for (const auto& c : cases) {
    const testsupport::ProgramOutput output = Run(c.fArguments);
    EXPECT_EQ(output.fStatus, 2) << c.fArguments << ": " << output.fText;
    // Searched for and not compared whole, so other text around the message does not matter.
    EXPECT_NE(output.fText.find(c.fMessage), std::string::npos) << c.fArguments << ": " << output.fText;
  }
}

}  // namespace
}  // namespace rulestreetest
