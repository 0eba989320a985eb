// State files that cannot be read are set aside without losing an earlier
// one, and the temporary files of writers that died are cleaned up.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layoria/core/AtomicWrite.h"
#include "layoria/core/StateFolder.h"
#include "tests/support/TempFolder.h"

namespace core_services_test {
namespace {

using layoria::AtomicWrite::RemoveStaleTemporaries;
using layoria::StateFolder;

TEST(StateFilesTest, SetAsideNumbersTheFilesAndNeverReplacesOne) {
  testsupport::TempFolder folder;
  const std::string path = (folder / "preflight.json").string();
  const std::vector<std::string> expected{path + ".bad", path + ".bad.1", path + ".bad.2"};
  for (std::size_t n = 0; n < expected.size(); ++n) {
    folder.Write("preflight.json", "damaged " + std::to_string(n));
    std::string error;
    EXPECT_EQ(StateFolder::SetAside(path, &error), expected[n]) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  for (std::size_t n = 0; n < expected.size(); ++n)
    EXPECT_EQ(testsupport::TempFolder::Read(expected[n]), "damaged " + std::to_string(n)) << "each one is kept";

  std::string error;
  EXPECT_EQ(StateFolder::SetAside((folder / "none.json").string(), &error), "");
  EXPECT_NE(error.find("none.json"), std::string::npos) << error;
}

// A temporary file as a writer leaves it, dated |age| seconds before now.
std::string Temporary(const testsupport::TempFolder& folder, const std::string& name, int age) {
  folder.Write(name, "partial");
  const std::string path = (folder / name).string();
  timespec times[2];
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= age;
  times[1] = times[0];
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  return path;
}

TEST(StateFilesTest, OnlyTemporaryFilesOfEarlierRunsThatNoWriterHoldsAreRemoved) {
  testsupport::TempFolder folder;
  const std::string stale = Temporary(folder, ".preflight.json.saving-a1B2c3", 3600);
  const std::string fresh = Temporary(folder, ".panels.json.saving-d4E5f6", -60);  // written during this run
  const std::string held = Temporary(folder, ".preferences.json.saving-g7H8i9", 3600);
  const std::string lookalikes[] = {
      Temporary(folder, "preflight.json.saving-a1B2c3", 3600),   // no leading dot
      Temporary(folder, ".preflight.json.saving-a1B2", 3600),    // not six characters
      Temporary(folder, ".preflight.json.saving-a1B2c3d", 3600),
      Temporary(folder, ".saving-a1B2c3", 3600),                 // no name
      Temporary(folder, "preflight.json", 3600),
  };
  // Another process still writing: it holds the lock.
  const int writer = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  // Flock locks are per open file: a second open here stands for another process.
  EXPECT_EQ(RemoveStaleTemporaries(folder.String()), 1);
  ::close(writer);

  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(fresh));
  EXPECT_TRUE(std::filesystem::exists(held));
  for (const std::string& kept : lookalikes) EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
}

TEST(StateFilesTest, AWriteCleansTheFolderOfStaleTemporaries) {
  testsupport::TempFolder folder;
  const std::string stale[] = {Temporary(folder, ".preflight.json.saving-a1B2c3", 3600),
                               Temporary(folder, ".other.json.saving-zZ9yY8", 3600)};
  std::string error;
  ASSERT_TRUE(StateFolder::WriteFileAtomically((folder / "panels.json").string(), "{}", &error)) << error;
  for (const std::string& path : stale) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"panels.json"});
}

}  // namespace
}  // namespace core_services_test
