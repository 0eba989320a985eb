// LYML, the document as XML: a document saved as LYML opens as the same
// document, whatever its texts hold, and a file that is not what a writer
// of LYML makes (a DTD, entities, too deep, unknown parts) is refused.
#include <gtest/gtest.h>

#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/LymlFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TempFolder.h"

namespace package_job_test {
namespace {

namespace doc = layoria::doc;
namespace fs = std::filesystem;

// Loads |file| with the name and file of |like|, for comparing models.
doc::Document LoadAs(const fs::path& file, const doc::Document& like) {
  doc::Document loaded = doc::DocumentFile::Load(file);
  loaded.file = like.file;
  loaded.name = like.name;
  return loaded;
}

TEST(LymlFileTest, ADocumentSavedAsLymlOpensAsTheSameDocument) {
  testsupport::TempFolder folder("layoria-lyml");
  // Texts that XML escapes, normalises or cannot hold at all.
  testsupport::DocumentBuilder builder("texts");
  builder.Text(1, "a < b && c > \"d\" 'e'")
      .Run("line\r\nbreak\ttab  two blanks ")
      .Run(std::string("control \x01 and bell \x07"))
      .Run("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xF0\x9F\x98\x80")
      .Text(2, "   ")
      .Graphic(3, "Links/photo & co.png")
      .Image(600, 400, 72.5)
      .Scale(33.333333333333336);
  builder.LastFrame().name = "<frame>";
  const fs::path lydoc = builder.Save(folder.Path());
  const doc::Document original = doc::DocumentFile::Load(lydoc);

  doc::Document copy = original;
  doc::DocumentFile::Save(copy, folder.Path() / "texts.lyml");
  EXPECT_EQ(testsupport::TempFolder::Read(folder.Path() / "texts.lyml").rfind("<?xml", 0), 0u);
  EXPECT_EQ(LoadAs(folder.Path() / "texts.lyml", original), original);

  // A whole sample, with every kind of object in it.
  const fs::path sample = fs::path(PRELUMEN_SOURCE_DIR) / "samples/all-rules/all-rules.lydoc";
  const doc::Document rich = doc::DocumentFile::Load(sample);
  const std::string text = doc::LymlFile::Write(rich);
  folder.Write("all-rules.lyml", text);
  EXPECT_EQ(LoadAs(folder.Path() / "all-rules.lyml", rich), rich);
}

TEST(LymlFileTest, RefusesWhatAnLymlWriterDoesNotMake) {
  const std::string head = "<?xml version=\"1.0\"?>\n";
  std::string deep = head + "<lyml version=\"1\"><o>";
  for (int n = 0; n < 300; ++n) deep += "<a k=\"x\">";
  const struct {
    const char* fName;
    std::string fText;
    std::string fReason;  // part of the error
  } cases[] = {
      {"not XML", "{\"format\": 1}", ""},
      {"entities", head + "<!DOCTYPE lyml [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><lyml version=\"1\"><o><s k=\"x\">&b;</s></o></lyml>",
       "document type"},
      {"external entity", head + "<!DOCTYPE lyml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><lyml version=\"1\"><o><s k=\"x\">&x;</s></o></lyml>",
       "document type"},
      {"another root", head + "<document/>", "no <lyml>"},
      {"unknown version", head + "<lyml version=\"9\"><o/></lyml>", "version 9"},
      {"two roots", head + "<lyml version=\"1\"><o/><o/></lyml>", "one <o>"},
      {"unknown element", head + "<lyml version=\"1\"><o><q k=\"x\"/></o></lyml>", "unknown element <q>"},
      {"duplicate key", head + "<lyml version=\"1\"><o><z k=\"x\"/><z k=\"x\"/></o></lyml>", "duplicate key x"},
      {"member without key", head + "<lyml version=\"1\"><o><z/></o></lyml>", "without a key"},
      {"text in an object", head + "<lyml version=\"1\"><o>loose<z k=\"x\"/></o></lyml>", "text where"},
      {"bad number", head + "<lyml version=\"1\"><o><n k=\"x\">12px</n></o></lyml>", "not a number"},
      {"bad yes/no", head + "<lyml version=\"1\"><o><b k=\"x\">yes</b></o></lyml>", "yes/no"},
      {"element in a value", head + "<lyml version=\"1\"><o><s k=\"x\">a<z/></s></o></lyml>", "inside a value"},
      {"bad hex", head + "<lyml version=\"1\"><o><s k=\"x\" enc=\"hex\">zz</s></o></lyml>", "hexadecimal"},
      {"too deep", deep, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fName);
    try {
      doc::LymlFile::ReadTree(c.fText, "bad.lyml");
      ADD_FAILURE() << "read";
    } catch (const doc::DocumentFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fReason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace package_job_test
