// `layoria package-info`, run as a user runs it: its exit statuses, its
// JSON, and the hidden-layers switch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/DocumentBuilder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;

class PackageInfoCommandTest : public ::testing::Test {
 protected:
  // The command runs through a shell, so paths are put in single quotes. Errors are merged into
  // the normal output, which lets a failed check show both but also means that a stray message
  // would spoil JSON output.
  testsupport::ProgramOutput Run(const std::string& arguments) {
    return testsupport::RunProgram("'" PRELUMEN_LAYORIA_EXE "' --session '" + fState.Path().string() +
                                   "' package-info " + arguments + " 2>&1");
  }
  // A path with a single quote in it would end the quoting early; the names used in these tests
  // have none.
  std::string Quoted(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

  // The session state has a folder of its own, new for each test, so runs neither share state with
  // other tests nor mix it with the documents.
  testsupport::TempFolder fState{"layoria-state"};
  testsupport::TempFolder fFolder{"layoria-files"};
};

TEST_F(PackageInfoCommandTest, ExitStatuses) {
  const auto clean = testsupport::DocumentBuilder("clean").Text(1, "Fine").Save(fFolder.Path());
  const auto missing = testsupport::DocumentBuilder("missing").Text(1, "x").Font("Nowhere Sans").Save(fFolder.Path());
  fFolder.Write("broken.lydoc", "{ not json");
  // The book names its document without a folder, and both are saved in the same one, so the path
  // is taken relative to the book.
  const auto book = fFolder.Write("book.lybook", R"({"format": "layoria-book", "version": 1,
    "documents": [{"path": "clean.lydoc"}]})");
  const auto partly = fFolder.Write("partly.lybook", R"({"format": "layoria-book", "version": 1,
    "documents": [{"path": "clean.lydoc"}, {"path": "gone.lydoc"}]})");
  // 0 means no problems, 1 a document with problems or a book with a document that is gone, 2
  // wrong arguments and 3 a file that cannot be read. A later file does not lower the status:
  // broken.lydoc followed by a clean document still gives 3.
  const struct {
    std::string arguments;
    int status;
  } cases[] = {
      {Quoted(clean), 0},
      {Quoted(missing), 1},
      {Quoted(clean) + " " + Quoted(missing), 1},
      {"", 2},
      {"--colour " + Quoted(clean), 2},
      {Quoted(fFolder.Path() / "broken.lydoc") + " " + Quoted(clean), 3},
      {Quoted(book), 0},
      {Quoted(partly), 1},
      {Quoted(fFolder.Write("bad.lybook", "[]")), 3},
  };
  for (const auto& c : cases) {
    const testsupport::ProgramOutput out = Run(c.arguments);
    EXPECT_EQ(out.fStatus, c.status) << c.arguments << "\n" << out.fText;
  }
  // The readable file is still reported next to the one that is not.
  EXPECT_NE(Run(Quoted(fFolder.Path() / "broken.lydoc") + " " + Quoted(clean)).fText.find("clean.lydoc ("),
            std::string::npos);
}

TEST_F(PackageInfoCommandTest, JsonFollowsTheHiddenLayersSwitch) {
  testsupport::DocumentBuilder builder("hidden");
  builder.Document().layers.push_back(doc::Layer{"Hidden", false, true, false});
  // Layer() applies to the frame added last, so only the graphic is hidden and the text stays in
  // view.
  builder.Text(1, "Seen").Graphic(2, "Links/gone.png").Layer("Hidden");
  const auto file = builder.Save(fFolder.Path());
  // The only link is hidden and its file missing, so one number serves for both found and missing:
  // 0 without the flag, 1 with it. That missing link is also what raises the exit status to 1.
  const struct {
    const char* flag;
    int found;
    int status;
  } cases[] = {{"", 0, 0}, {"--hidden-layers", 1, 1}};
  for (const auto& c : cases) {
    const testsupport::ProgramOutput out = Run(std::string("--json ") + c.flag + " " + Quoted(file));
    EXPECT_EQ(out.fStatus, c.status) << out.fText;
    // With exceptions turned off, bad text gives a discarded value instead of throwing, and the
    // next check then fails with the program's output.
    const nlohmann::json json = nlohmann::json::parse(out.fText, nullptr, false);
    ASSERT_TRUE(json.is_object()) << out.fText;
    EXPECT_EQ(json["links"]["found"], c.found);
    EXPECT_EQ(json["links"]["missing"], c.found);
    // The visible text uses one font either way, so the flag must not change this count.
    EXPECT_EQ(json["fonts"]["used"], 1);
    EXPECT_EQ(json["printSettingsLines"].size(), 22u);
  }
}

}  // namespace
}  // namespace package_data_test
