// A broken document file is refused as a whole, with an error that names the
// file and the JSON path of the first problem (line and column for syntax).
#include <gtest/gtest.h>

#include <functional>

#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "tests/doc_model/SampleDocuments.h"
#include "tests/support/TempFolder.h"

namespace doc_model_test {

using layoria::doc::DocumentFile;
using layoria::doc::DocumentFileError;
using Json = nlohmann::json;
using Kind = DocumentFileError::Kind;

namespace {

// Feeds broken documents to the loader and checks the error it throws. Each table row builds one
// text, mostly the minimal valid document with a single change, and names the expected kind, place
// and part of the reason. The parameterized test writes the text to a temporary file, loads it and
// compares all parts of the error, including the full message. Separate tests at the end cover the
// valid minimal document, unreadable paths and the message for a text parsed without a file.
struct BrokenFile {
  const char* name;
  // A function, so that the text is built when the test runs and not while the static table is set
  // up.
  std::function<std::string()> text;
  Kind kind;
  const char* path;    // JSON path of the error; "*" at one end: the rest ends or starts it
  const char* reason;  // a part of the reason
  // Line and column count from 1 and are compared for Syntax errors; rows of other kinds leave
  // them at 0.
  int line = 0;
  int column = 0;
};

// The minimal document with one change.
std::function<std::string()> With(std::function<void(Json&)> change) {
  // The change is captured by value because the returned function outlives the argument. Every
  // call starts from a fresh minimal document, so rows cannot affect one another.
  return [change] {
    Json j = doc_model_test::MinimalDocumentJson();
    change(j);
    return j.dump(1);
  };
}

// For texts that a Json value cannot produce, such as broken syntax, bad UTF-8 or a duplicate key.
std::function<std::string()> Text(std::string text) {
  return [text] { return text; };
}

Json& At(Json& j, const char* pointer) { return j[Json::json_pointer(pointer)]; }

// The minimal document with |members| (text, in their order) first in its
// first frame.
std::function<std::string()> WithFrameMembers(std::string members) {
  return [members] {
    Json j = doc_model_test::MinimalDocumentJson();
    At(j, "/pages/0/frames/0/  ") = 0;
    std::string text = j.dump();
    const std::string placeholder = "\"  \":0";
    return text.replace(text.find(placeholder), placeholder.size(), members);
  };
}

std::string ManyMisspeltThenKnown() {
  std::string members;
  for (int i = 10; i < 80; ++i) members += "\"zz" + std::to_string(i) + "\":0,";
  return members + "\"hidden\":true";
}
void Erase(Json& j, const char* pointer) {
  Json::json_pointer p(pointer);
  j[p.parent_pointer()].erase(p.back());
}
Json Frame(int id, const char* type = "shape") {
  return Json{{"id", id}, {"type", type}, {"bounds", {0, 0, 1, 1}}};
}
Json TextFrame(int id, Json text) {
  Json f = Frame(id, "text");
  f["text"] = text;
  return f;
}
Json Run(const char* text) { return Json{{"text", text}, {"font", {{"family", "DejaVu Sans"}}}}; }

const BrokenFile kBrokenFiles[] = {
    // Not JSON.
    {"missing comma", Text("{\n  \"format\": \"layoria-document\"\n  \"version\": 1\n}"), Kind::Syntax, "", "syntax error", 3, 11},
    {"trailing comma", Text("{\"format\": \"layoria-document\",\n}"), Kind::Syntax, "", "expected string literal", 2, 1},
    {"empty file", Text(""), Kind::Syntax, "", "unexpected end of input", 1, 1},
    {"cut short", Text("{\"pages\": [\n  {\"size\": [1,"), Kind::Syntax, "", "unexpected end of input", 2, 15},
    {"bad UTF-8", Text("{\"format\": \"\xC3\x28\"}"), Kind::Syntax, "", "UTF-8", 1, 14},
    {"duplicate key", Text(R"({"format": "layoria-document", "version": 1, "pages": [{"size": [1, 1], "size": [2, 2]}]})"),
     Kind::Content, "/pages/0/size", "duplicate key"},
    {"nested too deeply", Text("{\"preflight\": {\"profiles\": [{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}]}}"),
     Kind::Content, "/preflight/profiles/0/x/0/0/*", "nested too deeply"},
    // Not a document of this version.
    {"root is an array", Text("[]"), Kind::Content, "", "expected an object"},
    {"a book", With([](Json& j) { j["format"] = "layoria-book"; }), Kind::Content, "/format", "not a Layoria document"},
    {"no version", With([](Json& j) { j.erase("version"); }), Kind::Content, "", "missing member \"version\""},
    {"version as text", With([](Json& j) { j["version"] = "1"; }), Kind::Content, "/version", "expected an integer"},
    {"newer version", With([](Json& j) { j["version"] = 3; }), Kind::Version, "/version", "unsupported document version 3"},
    {"version 0", With([](Json& j) { j["version"] = 0; }), Kind::Version, "/version", "unsupported document version 0"},
    {"newer version, other layout", Text(R"({"format": "layoria-document", "version": 7, "pages": {}})"), Kind::Version,
     "/version", "this Layoria reads versions 1 to 2"},
    // Wrong types and missing members.
    {"no pages", With([](Json& j) { j.erase("pages"); }), Kind::Content, "", "missing member \"pages\""},
    {"no page at all", With([](Json& j) { j["pages"] = Json::array(); }), Kind::Content, "/pages", "at least one page"},
    {"three bounds", With([](Json& j) { At(j, "/pages/0/frames/0/bounds") = {0, 0, 1}; }), Kind::Content,
     "/pages/0/frames/0/bounds", "expected 4 numbers"},
    {"bounds with text", With([](Json& j) { At(j, "/pages/0/frames/0/bounds/2") = "1"; }), Kind::Content,
     "/pages/0/frames/0/bounds", "expected 4 numbers"},
    {"inverted bounds", With([](Json& j) { At(j, "/pages/0/frames/0/bounds") = {5, 0, 1, 1}; }), Kind::Content,
     "/pages/0/frames/0/bounds", "left <= right"},
    {"frame without id", With([](Json& j) { Erase(j, "/pages/0/frames/0/id"); }), Kind::Content,
     "/pages/0/frames/0", "missing member \"id\""},
    {"hidden as text", With([](Json& j) { At(j, "/pages/0/frames/0/hidden") = "yes"; }), Kind::Content,
     "/pages/0/frames/0/hidden", "expected true or false"},
    {"unknown frame type", With([](Json& j) { At(j, "/pages/0/frames/0/type") = "circle"; }), Kind::Content,
     "/pages/0/frames/0/type", "expected one of \"text\", \"graphic\" or \"shape\""},
    {"misspelt member", With([](Json& j) { At(j, "/pages/0/frames/0/hiden") = true; }), Kind::Content,
     "/pages/0/frames/0/hiden", "unknown member"},
    {"unknown member of the second of two like frames, its name escaped", With([](Json& j) {
       At(j, "/pages/0/frames/1") = At(j, "/pages/0/frames/0");
       At(j, "/pages/0/frames/1/id") = 2;
       At(j, "/pages/0/frames/0/id") = 1;
       At(j, "/pages/0/frames/1")["a/b~c"] = true;
     }), Kind::Content, "/pages/0/frames/1/a~1b~0c", "unknown member"},
    {"an id out of range after a frame that reads", With([](Json& j) {
       At(j, "/pages/0/frames/1") = At(j, "/pages/0/frames/0");
       At(j, "/pages/0/frames/1/id") = -3;
     }), Kind::Content, "/pages/0/frames/1/id", "expected an integer from 1 to"},
    {"misspelt members out of order, the first by name named", WithFrameMembers(R"("zeta":1,"alpha":1)"),
     Kind::Content, "/pages/0/frames/0/alpha", "unknown member"},
    {"a member read after 64 unknown ones is known", WithFrameMembers(ManyMisspeltThenKnown()), Kind::Content,
     "/pages/0/frames/0/zz10", "unknown member"},
    {"text frame without text", With([](Json& j) { At(j, "/pages/0/frames/0/type") = "text"; }), Kind::Content,
     "/pages/0/frames/0", "missing member \"text\""},
    {"shape with text", With([](Json& j) { At(j, "/pages/0/frames/0/text") = Json{{"paragraphs", Json::array()}}; }),
     Kind::Content, "/pages/0/frames/0/text", "only text frames"},
    {"run without font", With([](Json& j) {
       At(j, "/pages/0/frames/0") = TextFrame(1, {{"paragraphs", {{{"runs", {{{"text", "x"}}}}}}}});
     }), Kind::Content, "/pages/0/frames/0/text/paragraphs/0/runs/0", "missing member \"font\""},
    {"link time not a time", With([](Json& j) {
       At(j, "/pages/0/frames/0") = Frame(1, "graphic");
       At(j, "/pages/0/frames/0/graphic") = {{"link", {{"path", "a.png"}, {"placedFileTime", "yesterday"}, {"placedFileSize", 1}}}};
     }), Kind::Content, "/pages/0/frames/0/graphic/link/placedFileTime", "expected a UTC time"},
    {"link without size", With([](Json& j) {
       At(j, "/pages/0/frames/0") = Frame(1, "graphic");
       At(j, "/pages/0/frames/0/graphic") = {{"link", {{"path", "a.png"}, {"placedFileTime", "2024-01-01T00:00:00Z"}}}};
     }), Kind::Content, "/pages/0/frames/0/graphic/link", "missing member \"placedFileSize\""},
    {"swatch with three CMYK values", With([](Json& j) {
       j["swatches"] = {{{"name", "C"}, {"space", "CMYK"}, {"values", {1, 2, 3}}}};
     }), Kind::Content, "/swatches/0/values", "expected 4 numbers"},
    // Values out of range.
    {"bleed too large", With([](Json& j) { j["settings"] = {{"bleed", {{"top", 500}}}}; }), Kind::Content,
     "/settings/bleed/top", "from 0 to 432"},
    {"negative slug", With([](Json& j) { j["settings"] = {{"slug", {{"inside", -1}}}}; }), Kind::Content,
     "/settings/slug/inside", "from 0 to 432"},
    {"page width 0", With([](Json& j) { At(j, "/pages/0/size") = {0, 792}; }), Kind::Content, "/pages/0/size/0",
     "from 1 to 15552"},
    {"frame id 0", With([](Json& j) { At(j, "/pages/0/frames/0/id") = 0; }), Kind::Content, "/pages/0/frames/0/id",
     "from 1 to 4294967295"},
    {"frame id too large", With([](Json& j) { At(j, "/pages/0/frames/0/id") = 4294967296LL; }), Kind::Content,
     "/pages/0/frames/0/id", "from 1 to 4294967295"},
    {"frame id 1.5", With([](Json& j) { At(j, "/pages/0/frames/0/id") = 1.5; }), Kind::Content,
     "/pages/0/frames/0/id", "expected an integer"},
    {"tint 101", With([](Json& j) { At(j, "/pages/0/frames/0/fill") = {{"color", "Black"}, {"tint", 101}}; }),
     Kind::Content, "/pages/0/frames/0/fill/tint", "from 0 to 100"},
    {"RGB value 256", With([](Json& j) {
       j["swatches"] = {{{"name", "R"}, {"space", "RGB"}, {"values", {0, 256, 0}}}};
     }), Kind::Content, "/swatches/0/values/1", "from 0 to 255"},
    {"text size 0", With([](Json& j) {
       Json run = Run("x");
       run["size"] = 0;
       At(j, "/pages/0/frames/0") = TextFrame(1, {{"paragraphs", {{{"runs", {run}}}}}});
     }), Kind::Content, "/pages/0/frames/0/text/paragraphs/0/runs/0/size", "from 0.1 to 1296"},
    {"scale 0", With([](Json& j) { At(j, "/pages/0/frames/0/scale") = {0, 100}; }), Kind::Content,
     "/pages/0/frames/0/scale/0", "at least 0.01 percent"},
    {"section beyond the pages", With([](Json& j) { j["sections"] = {{{"firstPage", 3}}}; }), Kind::Content,
     "/sections/0/firstPage", "from 0 to 0"},
    // Parts that refer to what is not there, or twice.
    {"unknown layer", With([](Json& j) { At(j, "/pages/0/frames/0/layer") = "Ghost"; }), Kind::Content,
     "/pages/0/frames/0/layer", "names no layer: \"Ghost\""},
    {"unknown swatch", With([](Json& j) { At(j, "/pages/0/frames/0/stroke") = {{"weight", 1}, {"color", "Teal"}}; }),
     Kind::Content, "/pages/0/frames/0/stroke/color", "names no swatch: \"Teal\""},
    {"unknown master", With([](Json& j) { At(j, "/pages/0/master") = "B-Master"; }), Kind::Content,
     "/pages/0/master", "names no master"},
    {"unknown condition", With([](Json& j) {
       Json run = Run("x");
       run["conditions"] = {"Draft"};
       At(j, "/pages/0/frames/0") = TextFrame(1, {{"paragraphs", {{{"runs", {run}}}}}});
     }), Kind::Content, "/pages/0/frames/0/text/paragraphs/0/runs/0/conditions/0", "names no condition"},
    {"frame id used twice", With([](Json& j) {
       At(j, "/pages/0/frames/1") = Frame(1);
     }), Kind::Content, "/pages/0/frames/1/id", "also used at /pages/0/frames/0"},
    {"two layers of one name", With([](Json& j) { j["layers"] = {{{"name", "A"}}, {{"name", "A"}}}; }), Kind::Content,
     "/layers/1/name", "also at /layers/0"},
    {"swatch named Paper", With([](Json& j) {
       j["swatches"] = {{{"name", "Paper"}, {"values", {0, 0, 0, 0}}}};
     }), Kind::Content, "/swatches/0/name", "built-in swatch"},
    {"thread to a missing frame", With([](Json& j) {
       At(j, "/pages/0/frames/0") = TextFrame(1, {{"threadNext", 9}, {"paragraphs", Json::array()}});
     }), Kind::Content, "/pages/0/frames/0/text/threadNext", "names no frame: 9"},
    {"thread loop", With([](Json& j) {
       At(j, "/pages/0/frames/0") = TextFrame(1, {{"threadNext", 2}, {"paragraphs", Json::array()}});
       At(j, "/pages/0/frames/1") = TextFrame(2, {{"threadNext", 1}, {"paragraphs", Json::array()}});
     }), Kind::Content, "*/text/threadNext", "form a loop"},
    {"two frames continued by one", With([](Json& j) {
       At(j, "/pages/0/frames/0") = TextFrame(1, {{"threadNext", 3}, {"paragraphs", Json::array()}});
       At(j, "/pages/0/frames/1") = TextFrame(2, {{"threadNext", 3}, {"paragraphs", Json::array()}});
       At(j, "/pages/0/frames/2") = TextFrame(3, {{"paragraphs", Json::array()}});
     }), Kind::Content, "/pages/0/frames/1/text/threadNext", "already continues /pages/0/frames/0"},
    {"overset before fitting text", With([](Json& j) {
       Json over = Run("a");
       over["overset"] = true;
       At(j, "/pages/0/frames/0") = TextFrame(1, {{"paragraphs", {{{"runs", {over, Run("b")}}}}}});
     }), Kind::Content, "/pages/0/frames/0/text/paragraphs/0/runs/1/overset", "after the text that fits"},
    {"first section not at the first page", With([](Json& j) {
       At(j, "/pages/1") = {{"size", {612, 792}}};
       j["sections"] = {{{"firstPage", 1}}};
     }), Kind::Content, "/sections/0/firstPage", "must start at page 0"},
    {"spread skipped", With([](Json& j) {
       At(j, "/pages/0/spread") = 0;
       At(j, "/pages/1") = {{"size", {612, 792}}, {"spread", 2}};
       j["spreads"] = {Json::object(), Json::object(), Json::object()};
     }), Kind::Content, "/pages/1/spread", "expected spread 0 or 1"},
    {"spread without pages", With([](Json& j) {
       At(j, "/pages/0/spread") = 0;
       j["spreads"] = {Json::object(), Json::object()};
     }), Kind::Content, "/spreads/1", "holds no page"},
    {"ink aliased in a loop", With([](Json& j) {
       j["swatches"] = {{{"name", "A"}, {"model", "spot"}, {"values", {0, 0, 0, 10}}},
                        {{"name", "B"}, {"model", "spot"}, {"values", {0, 0, 0, 20}}}};
       j["inks"] = {{{"name", "A"}, {"alias", "B"}}, {{"name", "B"}, {"alias", "A"}}};
     }), Kind::Content, "/inks/0/alias", "form a loop"},
    {"ink aliased to nothing", With([](Json& j) { j["inks"] = {{{"name", "A"}, {"alias", "Z"}}}; }), Kind::Content,
     "/inks/0/alias", "names no ink: \"Z\""},
    {"process ink of another name", With([](Json& j) { j["inks"] = {{{"name", "Orange"}, {"kind", "process"}}}; }),
     Kind::Content, "/inks/0", "the process inks are"},
    {"dictionary with words and file", With([](Json& j) {
       j["dictionaries"] = {{{"language", "en"}, {"words", {"a"}}, {"file", "a.txt"}}};
     }), Kind::Content, "/dictionaries/0", "either \"file\" or \"words\""},
    {"embedded profile not an object", With([](Json& j) { j["preflight"] = {{"profiles", {1}}}; }), Kind::Content,
     "/preflight/profiles/0", "expected an object"},
};

class BadDocumentTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BadDocumentTest, IsRefusedWithTheFileAndThePlace) {
  const BrokenFile& c = GetParam();
  testsupport::TempFolder folder;
  std::filesystem::path file = folder.Write("broken.lydoc", c.text());
  try {
    DocumentFile::Load(file);
    FAIL() << c.name << ": the file was accepted";
  } catch (const DocumentFileError& e) {
    EXPECT_EQ(e.kind(), c.kind) << e.what();
    EXPECT_EQ(e.file(), file.string());
    std::string path = c.path;
    if (path.starts_with("*")) {
      EXPECT_TRUE(e.jsonPath().ends_with(path.substr(1))) << e.what();
    } else if (path.ends_with("*")) {
      EXPECT_TRUE(e.jsonPath().starts_with(path.substr(0, path.size() - 1))) << e.what();
    } else {
      EXPECT_EQ(e.jsonPath(), path) << e.what();
    }
    EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    std::string place = c.kind == Kind::Syntax
                            ? "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": "
                            : (e.jsonPath().empty() ? "/" : e.jsonPath()) + ": ";
    EXPECT_EQ(std::string(e.what()), file.string() + ": " + place + e.reason());
    if (c.kind == Kind::Syntax) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_EQ(e.column(), c.column) << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BadDocumentTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const ::testing::TestParamInfo<BrokenFile>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "missing comma" becomes missing_comma.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(BadDocument, TheMinimalDocumentItselfIsFine) {
  testsupport::TempFolder folder;
  auto doc = DocumentFile::Load(folder.Write("ok.lydoc", doc_model_test::MinimalDocumentJson().dump()));
  EXPECT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.name, "ok.lydoc");
}

TEST(BadDocument, MissingFileAndFolderAreAccessErrors) {
  testsupport::TempFolder folder;
  for (const std::filesystem::path& p : {folder / "none.lydoc", folder.Path()}) {
    try {
      DocumentFile::Load(p);
      FAIL() << p;
    } catch (const DocumentFileError& e) {
      EXPECT_EQ(e.kind(), Kind::Access);
      EXPECT_TRUE(std::string(e.what()).starts_with(p.string() + ": cannot read")) << e.what();
    }
  }
}

// The brief form of the message, as the command line shows it.
TEST(BadDocument, MessageReadsFileThenPathThenReason) {
  Json j = doc_model_test::MinimalDocumentJson();
  // Three pages are added to the one already there, so the last has index 3, the number expected
  // in the path.
  for (int i = 1; i < 4; ++i) j["pages"].push_back({{"size", {612, 792}}});
  // Two numbers instead of four; id and type are valid, so bounds is the first problem.
  j["pages"][3]["frames"] = {{{"id", 2}, {"type", "shape"}, {"bounds", {0, 0}}}};
  try {
    // Parse gets the text directly, and the second argument supplies the file name that starts the
    // message.
    DocumentFile::Parse(j.dump(), "samples/x.lydoc");
    FAIL();
  } catch (const DocumentFileError& e) {
    EXPECT_STREQ(e.what(), "samples/x.lydoc: /pages/3/frames/0/bounds: expected 4 numbers");
  }
}

}  // namespace

}  // namespace doc_model_test
