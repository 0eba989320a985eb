// Resource files: a valid file's classes, views, strings and icons; malformed
// files refused with the file and the place; the resource compiler's ID names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "layoria/core/ObjectModel.h"
#include "layoria/core/ResourceFile.h"
#include "layoria/core/ResourceManager.h"
#include "tests/support/TempFolder.h"

namespace core_objects_test {

namespace fs = std::filesystem;

namespace {
// Only the first eight bytes, the PNG signature, are real; the rest is no picture data. The tests
// expect it to load all the same, so a loader that looked into the picture itself would need
// another constant here.
const std::string kPNG = std::string("\x89PNG\r\n\x1a\n", 8) + "rest-of-picture";

class ResourceFileTest : public ::testing::Test {
protected:
  // Writes a file of the test's folder; its path.
  std::string Write(const std::string& relative, const std::string& text) const {
    // The relative path may contain subfolders, as in the compiler test, which needs sources and
    // icons side by side.
    return fFolder.Write(relative, text).string();
  }
  testsupport::TempFolder fFolder{"lyrsrc-test"};
};

TEST_F(ResourceFileTest, ValidFileGivesEveryKindOfResource) {
  // IDs appear both as hex text and as plain numbers, and the two must mean the same: 28929 is
  // 0x7101 and 29186 is 0x7202. The checks below find class kB under its hex value.
  std::string text = R"({
    "format": "layoria-resources", "version": 1,
    "plugin": {"id": "0x9C01", "name": "Test"},
    "classes": [{"id": "0x7201", "name": "kA", "interfaces": [["0x7001", 28929]]},
                {"id": 29186, "name": "kB", "parent": "0x7201", "interfaces": [], "services": ["0x55"]}],
    "addins": [{"class": "0x7201", "interfaces": [["0x7003", "0x7104"]]}],
    "views": [{"id": 4100, "widget": {"class": 5, "children": []}},
              {"id": 4100, "locale": "he_IL", "widget": {"class": 6}}],
    "strings": {"en_US": {"kHello": "Hello"}, "he_IL": {"kHello": "שלום"}},
    "icons": [{"id": 6100, "png": ")" + layoria::Base64::Encode(kPNG) + R"("}]
  })";
  std::string error;
  auto file = layoria::ResourceFile::Load(Write("good.lyrsrc", text), &error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->fPluginID, 0x9C01u);
  ASSERT_EQ(file->fClasses.size(), 2u);
  EXPECT_EQ(file->fClasses[0].fInterfaces[0].fImplementation, 28929u);
  EXPECT_EQ(file->fClasses[1].fParent, 0x7201u);
  EXPECT_EQ(file->fClasses[1].fServices, std::vector<ServiceID>{0x55});
  EXPECT_EQ(file->fStrings["he_IL"]["kHello"], "שלום");
  ASSERT_EQ(file->fIcons.size(), 1u);
  EXPECT_EQ(file->fIcons[0].fPNG, kPNG);

  layoria::ObjectModel model;
  layoria::ResourceManager resources(model);
  ASSERT_TRUE(resources.Apply(0x9C01, *file, "good", &error)) << error;
  EXPECT_TRUE(model.IsClassDerivedFrom(0x7202, 0x7201));
  // Class 0x7202 binds nothing itself. It gets 0x7001 from its parent's own list and 0x7003 from
  // the add-in to the parent, which makes two.
  EXPECT_EQ(model.GetClasses().ResolvedBindings(0x7202).size(), 2u) << "the add-in reaches the child";
  // Both views have the ID 4100. The one marked he_IL wins for that locale although the view
  // without a locale would fit too.
  EXPECT_EQ((*resources.FindView(0x9C01, 4100, "he_IL"))["class"], 6);
  EXPECT_EQ((*resources.FindView(0x9C01, 4100, "en_US"))["class"], 5) << "a view without a locale serves the rest";
  EXPECT_EQ(resources.FindView(0x9C01, 4101, "en_US"), nullptr);
  EXPECT_EQ(*resources.FindIcon(0x9C01, 6100), kPNG);

