// The profile interchange file: a valid file comes in as a new application
// profile; a malformed or hostile one is refused whole with a message that
// names the file and the place, and the profile list stays as it was.
#include "PreflightTestFixture.h"

#include <fstream>

#include "host/core/ErrorUtils.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"

namespace preflight_engine_test {
namespace {

// Writes small profile files into the fixture's folder, runs them through import or export, and
// compares the outcome with the application's profile list and the engine's state file. The
// helpers below wrap a JSON fragment in a valid envelope, so that a case differs from a good file
// in one place. Refused files are checked for the error code, the message and the absence of side
// effects; accepted ones for their rules, values and name. The export test closes the circle by
// importing what was just exported.
class ImportExportTest : public PreflightEngineTest {
protected:
  LYFile Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = fFolder.Path() / name;
    // Binary mode keeps the bytes exactly as given, which the invalid UTF-8 case depends on. The
    // stream is a temporary, so the file is flushed and closed before its path is handed to the
    // importer.
    std::ofstream(path, std::ios::binary) << text;
    return LYFile(path);
  }
};

// The argument is pasted in as raw JSON without any check, so callers can pass broken fragments.
// Profile("{}") gives an envelope of version 1 with an empty profile.
std::string Profile(const std::string& profile) {
  return R"({"format": "layoria-preflight-profile", "version": 1, "profile": )" + profile + "}";
}

// The name "Print" is valid, which leaves the rules as the only part an importer can object to.
std::string WithRules(const std::string& rules) { return Profile(R"({"name": "Print", "rules": )" + rules + "}"); }

std::string Repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// fText is an owning string because many cases are put together at run time, while the other two
// members point at literals.
struct BadFile {
  const char* fWhat;
  std::string fText;
  const char* fPlace;  // what the message must point at
};

TEST_F(ImportExportTest, MalformedAndHostileFilesAreRefusedAndNothingChanges) {
  std::string manyRules = "[";
  // The comma goes before every entry but the first, so i = 0 adds none and the list stays valid
  // JSON with 600 entries.
  for (int i = 0; i < 600; ++i) manyRules += std::string(i ? "," : "") + R"({"id": "LYPF_OversetText", "state": "on"})";
  manyRules += "]";
  const std::vector<BadFile> cases{
      {"not JSON", "{\"format\": ", "line 1"},
      {"a JSON list", "[]", "/: expected an object"},
      {"another format", R"({"format": "layoria-document", "version": 1, "profile": {}})", "/format"},
      {"a newer version", R"({"format": "layoria-preflight-profile", "version": 3, "profile": {}})", "/version"},
      {"a version that is text", R"({"format": "layoria-preflight-profile", "version": "1", "profile": {}})", "/version"},
      {"no profile", R"({"format": "layoria-preflight-profile", "version": 1})", "/profile"},
      {"an unknown member", R"({"format": "layoria-preflight-profile", "version": 1, "profile": {"name": "a"}, "run": "x"})", "/run"},
      {"a name that is a number", Profile(R"({"name": 42})"), "/profile/name"},
      {"a blank name", Profile(R"({"name": "   "})"), "/profile/name"},
      {"a name that climbs folders", Profile(R"({"name": "../../etc/passwd"})"), "/profile/name"},
      {"a name with a backslash", Profile(R"({"name": "a\\b"})"), "/profile/name"},
      {"a name of dots", Profile(R"({"name": ".."})"), "/profile/name"},
      {"a name with a control character", Profile(R"({"name": "a\u0007b"})"), "/profile/name"},
      {"an oversize name", Profile(R"({"name": ")" + std::string(300, 'n') + "\"}"), "/profile/name"},
      {"an oversize description", Profile(R"({"name": "a", "description": ")" + std::string(5000, 'd') + "\"}"),
       "/profile/description"},
      {"rules that are not a list", WithRules("{}"), "/profile/rules"},
      {"an unknown rule", WithRules(R"([{"id": "LYPF_FormatDisk", "state": "on"}])"), "/profile/rules/0/id"},
      {"a rule twice",
       WithRules(R"([{"id": "LYPF_OversetText", "state": "on"}, {"id": "LYPF_OversetText", "state": "off"}])"),
       "/profile/rules/1/id"},
      {"a state that is neither", WithRules(R"([{"id": "LYPF_OversetText", "state": "maybe"}])"), "/profile/rules/0/state"},
      {"a value of the wrong type",
       WithRules(R"([{"id": "LYPF_MissingModifiedGraphics", "state": "on", "data": {"missing": {"type": "int32", "value": 1}}}])"),
       "/profile/rules/0/data/missing"},
      {"an empty value",
       WithRules(R"([{"id": "LYPF_MissingModifiedGraphics", "state": "on", "data": {"extra": {"type": "empty"}}}])"),
       "/profile/rules/0/data/extra"},
      {"a value of an unknown type",
       WithRules(R"([{"id": "LYPF_MissingModifiedGraphics", "state": "on", "data": {"extra": {"type": "file", "value": "/etc"}}}])"),
       "/profile/rules/0/data/extra"},
      {"an int16 out of range",
       WithRules(R"([{"id": "LYPF_MissingModifiedGraphics", "state": "on", "data": {"extra": {"type": "int16", "value": 70000}}}])"),
       "/profile/rules/0/data/extra"},
      {"a malformed value",
       WithRules(R"([{"id": "LYPF_MissingModifiedGraphics", "state": "on", "data": {"missing": {"type": "boolean"}}}])"),
       "/profile/rules/0/data/missing"},
      {"an absurd number of rules", WithRules(manyRules), "/profile/rules"},
      {"a nesting bomb", Profile(R"({"name": "a", "description": )" + Repeated("[", 100000) + Repeated("]", 100000) + "}"),
       "nested deeper"},
      {"a key twice in one object", Profile(R"({"name": "a", "name": "b"})"), "appears twice"},
      {"bytes that are not UTF-8", Profile("{\"name\": \"\xff\xfe\"}"), "line 1"},
      {"a file too large", Profile(R"({"name": "a", "description": ")" + std::string(5 * 1024 * 1024, 'x') + "\"}"),
       "too large"},
  };
  const std::vector<std::string> before = AppProfileNames();
  // Takes the state file's bytes before the first import. The lambda closes the stream when it
  // returns, so the file is not held open while the imports run.
  const std::string stateBefore = [&] {
    std::ifstream in(Engine().GetStateFilePath());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const BadFile& test = cases[i];
    // Each case gets its own file name, so finding the path in the message proves that it speaks
    // of this file and not of an earlier one.
    const LYFile file = Write("bad" + std::to_string(i) + ".lyprofile", test.fText);
    // The global error code outlasts a call. Without this reset, the kFormatError of the previous
    // case would satisfy the check for this one.
    ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
    WideString error;
    // Starts as something other than kInvalidUID, so the check below shows that a refused import
    // overwrites the caller's value.
    UID imported = 12345;
    EXPECT_EQ(PreflightCmdUtils::ImportProfile(file, &imported, &error), kFormatError) << test.fWhat;
    EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kFormatError) << test.fWhat;
    EXPECT_EQ(imported, kInvalidUID) << test.fWhat;
    const std::string message = error.GetUTF8String();
    EXPECT_NE(message.find(file.GetPathUTF8()), std::string::npos) << test.fWhat << ": " << message;
    EXPECT_NE(message.find(test.fPlace), std::string::npos) << test.fWhat << ": " << message;
    EXPECT_EQ(AppProfileNames(), before) << test.fWhat;
  }
  // Read once after all cases: a write by any of them that is still in the file shows up here,
  // even if the profile names never changed.
  std::ifstream in(Engine().GetStateFilePath());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stateBefore) << "nothing was stored";

  WideString error;
  // A file that can't be read gives kFileError, apart from the kFormatError for bad contents.
  // Passing null for the UID shows that this output is optional.
  EXPECT_EQ(PreflightCmdUtils::ImportProfile(LYFile(fFolder.Path() / "absent.lyprofile"), nullptr, &error), kFileError);
  EXPECT_EQ(PreflightCmdUtils::ImportProfile(LYFile(fFolder.Path()), nullptr, &error), kFileError) << "a folder";
}

