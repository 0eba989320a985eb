// LYFile: name parts, folders, appending, the file system questions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/core/LYFile.h"
#include "tests/support/TempFolder.h"

namespace core_values_test {

namespace {

// One input path and the parts expected from it. All the strings are UTF-8; the wide results are
// compared after conversion.
struct NameCase {
  const char* path;
  const char* normalised;
  const char* name;
  const char* base;
  const char* extension;
  const char* folder;
};

TEST(LYFileTest, NameParts) {
  // Repeated and trailing slashes are dropped, except for the root itself. The extension starts
  // after the last dot of the name, so "archive.tar.gz" gives "gz", but a dot that begins the name
  // starts no extension, and dots in a folder do not count.
  const NameCase cases[] = {
      {"/docs/report.lydoc", "/docs/report.lydoc", "report.lydoc", "report", "lydoc", "/docs"},
      {"/docs/archive.tar.gz", "/docs/archive.tar.gz", "archive.tar.gz", "archive.tar", "gz", "/docs"},
      {"/home/me/.profile", "/home/me/.profile", ".profile", ".profile", "", "/home/me"},
      {"/home/me/.config.json", "/home/me/.config.json", ".config.json", ".config", "json", "/home/me"},
      {"/docs/", "/docs", "docs", "docs", "", "/"},
      {"/docs//sub///file.txt", "/docs/sub/file.txt", "file.txt", "file", "txt", "/docs/sub"},
      {"/", "/", "", "", "", ""},
      {"//", "/", "", "", "", ""},
      {"name.lybook", "name.lybook", "name.lybook", "name", "lybook", ""},
      {"rel/dir/x", "rel/dir/x", "x", "x", "", "rel/dir"},
      {"/a/file.", "/a/file.", "file.", "file", "", "/a"},
      {"/a/b.c/noext", "/a/b.c/noext", "noext", "noext", "", "/a/b.c"},
      {"/tmp/\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.lydoc", "/tmp/\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.lydoc",
       "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.lydoc", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "lydoc", "/tmp"},
      {"/a/$(rm -rf x);.txt", "/a/$(rm -rf x);.txt", "$(rm -rf x);.txt", "$(rm -rf x);", "txt", "/a"},
      {"", "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    LYFile f(c.path);
    EXPECT_EQ(f.GetPathUTF8(), c.normalised);
    EXPECT_EQ(f.GetPath(), WideString(c.normalised));
    EXPECT_EQ(f.GetName(), WideString(c.name));
    EXPECT_EQ(f.GetBaseName(), WideString(c.base));
    EXPECT_EQ(f.GetExtension(), WideString(c.extension));
    // The root, a bare name and an empty path have no parent and give an empty folder, so a loop
    // climbing through GetFolder ends there.
    EXPECT_EQ(f.GetFolder().GetPathUTF8(), c.folder);
  }
}

struct AppendCase {
  const char* base;
  const char* child;
  const char* result;
};

// Exactly one slash joins the two parts. A child that starts with a slash is still placed below
// the base, unlike with std::filesystem's operator/, where an absolute right side replaces the
// left.
TEST(LYFileTest, Appends) {
  const AppendCase cases[] = {
      {"/docs", "a.txt", "/docs/a.txt"},
      {"/docs/", "a.txt", "/docs/a.txt"},
      {"/", "a.txt", "/a.txt"},
      {"", "a.txt", "a.txt"},
      {"/docs", "sub/a.txt", "/docs/sub/a.txt"},
      {"/docs", "/a.txt", "/docs/a.txt"},
      {"/docs", "", "/docs"},
      {"/docs", "sub/", "/docs/sub"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " + " + c.child);
    LYFile f(c.base);
    // Append must give the same path as GetChild in the next check, which compares whole LYFile
    // values instead of text.
    EXPECT_EQ(f.Append(WideString(c.child)).GetPathUTF8(), c.result);
    EXPECT_EQ(LYFile(c.base).GetChild(WideString(c.child)), LYFile(c.result));
  }
}

// Equality works on the normalised path and respects case. It compares names, not what is on disk,
// so these paths need not exist.
TEST(LYFileTest, Equality) {
  EXPECT_EQ(LYFile("/a/b/"), LYFile("/a//b"));
  EXPECT_NE(LYFile("/a/B"), LYFile("/a/b"));
  EXPECT_EQ(LYFile(WideString("/x")), LYFile(std::string("/x")));
  // Equal files must have equal hashes, or unordered containers would fail to find them.
  EXPECT_EQ(std::hash<LYFile>()(LYFile("/a/b/")), std::hash<LYFile>()(LYFile("/a/b")));
  EXPECT_TRUE(LYFile().IsEmpty());
  EXPECT_TRUE(LYFile("/a").IsAbsolute());
  EXPECT_FALSE(LYFile("a").IsAbsolute());
}

TEST(LYFileTest, AsksTheFileSystem) {
  const testsupport::TempFolder temporary("core_values_lyfile");
  const std::filesystem::path& folder = temporary.Path();
  const LYFile dir(folder);
  // The name has a space and a two-byte UTF-8 letter, to check that it survives the way through
  // WideString to the file system.
  const LYFile file = dir.GetChild(WideString("f \xC3\xA9.txt"));
  EXPECT_TRUE(dir.Exists());
  EXPECT_TRUE(dir.IsDirectory());
  EXPECT_FALSE(dir.IsRegularFile());
  EXPECT_FALSE(file.Exists());
  // A missing file gives size -1, which sets it apart from an empty file with size 0, and a zero
  // time.
  EXPECT_EQ(file.GetFileSize(), -1);
  EXPECT_TRUE(file.GetModificationTime().IsZero());
  // Two seconds of slack, because ToUnixTime drops the fraction and file systems may store coarser
  // times than the clock gives.
  const LYTime before = LYTime::FromUnixTime(LYTime::Now().ToUnixTime() - 2);
  { std::ofstream(file.GetFileSystemPath()) << "12345"; }
  // The stream that wrote the file was a temporary, destroyed at the end of its statement, so the
  // five bytes are flushed and closed before these questions.
  EXPECT_TRUE(file.Exists());
  EXPECT_TRUE(file.IsRegularFile());
  EXPECT_FALSE(file.IsDirectory());
  EXPECT_EQ(file.GetFileSize(), 5);
  const LYTime modified = file.GetModificationTime();
  EXPECT_GE(modified, before);
  // Differences between times are signed tick counts, hence the cast before adding.
  EXPECT_LE(modified, LYTime::Now() + static_cast<int64>(2 * LYTime::kTicksPerSecond));
  EXPECT_EQ(file.GetFolder(), dir);
  EXPECT_FALSE(LYFile().Exists());
}

}  // namespace

}  // namespace core_values_test