  // A second file that defines a class again is refused whole.
  layoria::ResourceFile clash;
  clash.fClasses.push_back({0x7201, "kAgain", 0, {}, {}, 0});
  // Nothing is wrong with this view. Looking for it afterwards shows that the refused class kept
  // the rest of the file out as well.
  clash.fViews.push_back({9999, "", nlohmann::json::object()});
  EXPECT_FALSE(resources.Apply(0x9C02, clash, "clash", &error));
  EXPECT_NE(error.find("kAgain"), std::string::npos);
  EXPECT_EQ(resources.FindView(0x9C02, 9999, ""), nullptr);
}

// A view may be lent to another owner ID: it is found under that ID only,
// survives saving, and goes when the file's owner goes.
TEST_F(ResourceFileTest, AViewLentToAnotherOwnerIsFoundUnderItAndGoesWithTheFile) {
  std::string error;
  auto file = layoria::ResourceFile::Load(
      Write("lent.lyrsrc", R"({"format": "layoria-resources", "version": 1,
        "views": [{"id": 1400, "owner": "0xAF01", "widget": {"class": 5}},
                  {"id": 1400, "widget": {"class": 6}}]})"),
      &error);
  ASSERT_TRUE(file) << error;
  const std::string saved = (fFolder.Path() / "saved.lyrsrc").string();
  ASSERT_TRUE(file->Save(saved, &error)) << error;
  // The reloaded file replaces the first, so every check on the model below runs on the saved
  // copy, and the owner must have been written out for them to pass.
  file = layoria::ResourceFile::Load(saved, &error);
  ASSERT_TRUE(file) << error;

  layoria::ObjectModel model;
  layoria::ResourceManager resources(model);
  ASSERT_TRUE(resources.Apply(0x9C01, *file, "lent", &error)) << error;
  // The two views share the ID 1400 and differ in owner. The one that names 0xAF01 is found there,
  // while the one without an owner falls to 0x9C01, the ID given to Apply.
  EXPECT_EQ((*resources.FindView(0xAF01, 1400, "en_US"))["class"], 5);
  EXPECT_EQ((*resources.FindView(0x9C01, 1400, "en_US"))["class"], 6);
  // The argument is the owner that applied the file, not the one the view was lent to. The manager
  // must therefore remember who brought a view in, apart from the ID it is found under.
  resources.RemoveOwner(0x9C01);
  EXPECT_EQ(resources.FindView(0xAF01, 1400, "en_US"), nullptr);

  // An owner of 0 that is written out is an error; it is not taken as a missing owner.
  EXPECT_FALSE(layoria::ResourceFile::Load(
      Write("zero.lyrsrc", R"({"format": "layoria-resources", "version": 1,
        "views": [{"id": 1, "owner": 0, "widget": {"class": 5}}]})"),
      &error));
  EXPECT_NE(error.find("/views/0/owner"), std::string::npos) << error;
}

struct MalformedCase {
  // Becomes part of the test's name, so it must be unique and hold only characters that GoogleTest
  // allows there, such as letters and digits.
  const char* fName;
  const char* fText;
  const char* fExpected;  // part of the error, after the file name
};

class MalformedResourceFile : public ResourceFileTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedResourceFile, IsRefusedWithThePlace) {
  std::string path = Write("bad.lyrsrc", GetParam().fText);
  std::string error;
  EXPECT_FALSE(layoria::ResourceFile::Load(path, &error));
  // A backward search that starts at position 0 can match only at the very start, so this checks
  // that the message begins with the path.
  EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().fExpected), std::string::npos) << error;
}