TEST_F(ImportExportTest, AValidFileComesInWithItsRulesAndAFreeName) {
  const LYFile file = Write("print.lyprofile", WithRules(R"([
      {"id": "LYPF_ImageResolution", "state": "on",
       "data": {"color_min_res": {"type": "int32", "value": 300}, "color_max_enabled": {"type": "boolean", "value": true},
                "plugin_note": {"type": "string", "value": "kept"}}},
      {"id": "LYPF_MissingFonts", "state": "off"}])"));
  UID imported = kInvalidUID;
  WideString error;
  ASSERT_EQ(PreflightCmdUtils::ImportProfile(file, &imported, &error), kSuccess) << error;
  // The built-in profile stays first and the import is added behind it; the later check of the
  // last name relies on that order.
  EXPECT_EQ(AppProfileNames(), (std::vector<std::string>{kDefaultProfileNameKey, "Print"}));
  InterfacePtr<IPreflightRuleList> rules(AppProfile("Print")->QueryRuleList());
  InterfacePtr<IPreflightRuleInfo> resolution(rules->QueryRule(WideString("LYPF_ImageResolution")));
  EXPECT_TRUE(resolution->IsOn());
  InterfacePtr<IPreflightRuleData> data(resolution->QueryRuleData());
  // The empty ScriptData is the fallback argument, so a missing key could not pass for 300.
  EXPECT_EQ(data->GetData(WideString("color_min_res"), ScriptData()), ScriptData(int32{300}));
  // The file gives no gray_min_res, so 250 has to come from the rule's defaults, merged with the
  // values that were imported.
  EXPECT_EQ(data->GetData(WideString("gray_min_res"), ScriptData()), ScriptData(int32{250})) << "defaults fill in";
  EXPECT_EQ(data->GetData(WideString("plugin_note"), ScriptData()), ScriptData("kept")) << "values of others come along";
  EXPECT_FALSE(InterfacePtr<IPreflightRuleInfo>(rules->QueryRule(WideString("LYPF_MissingFonts")))->IsOn());
  EXPECT_TRUE(InterfacePtr<IPreflightRuleInfo>(rules->QueryRule(WideString("LYPF_OversetText"))) != nullptr)
      << "a rule the file leaves out is there, off";

  // The same file again: the name is taken, so it gets a number.
  ASSERT_EQ(PreflightCmdUtils::ImportProfile(file), kSuccess);
  EXPECT_EQ(AppProfileNames().back(), "Print 1");
}

