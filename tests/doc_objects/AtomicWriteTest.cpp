// The host's atomic file writes, which the state folder, resource files,
// pictures and documents share: permissions, symbolic links, and an
// interrupted write.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "layoria/core/AtomicWrite.h"
#include "layoria/core/StateFolder.h"
#include "tests/doc_objects/DocObjectsFixture.h"

namespace doc_objects_test {
namespace {

// The mask 07777 drops the file type bits and keeps the permission bits with setuid, setgid and
// sticky, so a regular file's 0100644 compares as 0644. If stat fails, the zeroed struct gives 0
// after the failure is recorded.
mode_t ModeOf(const std::filesystem::path& file) {
  struct stat st {};
  EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
  return st.st_mode & 07777;
}

// The iterator does not descend, so a subfolder counts as one entry. A temporary file left beside
// the target would raise the count.
int CountFiles(const std::filesystem::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(AtomicWriteTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
  testsupport::TempFolder folder;
  std::string error;
  // The umask belongs to the whole process, so it is pinned for the test and put back at the end.
  // With 022 a new file asked for with 0666 comes out as 0644.
  const mode_t mask = ::umask(022);
  std::filesystem::path fresh = folder / "fresh.json";
  ASSERT_TRUE(layoria::StateFolder::WriteFileAtomically(fresh.string(), "{}", &error)) << error;
  EXPECT_EQ(ModeOf(fresh), 0644u);

  // 0664 is the telling case: the umask 022 would cut it to 0644, so the old mode has to be
  // carried over in spite of the mask.
  for (mode_t mode : {0600u, 0640u, 0664u}) {
    ::chmod(fresh.c_str(), mode);
    ASSERT_TRUE(layoria::AtomicWrite::WriteFile(fresh.string(), "[]", &error)) << error;
    EXPECT_EQ(ModeOf(fresh), mode);
  }
  ::umask(mask);
  EXPECT_EQ(CountFiles(folder.Path()), 1);
}

TEST(AtomicWriteTest, ALinkIsFollowedAndTheFileItNamesIsReplaced) {
  testsupport::TempFolder folder;
  std::filesystem::path target = folder / "target.json";
  std::filesystem::path link = folder / "link.json";
  std::string error;
  ASSERT_TRUE(layoria::AtomicWrite::WriteFile(target.string(), "old", &error)) << error;
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(layoria::AtomicWrite::WriteFile(link.string(), "new", &error)) << error;
  // A rename onto the link's own path would turn the link into a plain file and leave the target
  // at "old", so both the link and the target's text are checked.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(testsupport::TempFolder::Read(target), "new");
}

TEST(AtomicWriteTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
  testsupport::TempFolder folder;
  std::filesystem::path file = folder / "state.json";
  std::string error;
  ASSERT_TRUE(layoria::AtomicWrite::WriteFile(file.string(), "old", &error));

  layoria::AtomicWrite::Options options;
  std::string sawTemporary;
  // The hook runs once the temporary file is complete and before it takes the target's name. Its
  // exception passes out through WriteFile, which stands for an interruption at that point.
  options.beforeRename = [&](const std::string& temporary) {
    sawTemporary = temporary;
    EXPECT_EQ(testsupport::TempFolder::Read(temporary), "new") << "written in full before the rename";
    EXPECT_TRUE(layoria::AtomicWrite::IsTemporaryName(std::filesystem::path(temporary).filename().string()));
    throw std::runtime_error("power cut");
  };
  EXPECT_THROW(layoria::AtomicWrite::WriteFile(file.string(), "new", options, &error), std::runtime_error);
  // The temporary file sits in the target's folder because a rename replaces a file atomically
  // only within one file system.
  EXPECT_EQ(std::filesystem::path(sawTemporary).parent_path(), folder.Path());
  EXPECT_EQ(testsupport::TempFolder::Read(file), "old");
  EXPECT_EQ(CountFiles(folder.Path()), 1) << "the temporary file is removed";

  // A rename that fails is reported, naming the file.
  options.beforeRename = [](const std::string& temporary) { std::filesystem::remove(temporary); };
  // The hook has removed the rename's source, so this failure comes back as false with a message,
  // not as an exception.
  EXPECT_FALSE(layoria::AtomicWrite::WriteFile(file.string(), "new", options, &error));
  EXPECT_TRUE(error.starts_with(file.string() + ": cannot replace the file")) << error;
  EXPECT_EQ(testsupport::TempFolder::Read(file), "old");

  // Targets that cannot be written.
  std::filesystem::create_directory(folder / "folder.json");
  for (const std::filesystem::path& bad : {folder / "folder.json", folder / "missing" / "state.json"}) {
    EXPECT_FALSE(layoria::AtomicWrite::WriteFile(bad.string(), "x", &error)) << bad;
    EXPECT_TRUE(error.starts_with(bad.string() + ": cannot")) << error;
  }
}

}  // namespace
}  // namespace doc_objects_test
