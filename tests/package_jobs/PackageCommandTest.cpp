// layoria package and layoria package verify, run as a user runs them: the
// exit statuses, what is printed, and a package checked against its
// manifest after a file of it changed.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/DocumentBuilder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace package_job_test {
namespace {

namespace fs = std::filesystem;

// Every run of the program keeps its session state in the test's own temporary folder, beside the
// packages it makes, so tests share neither preferences nor output. Default plug-ins are left out
// of each run.
class PackageCommandTest : public ::testing::Test {
 protected:
  // The arguments go through a shell, which is why Sample and Out put single quotes around their
  // paths; a path must not hold a single quote itself. Error output is merged into the printed
  // text, so messages and JSON are looked for in the same string.
  testsupport::ProgramOutput Layoria(const std::string& args) const {
    return testsupport::RunProgram("'" PRELUMEN_LAYORIA_EXE "' --session '" + (fFolder / "state").string() +
                                   "' --no-default-plugins " + args + " 2>&1");
  }
  static std::string Sample(const std::string& name) {
    return "'" + (fs::path(PRELUMEN_SOURCE_DIR) / "samples" / name).string() + "'";
  }
  std::string Out(const std::string& name) const { return "'" + (fFolder / name).string() + "'"; }

  testsupport::TempFolder fFolder{"layoria-package-cli"};
};

TEST_F(PackageCommandTest, PackagesASampleAndVerifiesItsManifest) {
  const testsupport::ProgramOutput packaged = Layoria("package " + Sample("clean.lydoc") + " --to " + Out("pkg") + " --json");
  ASSERT_EQ(packaged.fStatus, 0) << packaged.fText;
  // Parsing without exceptions turns bad output into a value that is not an object, so the next
  // assertion fails with the printed text instead of the test dying in the parser.
  const nlohmann::json outcome = nlohmann::json::parse(packaged.fText, nullptr, false);
  ASSERT_TRUE(outcome.is_object()) << packaged.fText;
  EXPECT_EQ(outcome["code"], 0);
  const std::vector<std::string> files = outcome["files"].get<std::vector<std::string>>();
  for (const char* expected : {"clean.lydoc", "Report.txt"})
    EXPECT_NE(std::find(files.begin(), files.end(), expected), files.end()) << expected;

  testsupport::ProgramOutput verified = Layoria("package verify " + Out("pkg"));
  EXPECT_EQ(verified.fStatus, 0) << verified.fText;
  EXPECT_NE(verified.fText.find("all as listed"), std::string::npos) << verified.fText;

  // Appending keeps the file at its listed path but alters its digest, while the removed document
  // leaves a manifest line with no file. The two edits must therefore be told apart as changed and
  // missing, and either makes the status 1 instead of 0.
  std::ofstream(fFolder / "pkg/Report.txt", std::ios::app) << "edited\n";
  fs::remove(fFolder / "pkg/clean.lydoc");
  verified = Layoria("package verify " + Out("pkg"));
  EXPECT_EQ(verified.fStatus, 1) << verified.fText;
  EXPECT_NE(verified.fText.find("Report.txt: changed"), std::string::npos) << verified.fText;
  EXPECT_NE(verified.fText.find("clean.lydoc: missing"), std::string::npos) << verified.fText;
}

TEST_F(PackageCommandTest, PackagesABookWithItsDocuments) {
  const testsupport::ProgramOutput out = Layoria("package " + Sample("book/book.lybook") + " --to " + Out("book") + " --json");
  ASSERT_EQ(out.fStatus, 0) << out.fText;
  const nlohmann::json outcome = nlohmann::json::parse(out.fText, nullptr, false);
  ASSERT_TRUE(outcome.is_object()) << out.fText;
  EXPECT_EQ(outcome["book"], true);
  const std::vector<std::string> files = outcome["files"].get<std::vector<std::string>>();
  // Only the book file is named on the command line; the chapters must be found through it.
  for (const char* expected : {"book.lybook", "chapter-1.lydoc", "chapter-2.lydoc"})
    EXPECT_NE(std::find(files.begin(), files.end(), expected), files.end()) << expected;
}

TEST_F(PackageCommandTest, APdfWithWarningsPackagesWithExitOne) {
  // No file gone.png is ever written, so the PDF has a picture it cannot show. The run still
  // leaves the PDF in the package and reports the warnings through status 1 and the printed code
  // 16.
  const fs::path file = testsupport::DocumentBuilder("missing").Graphic(1, "gone.png").Save(fFolder.Path());
  const testsupport::ProgramOutput out = Layoria("package '" + file.string() + "' --to " + Out("pkg") + " --pdf");
  EXPECT_EQ(out.fStatus, 1) << out.fText;
  EXPECT_NE(out.fText.find("(code 16)"), std::string::npos) << out.fText;
  EXPECT_TRUE(fs::is_regular_file(fFolder / "pkg/missing.pdf"));
}

TEST_F(PackageCommandTest, ExitStatusesOfRunsThatDoNotPackage) {
  // The empty folder serves three rows: as a target that already exists, as a package to verify
  // that has no manifest, and as an argument beside a wrong --to. It must still be empty at the
  // end.
  fs::create_directories(fFolder / "taken");
  fFolder.Write("not-a-document.lydoc", "{ nope");
  struct Case {
    std::string fArgs;
    int fStatus;
    std::string fPrinted;
  };
  // Status 2 stands for a command line that cannot be used, with the offending or absent argument
  // in the text; status 3 stands for a well-formed command that could not do its work.
  const std::vector<Case> cases = {
      {"package " + Sample("clean.lydoc"), 2, "--to"},
      {"package " + Sample("clean.lydoc") + " --to " + Out("x") + " --shiny", 2, "--shiny"},
      {"package verify " + Out("taken") + " --to " + Out("x"), 2, "--to"},
      {"package verify", 2, "DIR"},
      {"package " + Sample("clean.lydoc") + " --to " + Out("taken"), 3, "(code 3)"},
      {"package " + Out("not-a-document.lydoc") + " --to " + Out("y"), 3, "not-a-document.lydoc"},
      {"package " + Sample("package/package.lydoc") + " --to " + Out("z"), 3, "(code 11)"},
      {"package verify " + Out("taken"), 3, "no manifest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fArgs);
    const testsupport::ProgramOutput out = Layoria(c.fArgs);
    EXPECT_EQ(out.fStatus, c.fStatus) << out.fText;
    EXPECT_NE(out.fText.find(c.fPrinted), std::string::npos) << out.fText;
  }
  // No refused run may leave its target behind: x comes with an unknown option, y with a file that
  // does not parse, z with a document that ends in code 11.
  for (const char* name : {"x", "y", "z"}) EXPECT_FALSE(fs::exists(fFolder / name)) << name;
  EXPECT_TRUE(fs::is_empty(fFolder / "taken"));
}

}  // namespace
}  // namespace package_job_test
