// The state folder's place and its atomic writes.
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "layoria/core/StateFolder.h"
#include "tests/support/TempFolder.h"

namespace core_services_test {
namespace {

// Sets (or, with nullopt, unsets) an environment variable for one scope.
class ScopedEnv {
public:
  // Reads the old value before setting the new one and keeps a copy, because setenv may invalidate
  // the pointer that getenv returned. An unset variable leaves fOld empty, which is distinct from
  // a variable set to an empty string.
  ScopedEnv(const char* name, std::optional<std::string> value) : fName(name) {
    if (const char* old = std::getenv(name)) fOld = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  // Puts back the value found at construction, or unsets the variable if there was none. Guards on
  // the same name must therefore end in reverse order of creation, as nested scopes do.
  ~ScopedEnv() {
    if (fOld)
      ::setenv(fName, fOld->c_str(), 1);
    else
      ::unsetenv(fName);
  }

private:
  // Not copied, so the name must outlive the guard; the tests pass string literals.
  const char* fName;
  std::optional<std::string> fOld;
};

// A non-empty argument is returned as it stands, while the XDG and home folders get "layoria"
// appended. With no argument and neither variable set, the result is an empty path.
TEST(StateFolderTest, ResolveTakesTheSessionArgumentThenXdgThenHome) {
  struct Case {
    const char* fArgument;
    std::optional<std::string> fXdg;
    std::optional<std::string> fHome;
    std::string fExpected;
  };
  const Case cases[] = {
      {"/tmp/mine", "/xdg", "/home/u", "/tmp/mine"},
      {"", "/xdg", "/home/u", "/xdg/layoria"},
      {"", "relative/xdg", "/home/u", "/home/u/.config/layoria"},  // a relative XDG path is ignored
      {"", std::nullopt, "/home/u", "/home/u/.config/layoria"},
      {"", std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // Both guards end with the loop body, so each case starts from the real environment and a
    // nullopt really means unset.
    ScopedEnv xdg("XDG_CONFIG_HOME", c.fXdg);
    ScopedEnv home("HOME", c.fHome);
    EXPECT_EQ(layoria::StateFolder::Resolve(c.fArgument), c.fExpected) << "argument '" << c.fArgument << "'";
  }
}

TEST(StateFolderTest, EnsureMakesMissingFoldersAndRefusesAFile) {
  testsupport::TempFolder temporary;
  std::string error;
  std::string nested = (temporary / "a/b/c").string();
  EXPECT_TRUE(layoria::StateFolder::Ensure(nested, &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  // Fatal on failure, because the next check needs a plain file at this path to show that Ensure
  // refuses it.
  ASSERT_TRUE(layoria::StateFolder::WriteFileAtomically((temporary / "file").string(), "x", &error));
  EXPECT_FALSE(layoria::StateFolder::Ensure((temporary / "file").string(), &error));
  EXPECT_NE(error.find((temporary / "file").string()), std::string::npos) << error;
  // The empty path is what Resolve gives when it finds no place, so Ensure has to report it as a
  // failure.
  EXPECT_FALSE(layoria::StateFolder::Ensure("", &error));
}

// Uses EXPECT because gtest's fatal ASSERT macros need a function returning void. After a failed
// read the test goes on with whatever bytes holds.
std::string Read(const std::string& path) {
  std::string bytes, error;
  EXPECT_TRUE(layoria::StateFolder::ReadFile(path, &bytes, &error)) << error;
  return bytes;
}

// Counts direct children without descending. Hidden names are included, so a leftover temporary
// file would be counted whatever its name.
int CountEntries(const std::string& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// The contents go from 5 bytes to 14 and then to 0, so a write that left a tail of the previous
// contents would show up in the last comparison.
TEST(StateFolderTest, WritesReplaceTheFileWhole) {
  testsupport::TempFolder temporary;
  std::string path = (temporary / "state.json").string();
  std::string error;
  ASSERT_TRUE(layoria::StateFolder::WriteFileAtomically(path, "first", &error)) << error;
  EXPECT_EQ(Read(path), "first");
  ASSERT_TRUE(layoria::StateFolder::WriteFileAtomically(path, "second, longer", &error)) << error;
  EXPECT_EQ(Read(path), "second, longer");
  ASSERT_TRUE(layoria::StateFolder::WriteFileAtomically(path, "", &error)) << error;
  EXPECT_EQ(Read(path), "");
  EXPECT_EQ(CountEntries(temporary.String()), 1) << "no temporary file is left";

  // Starts false, so the true expected below must come from ReadFile, which reports absence
  // separately from the general failure result.
  bool missing = false;
  std::string bytes;
  EXPECT_FALSE(layoria::StateFolder::ReadFile((temporary / "none").string(), &bytes, &error, &missing));
  EXPECT_TRUE(missing);
}

TEST(StateFolderTest, AFailedWriteLeavesTheOldFileIntact) {
  testsupport::TempFolder temporary;
  std::string path = (temporary / "state.json").string();
  std::string error;
  ASSERT_TRUE(layoria::StateFolder::WriteFileAtomically(path, "old contents", &error));

  // Files may grow to 100 bytes only: the write of the new contents fails
  // half way (even for root, whom permissions do not stop).
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Copies both limits and lowers just the soft one. The hard limit stays, so the process may
  // raise the soft limit again without privileges.
  struct rlimit small = saved;
  small.rlim_cur = 100;
  // Exceeding the file size limit raises SIGXFSZ, whose default action ends the process. Ignored,
  // it lets the write fail with an error instead, so this must come before the limit is lowered.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 4096 bytes cannot fit under the 100-byte limit. The result is kept and checked later, since
  // limit and signal handling apply to the whole process and must be restored before gtest reports
  // anything.
  bool written = layoria::StateFolder::WriteFileAtomically(path, std::string(4096, 'n'), &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find(path), std::string::npos) << "the error names the file: " << error;
  EXPECT_EQ(Read(path), "old contents");
  EXPECT_EQ(CountEntries(temporary.String()), 1) << "the temporary file is removed";

  // A folder that does not exist.
  std::string lost = (temporary / "missing/state.json").string();
  // WriteFileAtomically does not create the parent folder, so callers need Ensure first. The error
  // names the requested target path.
  EXPECT_FALSE(layoria::StateFolder::WriteFileAtomically(lost, "x", &error));
  EXPECT_NE(error.find(lost), std::string::npos) << error;
}

}  // namespace
}  // namespace core_services_test