TEST_F(ImportExportTest, AnExportedProfileImportsAsAnEqualProfile) {
  InterfacePtr<IPreflightProfile> builtIn(AppProfile(kDefaultProfileNameKey));
  const LYFile file(fFolder.Path() / "basic.lyprofile");
  ASSERT_EQ(PreflightCmdUtils::ExportProfile(builtIn.get(), file), kSuccess);
  // Parses the file independently of the importer, so a mistake shared by export and import can't
  // hide. Invalid JSON throws and fails the test.
  const nlohmann::json written = nlohmann::json::parse(std::ifstream(file.GetFileSystemPath()));
  EXPECT_EQ(written["format"], "layoria-preflight-profile");
  EXPECT_EQ(written["version"], 1);
  EXPECT_EQ(written["profile"]["name"], "[Basic]") << "a built-in name goes out as people read it";

  UID imported = kInvalidUID;
  ASSERT_EQ(PreflightCmdUtils::ImportProfile(file, &imported), kSuccess);
  // The built-in profile is stored under its key, not under "[Basic]", so the exported name is
  // free and the import gets it without a number.
  InterfacePtr<IPreflightProfile> copy(AppProfile("[Basic]"));
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsBuiltIn());
  // Compares the rule lists rather than the profiles, since the names and the built-in flag differ
  // by design.
  InterfacePtr<IPreflightRuleList> a(builtIn->QueryRuleList()), b(copy->QueryRuleList());
  EXPECT_TRUE(a->IsEqual(b.get()));
  // Export does not create missing parent folders; it reports a file error.
  EXPECT_EQ(PreflightCmdUtils::ExportProfile(builtIn.get(), LYFile(fFolder.Path() / "no" / "such" / "folder.lyprofile")),
            kFileError);
}

}  // namespace
}  // namespace preflight_engine_test