// Text that cannot be parsed is reported by line and column, anything wrong in the parsed document
// by its JSON path. In NumberOutOfRange, column 17 is the last character of 1e400. 4294967297 is
// 2^32 + 1, which would pass as version 1 if cut to 32 bits before the check. "AAAA" is valid
// base64 for three bytes that are no PNG signature, whereas "A*==" already fails in decoding, so
// the two icon cases reach different checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedResourceFile,
    ::testing::Values(
        MalformedCase{"Syntax", "{\n  \"format\": \"layoria-resources\",\n  \"version\": 1,,\n}", "line 3, column"},
        MalformedCase{"NotAnObject", "[1, 2]", "/: expected a JSON object"},
        MalformedCase{"NumberOutOfRange", "{\"format\": \"layoria-resources\",\n \"version\": 1e400}",
                      "line 2, column 17: number overflow parsing '1e400'"},
        MalformedCase{"WrongFormat", R"({"format": "other", "version": 1})", "/format: expected"},
        MalformedCase{"FutureVersion", R"({"format": "layoria-resources", "version": 9})", "/version: version 9 is not supported"},
        MalformedCase{"VersionThatWrapsToOne", R"({"format": "layoria-resources", "version": 4294967297})",
                      "/version: version 4294967297 is not supported"},
        MalformedCase{"UnknownSection", R"({"format": "layoria-resources", "version": 1, "clases": []})", "/clases: unknown section"},
        MalformedCase{"BadPair", R"({"format": "layoria-resources", "version": 1, "classes": [{"id": 5, "interfaces": [["0x1"]]}]})",
                      "/classes/0/interfaces/0: expected [interface, implementation]"},
        MalformedCase{"BadID", R"({"format": "layoria-resources", "version": 1, "classes": [{"id": "0xZZ"}]})",
                      "/classes/0/id: expected an ID"},
        MalformedCase{"NegativeID", R"({"format": "layoria-resources", "version": 1, "classes": [{"id": -4}]})",
                      "/classes/0/id: an ID cannot be negative"},
        MalformedCase{"UnresolvedName", R"({"format": "layoria-resources", "version": 1, "classes": [{"id": "#kFoo"}]})",
                      "/classes/0/id: unresolved ID name #kFoo"},
        MalformedCase{"DuplicateClass", R"({"format": "layoria-resources", "version": 1, "classes": [{"id": 5}, {"id": 5}]})",
                      "/classes/1/id: class defined twice"},
        MalformedCase{"InterfaceTwice", R"({"format": "layoria-resources", "version": 1, "classes": [{"id": 5, "interfaces": [[1, 2], [1, 3]]}]})",
                      "/classes/0/interfaces/1: interface bound twice"},
        MalformedCase{"OwnParent", R"({"format": "layoria-resources", "version": 1, "classes": [{"id": 5, "parent": 5}]})",
                      "/classes/0/parent: a class cannot be its own parent"},
        MalformedCase{"ViewWithoutWidget", R"({"format": "layoria-resources", "version": 1, "views": [{"id": 4100}]})",
                      "/views/0: missing \"widget\""},
        MalformedCase{"StringNotText", R"({"format": "layoria-resources", "version": 1, "strings": {"en_US": {"kA": 3}}})",
                      "/strings/en_US/kA: expected text"},
        MalformedCase{"IconNotPNG", R"({"format": "layoria-resources", "version": 1, "icons": [{"id": 1, "png": "AAAA"}]})",
                      "/icons/0/png: not a PNG picture"},
        MalformedCase{"IconBadBase64", R"({"format": "layoria-resources", "version": 1, "icons": [{"id": 1, "png": "A*=="}]})",
                      "/icons/0/png: not valid base64"},
        MalformedCase{"IconFileInCompiledFile", R"({"format": "layoria-resources", "version": 1, "icons": [{"id": 1, "file": "a.png"}]})",
                      "/icons/0/file: icon files can be named only in resource sources"}),
    [](const auto& info) { return std::string(info.param.fName); });

