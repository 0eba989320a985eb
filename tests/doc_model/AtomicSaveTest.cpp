// A save that is interrupted leaves the old file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "layoria/doc/AtomicFile.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "tests/support/TempFolder.h"

namespace doc_model_test {

using namespace layoria::doc;
using testsupport::TempFolder;

namespace {

// Interrupts saves at the moment before the temporary file is renamed over the target and checks
// that the old file survives byte for byte. The fixture saves a one-page document and then changes
// it in memory, so old and new contents can be told apart. A hook in the save options throws,
// deletes the temporary file or ends the process. Further tests cover permissions, symbolic links
// and targets that cannot be written.
bool HasTemporaryFiles(const TempFolder& folder) {
  for (const std::string& name : folder.Names())
    if (AtomicFile::IsTemporaryName(name)) return true;
  return false;
}

class AtomicSave : public ::testing::Test {
 protected:
  // Leaves one page on disk and two in memory. The page refers to spread 1, so a spread is added
  // along with it.
  void SetUp() override {
    doc = Document::NewDefault();
    DocumentFile::Save(doc, target);
    oldBytes = TempFolder::Read(target);
    Page second;
    second.spread = 1;
    doc.pages.push_back(second);
    doc.spreads.push_back(Spread{});
    doc.modified = true;
  }
  TempFolder folder;
  // Built from the folder, which must stay declared above it, since members are initialized in the
  // order of their declaration.
  std::filesystem::path target = folder / "doc.lydoc";
  Document doc;
  std::string oldBytes;
};

TEST_F(AtomicSave, FailureJustBeforeTheRenameKeepsTheOldFile) {
  bool sawTemporary = false;
  DocumentFile::SaveOptions options;
  // The hook runs between writing the temporary file and renaming it. At that point the target
  // must still load with its single page.
  options.atomic.beforeRename = [&](const std::filesystem::path& temporary) {
    // The new contents are complete on disk, beside the target.
    sawTemporary = temporary.parent_path() == folder.Path() &&
                   DocumentFile::Load(target).pages.size() == 1 &&
                   TempFolder::Read(temporary) == DocumentFile::ToText(doc);
    throw std::runtime_error("power cut");
  };
  // A failed save must not touch the document, so a copy is kept to compare with afterwards.
  Document before = doc;
  EXPECT_THROW(DocumentFile::Save(doc, target, options), std::runtime_error);
  EXPECT_TRUE(sawTemporary);
  EXPECT_EQ(TempFolder::Read(target), oldBytes);
  EXPECT_FALSE(HasTemporaryFiles(folder));
  EXPECT_EQ(doc, before);  // still modified, still the new contents
}

TEST_F(AtomicSave, FailedRenameIsReportedAndKeepsTheOldFile) {
  DocumentFile::SaveOptions options;
  // The temporary file disappears under the save: rename cannot succeed.
  options.atomic.beforeRename = [](const std::filesystem::path& temporary) { std::filesystem::remove(temporary); };
  // Caught by hand instead of with EXPECT_THROW, so that the kind, the file and the message can be
  // examined. The error names the target, not the temporary file.
  try {
    DocumentFile::Save(doc, target, options);
    FAIL() << "the save reported success";
  } catch (const DocumentFileError& e) {
    EXPECT_EQ(e.kind(), DocumentFileError::Kind::Write);
    EXPECT_EQ(e.file(), target.string());
    EXPECT_NE(std::string(e.what()).find("cannot replace the file"), std::string::npos) << e.what();
  }
  EXPECT_EQ(TempFolder::Read(target), oldBytes);
  EXPECT_TRUE(doc.modified);
}

TEST_F(AtomicSave, ProcessDyingBeforeTheRenameKeepsTheOldFile) {
  // The save runs in a child process, because no destructor or catch block may get the chance to
  // tidy up.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DocumentFile::SaveOptions options;
    // Status 3 proves that the hook was reached. A save that finished or threw would end the child
    // with 0 instead. _exit also keeps the child from going on with the remaining tests.
    options.atomic.beforeRename = [](const std::filesystem::path&) { ::_exit(3); };
    try {
      DocumentFile::Save(doc, target, options);
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(TempFolder::Read(target), oldBytes);
  EXPECT_EQ(DocumentFile::Load(target).pages.size(), 1u);
  // The dead process left its temporary file; the next save is not hindered.
  EXPECT_TRUE(HasTemporaryFiles(folder));
  DocumentFile::Save(doc, target);
  EXPECT_EQ(DocumentFile::Load(target).pages.size(), 2u);
}

TEST_F(AtomicSave, ReplacingKeepsPermissionsAndFollowsSymbolicLinks) {
  ::chmod(target.c_str(), 0640);
  std::filesystem::path link = folder / "link.lydoc";
  std::filesystem::create_symlink(target, link);
  // Saves through the link. Renaming over the link's own path would turn it into a regular file
  // and leave the target old.
  DocumentFile::Save(doc, link);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(DocumentFile::Load(target).pages.size(), 2u);
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The mask leaves the permission bits alone, without the file type that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_FALSE(HasTemporaryFiles(folder));
}

TEST_F(AtomicSave, TargetsThatCannotBeWrittenAreErrors) {
  std::filesystem::create_directory(folder / "folder.lydoc");
  // An existing folder cannot be replaced by a file, and the second path has no parent folder to
  // hold a temporary file.
  for (const std::filesystem::path& bad : {folder / "folder.lydoc", folder / "no/such/folder/doc.lydoc"}) {
    try {
      AtomicFile::Write(bad, "x");
      FAIL() << bad;
    } catch (const DocumentFileError& e) {
      EXPECT_EQ(e.kind(), DocumentFileError::Kind::Write);
      EXPECT_TRUE(std::string(e.what()).starts_with(bad.string() + ": cannot")) << e.what();
    }
  }
  // The refused writes must not leave temporary files beside the targets either.
  EXPECT_FALSE(HasTemporaryFiles(folder));
}

}  // namespace

}  // namespace doc_model_test
