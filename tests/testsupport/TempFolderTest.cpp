// The temporary folder: a new one each time, files written below it with
// their folders, and everything removed at the end, even what a test made
// unreadable.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace testsupport_test {

namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

TEST(TempFolder, EachIsNewAndGoesWithEverythingInIt) {
  fs::path first, second;
  {
    TempFolder a("support-test"), b("support-test");
    first = a.Path();
    second = b.Path();
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::is_directory(first));
    EXPECT_TRUE(a.Names().empty()) << "a new folder is empty";
    EXPECT_EQ(first.parent_path(), fs::temp_directory_path());
    EXPECT_EQ(first.filename().string().rfind("support-test-", 0), 0u) << first;
    // A locked folder with a file in it: removal gives the permissions back first.
    a.Write("locked/inner/file.txt", "x");
    fs::permissions(a / "locked/inner", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(a / "locked", fs::perms::none);
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
}

TEST(TempFolder, WritesBelowItselfAndReadsBack) {
  TempFolder folder;
  const fs::path file = folder.Write("a/b/notes.txt", std::string("one\0two", 7));
  EXPECT_EQ(file, folder / "a/b/notes.txt");
  EXPECT_EQ(TempFolder::Read(file), std::string("one\0two", 7)) << "bytes, not text";
  folder.Write("a/b/notes.txt", "shorter");
  EXPECT_EQ(TempFolder::Read(file), "shorter") << "writing again replaces the file";
  EXPECT_EQ(TempFolder::Read(folder / "none.txt"), "");
  const std::vector<std::string> names{"B.txt", "a", "c.txt", "d1", "d10", "d2", "e", "f.lydoc", "g", "h"};
  for (auto it = names.rbegin(); it != names.rend(); ++it)
    if (*it != "a") folder.Write(*it, "");
  EXPECT_EQ(folder.Names(), names) << "sorted, this level only";
  EXPECT_EQ(folder.String(), folder.Path().string());
  // A file where a folder must go cannot be written.
  EXPECT_THROW(folder.Write("c.txt/d.txt", "x"), std::exception);
}

TEST(TempFolder, SaysSoWhenNoFolderCanBeMade) {
  const char* saved = std::getenv("TMPDIR");
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("TMPDIR", "/nonexistent/support-test", 1);
  EXPECT_THROW(TempFolder folder, std::runtime_error);
  if (before) ::setenv("TMPDIR", before->c_str(), 1);
  else ::unsetenv("TMPDIR");
}

}  // namespace

}  // namespace testsupport_test
