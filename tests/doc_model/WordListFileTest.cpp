// A document's word-list file: read only when it is a regular file of a
// bounded size, and written back only to the file it was read from, inside
// the document's folder.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "layoria/doc/DocumentFile.h"
#include "tests/doc_model/SampleDocuments.h"
#include "tests/support/TempFolder.h"

using namespace layoria::doc;
using testsupport::TempFolder;

namespace {

class WordListFile : public ::testing::Test {
protected:
  // The document "Home/doc.lydoc" with one dictionary whose file is |file|.
  std::filesystem::path WriteDocument(const std::string& file) {
    nlohmann::json j = doc_model_test::MinimalDocumentJson();
    j["dictionaries"] = {{{"language", "de_DE"}, {"file", file}}};
    return fFolder.Write("Home/doc.lydoc", j.dump(2));
  }

  TempFolder fFolder;
};

TEST_F(WordListFile, OnlyARegularFileWithinTheLimitIsRead) {
  fFolder.Write("Home/Dictionaries/de_DE.txt", "Straße\n");
  ASSERT_EQ(::mkfifo((fFolder / "Home/pipe").c_str(), 0600), 0);
  {
    // Sparse: larger than a word list may be, without taking the disk.
    const auto large = fFolder.Write("Home/large.txt", "");
    std::filesystem::resize_file(large, 17 * 1024 * 1024);
  }
  struct Case {
    std::string fFile;
    const char* fWhy;  // empty: read
  };
  const Case cases[] = {
      {"Dictionaries/de_DE.txt", ""},
      {"pipe", "not a regular file"},  // would wait for a writer forever
      {"/dev/zero", "not a regular file"},
      {"Dictionaries", "not a regular file"},
      {"large.txt", "larger than"},
      {"missing.txt", "No such file"},
  };
  for (const Case& c : cases) {
    Document doc = DocumentFile::Load(WriteDocument(c.fFile));
    ASSERT_EQ(doc.dictionaries.size(), 1u);
    const UserDictionary& d = doc.dictionaries[0];
    if (*c.fWhy == '\0') {
      EXPECT_EQ(d.readError, "") << c.fFile;
      EXPECT_EQ(d.words, std::vector<std::string>{"Straße"});
      EXPECT_EQ(d.readFrom, (fFolder / "Home/Dictionaries/de_DE.txt").string());
    } else {
      EXPECT_NE(d.readError.find(c.fWhy), std::string::npos) << c.fFile << ": " << d.readError;
      EXPECT_TRUE(d.words.empty()) << c.fFile;
      EXPECT_EQ(d.readFrom, "") << c.fFile;
    }
  }
}

TEST_F(WordListFile, ASaveWritesOnlyTheFileTheWordsCameFromInsideTheFolder) {
  const auto victim = fFolder.Write("victim/rcfile", "keep me\n");
  fFolder.Write("Home/Dictionaries/de_DE.txt", "Straße\n");
  std::filesystem::create_symlink(victim, fFolder / "Home/Dictionaries/link.txt");
  struct Case {
    std::string fFile;     // as the document names it
    std::string fChanged;  // the document's path changed to this after opening (empty: not)
    const char* fWhy;      // empty: written
  };
  const Case cases[] = {
      {"Dictionaries/de_DE.txt", "", ""},
      {"../victim/rcfile", "", "it is outside the document's folder"},
      {victim.string(), "", "it is outside the document's folder"},
      {"Dictionaries/link.txt", "", "it is outside the document's folder"},
      {"Dictionaries/de_DE.txt", "Dictionaries/new.txt", "there is no such file"},
      {"Dictionaries/de_DE.txt", "../victim/rcfile", "it is outside the document's folder"},
      {"Dictionaries/de_DE.txt", "Dictionaries", "it is not a regular file"},
  };
  for (const Case& c : cases) {
    fFolder.Write("Home/Dictionaries/de_DE.txt", "Straße\n");
    Document doc = DocumentFile::Load(WriteDocument(c.fFile));
    doc.dictionaries[0].words.push_back("Neu");
    if (!c.fChanged.empty()) doc.dictionaries[0].file = c.fChanged;
    DebugAssertions::Clear();
    DocumentFile::Save(doc, doc.file);

    EXPECT_EQ(TempFolder::Read(victim), "keep me\n") << c.fFile;
    EXPECT_FALSE(std::filesystem::exists(fFolder / "Home/Dictionaries/new.txt")) << "nothing is made";
    const std::string list = TempFolder::Read(fFolder / "Home/Dictionaries/de_DE.txt");
    if (*c.fWhy == '\0') {
      EXPECT_EQ(list, "Straße\nNeu\n");
      EXPECT_EQ(DebugAssertions::Count(), 0u);
    } else {
      EXPECT_EQ(list, "Straße\n") << c.fFile;
      // Without a host to tell the user, it is an assertion.
      EXPECT_TRUE(DebugAssertions::WasRaisedMatching(std::string("%s: the words of the de_DE dictionary are not saved to %s: ") +
                                                     c.fWhy))
          << c.fFile << " " << c.fChanged;
    }
  }
}

}  // namespace