// A widget tree is walked recursively: its depth is bounded, whether it
// comes from a file or from a document built in memory.
TEST_F(ResourceFileTest, DeepWidgetTreesAreRefused) {
  // Builds the widgets from the inside out: nested(1) is a single widget without children, and
  // each further level wraps the last one. The array is spelled out because nlohmann::json
  // otherwise guesses from a braced list whether an object or an array is meant.
  auto nested = [](std::size_t levels) {
    nlohmann::json widget = {{"class", 5}};
    for (std::size_t i = 1; i < levels; ++i) widget = {{"class", 5}, {"children", nlohmann::json::array({widget})}};
    nlohmann::json file = {{"format", "layoria-resources"}, {"version", 1}};
    file["views"] = nlohmann::json::array({nlohmann::json{{"id", 1u}, {"widget", widget}}});
    return file;
  };
  std::string error;
  // The limit counts JSON levels, not widgets. Each widget is an object, and each step down adds a
  // "children" array, so 30 widgets take 59 levels and the file, the view list and the view add 3:
  // 62 in all. With 100 widgets it is 199 + 3 = 202, which is over 128.
  EXPECT_TRUE(layoria::ResourceFile::FromJSON(nested(30), "shallow", nullptr, "", &error)) << error;
  EXPECT_FALSE(layoria::ResourceFile::FromJSON(nested(100), "deep", nullptr, "", &error));
  // No file is involved here, so the name passed to FromJSON takes the place of the path at the
  // start of the message.
  EXPECT_NE(error.find("deep: /views/0/widget/children/0/"), std::string::npos) << error;
  EXPECT_NE(error.find("nested deeper than 128 levels"), std::string::npos) << error;

  // The brackets are balanced, so depth is the only reason to refuse them. Column 129 is the first
  // bracket past the limit, which shows that parsing stops there and does not first take in all
  // 100000.
  const std::string path = Write("deep.lyrsrc", std::string(100000, '[') + std::string(100000, ']'));
  EXPECT_FALSE(layoria::ResourceFile::Load(path, &error));
  EXPECT_NE(error.find(path + ": line 1, column 129: nested deeper than 128 levels"), std::string::npos) << error;
}

TEST_F(ResourceFileTest, AFileLargerThanTheLimitIsRefusedByName) {
  // One byte over the limit, and blank. The message must speak of the size and not of a syntax
  // error, so the size is checked before the text is parsed.
  const std::string path = Write("big.lyrsrc", std::string(layoria::ResourceFile::kMaxFileBytes + 1, ' '));
  std::string error;
  EXPECT_FALSE(layoria::ResourceFile::Load(path, &error));
  EXPECT_NE(error.find(path + ": cannot be read: too large"), std::string::npos) << error;
}

TEST_F(ResourceFileTest, AFileLargerThanTheLimitIsNotWritten) {
  layoria::ResourceFile resources;
  // The string alone fills the limit, so the JSON text around it is bound to push the file over.
  resources.fStrings["en_US"]["kLarge"] = std::string(layoria::ResourceFile::kMaxFileBytes, 'x');
  const std::string path = (fFolder / "large.lyrsrc").string();
  std::string error;
  EXPECT_FALSE(resources.Save(path, &error));
  EXPECT_NE(error.find(path + ": too large"), std::string::npos) << error;
  // A refused save must leave nothing behind, not even a partial file.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ResourceFileTest, MissingFileIsNamed) {
  std::string error;
  EXPECT_FALSE(layoria::ResourceFile::Load((fFolder / "none.lyrsrc").string(), &error));
  EXPECT_NE(error.find("none.lyrsrc: cannot be read"), std::string::npos);
}

TEST(Base64Test, RoundTripsEveryLength) {
  std::string bytes;
  for (int n = 0; n < 260; ++n) {
    EXPECT_EQ(layoria::Base64::Decode(layoria::Base64::Encode(bytes)), bytes) << n;
    // Added after the check, so the first round tests the empty string and the last one 259 bytes.
    // That covers every remainder of the length divided by 3, which decides the padding. Since 37
    // is odd, the first 256 values of n * 37 differ when cut to a byte, so every byte value
    // occurs.
    bytes += static_cast<char>(n * 37);
  }
  EXPECT_EQ(layoria::Base64::Encode("Man"), "TWFu");
  // Three characters are not a whole group of four, and in the next line the padding sits inside
  // the group instead of at its end.
  EXPECT_FALSE(layoria::Base64::Decode("TWF"));
  EXPECT_FALSE(layoria::Base64::Decode("T=Fu"));
}

