// Files the host reads from its state folder, or that a user names, are read
// only when they are regular files within a size limit: a device, a FIFO or
// a folder is refused at once and named.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "layoria/core/StateFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using layoria::StateFolder;

TEST(StateFolderRead, ReadsOnlyRegularFilesWithinTheLimit) {
  testsupport::TempFolder folder("state-read");
  const std::string fifo = (folder / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string fPath;
    bool fRead;
    const char* fReason;  // a part of the error
  };
  const Case cases[] = {
      {folder.Write("ten", std::string(10, 'x')).string(), true, ""},
      {folder.Write("eleven", std::string(11, 'x')).string(), false, ": too large: more than 10 bytes"},
      {folder.Write("empty", "").string(), true, ""},
      {folder.Path().string(), false, ": not a regular file"},
      {fifo, false, ": not a regular file"},
      {"/dev/zero", false, ": not a regular file"},
      {(folder / "none").string(), false, ": no such file"},
  };
  for (const Case& c : cases) {
    std::string bytes = "before", error;
    bool missing = true;
    EXPECT_EQ(StateFolder::ReadFile(c.fPath, &bytes, &error, &missing, 10), c.fRead) << c.fPath;
    EXPECT_EQ(missing, c.fPath == (folder / "none").string()) << c.fPath;
    if (c.fRead) {
      EXPECT_EQ(bytes.size(), c.fPath.ends_with("ten") ? 10u : 0u) << c.fPath;
    } else {
      EXPECT_EQ(bytes, "before") << c.fPath;
      EXPECT_EQ(error, c.fPath + c.fReason);
    }
  }
}

}  // namespace
