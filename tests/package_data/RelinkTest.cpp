// The interactive relink: the host's open dialog asks for each link's new
// file; a cancel or a file that cannot be placed ends the walk.
#include <gtest/gtest.h>

#include "host/core/CmdUtils.h"
#include "host/core/ICommandProcessor.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/package/IRelinkUtils.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TempFolder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;
namespace fs = std::filesystem;

// Drives the interactive relink over documents of three linked graphics, with the user's part
// played by answers queued on the dialog driver. Each case opens a new document, queues its
// answers, runs the walk over frames 1 to 3 and then reads the link paths from the workspace's
// model. The result is 1 when the walk reaches the end and 0 when it stops early, but links placed
// before the stop stay relinked.
class RelinkTest : public PackageDataTest {};

TEST_F(RelinkTest, AsksForEachFileUntilACancelOrAFileThatCannotBePlaced) {
  testsupport::TempFolder outside("layoria-outside");
  doc::ImageFileWriter::WritePng(fFolder.Write("Elsewhere/new.png", ""), doc::ImageSpec{});
  doc::ImageFileWriter::WritePng(outside.Write("far.png", ""), doc::ImageSpec{});
  // A folder with an image's name: the choice exists on disk and looks right by extension, yet
  // cannot be placed as a file.
  fs::create_directories(fFolder.Path() / "Elsewhere/folder.png");
  const LYFile inside(fFolder.Path() / "Elsewhere/new.png");
  const LYFile far(outside.Path() / "far.png");
  const LYFile folder(fFolder.Path() / "Elsewhere/folder.png");
  const struct {
    const char* what;
    std::vector<FileAnswer> answers;
    int32 result;
    std::vector<std::string> paths;  // of frames 1 to 3 afterwards
  } cases[] = {
      {"every link",
       {FileAnswer::Choose(inside), FileAnswer::Choose(inside), FileAnswer::Choose(far)},
       1,
       {"Elsewhere/new.png", "Elsewhere/new.png", far.GetPathUTF8()}},
      {"a cancel on the second",
       {FileAnswer::Choose(inside), FileAnswer::Cancel()},
       0,
       {"Elsewhere/new.png", "b.png", "c.png"}},
      {"a folder chosen first", {FileAnswer::Choose(folder)}, 0, {"a.png", "b.png", "c.png"}},
  };
  InterfacePtr<IDialogDriver> dialogs(DialogDriverUtils::QueryDialogDriver());
  ASSERT_TRUE(dialogs);
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter gives each case a document and database of its own, so undo steps of an earlier
    // case cannot enter this one's count.
    IDocument* document = Open(testsupport::DocumentBuilder("relink-" + std::to_string(++n))
                                   .Graphic(1, "a.png")
                                   .Graphic(2, "b.png")
                                   .Graphic(3, "c.png")
                                   .Save(fFolder.Path()));
    ASSERT_TRUE(document);
    IDataBase* db = ::GetDataBase(document);
    // The answers have to be waiting before the walk starts, because the test gets no turn between
    // one dialog and the next.
    for (const FileAnswer& answer : c.answers) dialogs->QueueFileAnswer(answer);
    UIDList links(db);
    for (UID id : {1u, 2u, 3u}) links.Append(id);
    EXPECT_EQ(Utils<IRelinkUtils>()->RelinkInteractively(links, 257, 0), c.result);
    const doc::Document* model = doc::DocumentWorkspace::Current()->GetModel(db);
    std::vector<std::string> paths;
    for (std::uint32_t id : {1u, 2u, 3u}) paths.push_back(model->FindFrame(id)->graphic->link.path);
    EXPECT_EQ(paths, c.paths);
    int32 relinked = 0;
    // Counts the paths that differ from the original a.png, b.png and c.png. The three cases give
    // 3, 1 and 0, so a walk cut short must still leave one undo step for the link it did place.
    for (std::size_t i = 0; i < 3; ++i) relinked += paths[i] != std::string(1, static_cast<char>('a' + i)) + ".png";
    EXPECT_EQ(CmdUtils::GetCommandProcessor()->CountUndoSteps(db), relinked) << "one undo step per link relinked";
  }
}

}  // namespace
}  // namespace package_data_test
