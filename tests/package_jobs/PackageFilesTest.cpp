// The pieces a package is made of: digests, the names taken from a
// document, and the manifest check.
#include <gtest/gtest.h>

#include <fstream>

#include "layoria/package/PackageManifest.h"
#include "layoria/package/PackageNames.h"
#include "layoria/package/Sha256.h"
#include "tests/support/TempFolder.h"

namespace package_job_test {
namespace {

namespace fs = std::filesystem;
using layoria::package::PackageManifest;
using layoria::package::PackageNames;
using layoria::package::Sha256;

TEST(Sha256Test, KnownDigestsWhateverThePieces) {
  // The same digests are asked of both ways of computing, since a result must not depend on the
  // processor the test runs on.
  for (bool hardware : {true, false}) {
    SCOPED_TRACE(hardware ? "the processor's SHA instructions where it has them" : "portable rounds");
    Sha256::AllowHardware(hardware);
  EXPECT_EQ(Sha256::Of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256::Of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A million "a", fed in pieces that straddle the 64-byte blocks.
  Sha256 sha;
  // 997 is 15 blocks of 64 and 37 bytes more, so successive updates start at shifting places
  // inside a block. The loop feeds 1003 pieces, 999991 bytes, and the last update adds the
  // remaining 9.
  const std::string piece(997, 'a');
  std::size_t fed = 0;
  for (; fed + piece.size() <= 1000000; fed += piece.size()) sha.Update(piece);
  sha.Update(std::string(1000000 - fed, 'a'));
  EXPECT_EQ(sha.HexDigest(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  // These 56 bytes fill one block too far for the padding: with the marker byte and the 8-byte
  // length they need 65, so the digest takes a second block.
  EXPECT_EQ(Sha256::Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  }
  // The switch is static and outlives the test, so it is turned on again for whatever runs later
  // in the process.
  Sha256::AllowHardware(true);
}

TEST(PackageNamesTest, NamesStayInTheirFolderAndApart) {
  // Only the last part of a path survives, with the backslash counting as a separator too. Leading
  // dots and trailing dots and blanks go, a line break becomes an underscore, and a name with
  // nothing left becomes the fallback given as second argument.
  const std::vector<std::pair<std::string, std::string>> cleaned = {
      {"photo.png", "photo.png"},
      {"../../etc/passwd", "passwd"},
      {"C:\\Art\\logo.eps", "logo.eps"},
      {"..", "file"},
      {".hidden.png", "hidden.png"},
      {"line\nbreak.png", "line_break.png"},
      {"trailing. ", "trailing"},
      {"", "file"},
  };
  for (const auto& [name, expected] : cleaned) EXPECT_EQ(PackageNames::Clean(name, "file"), expected) << name;
  EXPECT_LE(PackageNames::Clean(std::string(300, 'x') + ".png", "file").size(), 200u);
  // No cut inside a character: "é" is two bytes.
  std::string accented;
  for (int n = 0; n < 150; ++n) accented += "\xC3\xA9";
  // The 300 bytes are cut to exactly 200, which is 100 whole characters.
  EXPECT_EQ(PackageNames::Clean(accented, "file").size(), 200u);

  // Names are compared without regard to case but keep the case they came with. The number goes
  // before the extension and rises until the name is free: after photo.png and Photo (2).PNG the
  // third one becomes photo (3).png. A reserved name counts as taken, so report.txt gets a number
  // at its first use.
  PackageNames folder;
  folder.Reserve("Report.txt");
  EXPECT_EQ(folder.Take("a/photo.png"), "photo.png");
  EXPECT_EQ(folder.Take("b/Photo.PNG"), "Photo (2).PNG");
  EXPECT_EQ(folder.Take("c/photo.png"), "photo (3).png");
  EXPECT_EQ(folder.Take("report.txt"), "report (2).txt");
  EXPECT_EQ(folder.Take("README"), "README");
  EXPECT_EQ(folder.Take("readme"), "readme (2)");
}

TEST(PackageManifestTest, VerifyNamesEveryMissingChangedAndExtraFile) {
  testsupport::TempFolder folder("layoria-manifest");
  folder.Write("kept.txt", "kept\n");
  folder.Write("Links/changed.png", "after\n");
  folder.Write("extra.txt", "not listed\n");
  // A folder of the package that leads outside it.
  testsupport::TempFolder outside("layoria-outside");
  outside.Write("secret.txt", "not ours\n");
  fs::create_directory_symlink(outside.Path(), folder.Path() / "Fonts");
  // Of the four entries only kept.txt matches what is in the folder. The digest for
  // Fonts/secret.txt is the right one, so that entry can be reported only because of the link on
  // its path.
  PackageManifest::Entries entries = {{"kept.txt", Sha256::Of("kept\n")},
                                      {"Links/changed.png", Sha256::Of("before\n")},
                                      {"gone.txt", Sha256::Of("gone\n")},
                                      {"Fonts/secret.txt", Sha256::Of("not ours\n")}};
  std::string text = PackageManifest::ToText(entries);
  text += Sha256::Of("x") + "  ../outside.txt\n";
  text += "not a line\n";
  folder.Write(PackageManifest::kFileName, text);

  const PackageManifest::Check check = PackageManifest::Verify(folder.Path());
  ASSERT_TRUE(check.fReadable) << check.fError;
  // Counts the entries that were understood, whether or not their files are in order; the two bad
  // lines are not among them.
  EXPECT_EQ(check.fFiles, 4u);
  std::map<std::string, std::string> problems;
  for (const auto& problem : check.fProblems) problems[problem.fPath] = problem.fReason;
  // The link is reported twice, as the listed path that passes through it and as an entry of the
  // folder that the manifest lacks. The manifest file itself is not reported as extra.
  const std::map<std::string, std::string> expected = {{"Links/changed.png", "changed"},
                                                       {"gone.txt", "missing"},
                                                       {"Fonts/secret.txt", "a symbolic link"},
                                                       {"Fonts", "a symbolic link"},
                                                       {"extra.txt", "not in the manifest"},
                                                       {"line 5", "not a manifest line"},
                                                       {"line 6", "not a manifest line"}};
  EXPECT_EQ(problems, expected);

  // A package without a manifest is an unreadable check, not an exception and not an empty list of
  // problems that would look like success.
  fs::remove(folder.Path() / PackageManifest::kFileName);
  EXPECT_FALSE(PackageManifest::Verify(folder.Path()).fReadable);
}

}  // namespace
}  // namespace package_job_test