TEST_F(ResourceFileTest, CompilerResolvesNamesFromHeadersAndEmbedsIconFiles) {
  // Covers the forms the compiler must read: a plain constant, one computed from an earlier name
  // (0x20B00 + 0x10 = 0x20B10), and an enum with several entries and a trailing comma. The "= 5;"
  // in the comment must be skipped and not taken for a value.
  Write("src/IDs.h",
        "constexpr ZmID kPrefix = 0x20B00;\n"
        "constexpr ClassID kPanelBoss = kPrefix + 0x10;  // a comment = 5;\n"
        "enum : WidgetID { kTreeWID = 0x20B6D, kOtherWID = 7, };\n");
  Write("src/icons/status.png", kPNG);
  // The icon path is relative to the folder of the JSON source: from src/res it leads to
  // src/icons/status.png.
  Write("src/res/a.json", R"({"format": "layoria-resources", "version": 1,
      "classes": [{"id": "#kPanelBoss", "name": "kPanelBoss"}],
      "views": [{"id": 4100, "widget": {"id": "#kTreeWID", "text": "#not-a-name", "key": "kNothingToDo"}}],
      "icons": [{"id": 6100, "file": "../icons/status.png"}]})");
  // A second source in the same folder. The compiler is given the folder, and the content of both
  // files must arrive in the one output.
  Write("src/res/b.json", R"({"format": "layoria-resources", "version": 1,
      "strings": {"en_US": {"kNothingToDo": "Nothing to do"}}})");
  std::string out = (fFolder / "out.lyrsrc").string();
  // The build must define PRELUMEN_BINARY_DIR, and lyrc must be built before this test runs.
  std::string command = std::string(PRELUMEN_BINARY_DIR) + "/bin/lyrc --output " + out + " --ids " +
                        (fFolder / "src/IDs.h").string() + " " + (fFolder / "src/res").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string error;
  // Load refuses unresolved ID names and icons given as files, so loading the output already shows
  // that the compiler replaced both.
  auto file = layoria::ResourceFile::Load(out, &error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->fClasses.at(0).fID, 0x20B10u);
  EXPECT_EQ(file->fViews.at(0).fWidget["id"], 0x20B6D);
  // A text may begin with # without naming an ID and has to pass through unchanged, while the
  // unknown #kNope used as an "id" further down is an error.
  EXPECT_EQ(file->fViews.at(0).fWidget["text"], "#not-a-name");
  EXPECT_EQ(file->fViews.at(0).fWidget["key"], "kNothingToDo");
  EXPECT_EQ(file->fStrings["en_US"]["kNothingToDo"], "Nothing to do");
  EXPECT_EQ(file->fIcons.at(0).fPNG, kPNG);

  // An unknown name stops the compiler with the file and the place.
  Write("src/res/c.json", R"({"format": "layoria-resources", "version": 1, "classes": [{"id": "#kNope"}]})");
  // The same command runs again with c.json now in the folder. The other sources compiled a moment
  // ago, so the failure comes from the new one. The error output goes to a file so that the test
  // can read it.
  std::string failing = command + " 2>" + (fFolder / "err.txt").string();
  EXPECT_NE(std::system(failing.c_str()), 0);
  std::ifstream err(fFolder / "err.txt");
  // The extra parentheses around the first iterator keep the compiler from reading this line as
  // the declaration of a function.
  std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find("c.json: /classes/0/id: unknown ID name #kNope"), std::string::npos) << message;
}
}  // namespace

}  // namespace core_objects_test
