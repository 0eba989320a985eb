// The application's profiles and options in the state folder: they survive a
// restart of the host, every write replaces the file whole, and a damaged
// file is kept aside rather than lost. Rule data reads back as written.
#include "PreflightTestFixture.h"

#include <fstream>
#include <sstream>

#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/preflight/ProfileJson.h"

namespace preflight_engine_test {
namespace {

class ProfileStorageTest : public PreflightEngineTest {
protected:
  // Asks the engine, so the host must be running. Tests that write the file while the host is
  // stopped take the path beforehand.
  std::filesystem::path StateFile() const { return Engine().GetStateFilePath(); }
  // Hides the base class's non-const Engine, which the const StateFile could not call.
  PreflightEngine& Engine() const { return *fEngine; }
  // A file that is missing or empty gives "", so a comparison with expected text fails rather than
  // throws.
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  InterfacePtr<IPreflightRuleData> DataOf(const std::string& profile, const char* rule) {
    InterfacePtr<IPreflightProfile> stored(AppProfile(profile));
    InterfacePtr<IPreflightRuleList> rules(stored->QueryRuleList());
    InterfacePtr<IPreflightRuleInfo> info(rules->QueryRule(WideString(rule)));
    // Null if the profile has no such rule. The profile itself must exist, as it is used unchecked
    // above.
    return InterfacePtr<IPreflightRuleData>(info ? info->QueryRuleData() : nullptr);
  }
};

// Values of every type, including ones a rule did not start with.
const std::vector<std::pair<const char*, ScriptData>>& Values() {
  // The int16 must not come back as an int32, and the text needs both UTF-8 and escaped quotes to
  // survive JSON. Keep extra_text last: a test below expects it to be the last key.
  static const std::vector<std::pair<const char*, ScriptData>> values{
      {"color_min_res", ScriptData(int32{300})},
      {"color_min_enabled", ScriptData(false)},
      {"extra_int16", ScriptData(int16{-7})},
      {"extra_real", ScriptData(2.5)},
      {"extra_text", ScriptData(WideString("Grüße \"quoted\""))},
  };
  return values;
}

TEST_F(ProfileStorageTest, RuleDataReadsBackAsWrittenTypeIncluded) {
  InterfacePtr<IPreflightRuleRegistry> registry(Manager()->QueryRuleRegistry());
  InterfacePtr<IPreflightRuleInfo> rule(registry->QueryRuleInfo(WideString("LYPF_ImageResolution")));
  ASSERT_TRUE(rule);
  InterfacePtr<IPreflightRuleData> data(rule->QueryRuleData());
  for (const auto& [key, value] : Values()) {
    data->SetData(WideString(key), value);
    // Starts false, so the check below passes only if GetData sets it.
    bool exists = false;
    EXPECT_EQ(data->GetData(WideString(key), ScriptData(), &exists), value) << key;
    EXPECT_TRUE(exists) << key;
    EXPECT_EQ(data->GetDataType(WideString(key)), value.GetType()) << key;
  }
  // Starts true for the opposite reason: GetData has to clear it for an absent key, while handing
  // back the caller's default of 42.
  bool exists = true;
  EXPECT_EQ(data->GetData(WideString("absent"), ScriptData(int32{42}), &exists), ScriptData(int32{42}));
  EXPECT_FALSE(exists);
  EXPECT_EQ(data->GetDataType(WideString("absent")), ScriptData::s_empty);
  std::vector<WideString> keys;
  data->GetDataKeys(keys);
  EXPECT_EQ(keys.front(), WideString("color_max_enabled")) << "the rule's own keys come first, in its order";
  // Keys the rule did not have are added after its own, in the order they were set.
  EXPECT_EQ(keys.back(), WideString("extra_text"));
}

TEST_F(ProfileStorageTest, ProfilesAndOptionsSurviveARestartOfTheHost) {
  UID created = kInvalidUID;
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString("Print", ZmString::kNoTranslate),
                                             ZmString("Line one\nline two", ZmString::kNoTranslate), &created),
            kSuccess);
  InterfacePtr<IPreflightRuleData> data(DataOf("Print", "LYPF_ImageResolution"));
  // These setters, like SetRuleState below, change the profile directly and not through a command,
  // which is why FlushChanges is called before the file is read.
  for (const auto& [key, value] : Values()) data->SetData(WideString(key), value);
  InterfacePtr<IPreflightProfile> print(AppProfile("Print"));
  InterfacePtr<IPreflightRuleInfo> resolution(
      InterfacePtr<IPreflightRuleList>(print->QueryRuleList())->QueryRule(WideString("LYPF_ImageResolution")));
  resolution->SetRuleState(kPreflightRuleOn);
  InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  // Copies the current options first, so that fields not set here keep their values when the whole
  // set is applied.
  options->CopyOptions(AppOptions().get());
  options->SetProfileName(ZmString("Print", ZmString::kNoTranslate));
  options->SetEmbeddedProfilePolicy(IPreflightOptions::kUseWorkingProfile);
  options->SetEmbedWorkingProfileInNewDocuments(true);
  options->SetLayerChoice(IPreflightOptions::kAllLayers);
  ASSERT_EQ(PreflightCmdUtils::SetApplicationOptions(options.get()), kSuccess);
  Engine().FlushChanges();
  const std::string before = Read(StateFile());
  // Lets go of the profile's interfaces before the host they came from is stopped.
  print.reset();
  resolution.reset();
  data.reset();

  StopHost();
  StartHost();

  // The built-in profile stays first in the list after reading; other tests take profile 0 to be
  // the built-in one.
  EXPECT_EQ(AppProfileNames(), (std::vector<std::string>{kDefaultProfileNameKey, "Print"}));
  InterfacePtr<IPreflightProfile> again(AppProfile("Print"));
  EXPECT_EQ(again->GetDescription(), WideString("Line one\nline two"));
  // A name given by a user must come back as plain text; if it turned into a key, it could be
  // translated.
  EXPECT_FALSE(again->GetName().IsTranslatable());
  InterfacePtr<IPreflightProfile> builtIn(AppProfile(kDefaultProfileNameKey));
  EXPECT_TRUE(builtIn->GetName().IsTranslatable()) << "the built-in profile's name stays a key";
  InterfacePtr<IPreflightRuleData> reread(DataOf("Print", "LYPF_ImageResolution"));
  for (const auto& [key, value] : Values()) EXPECT_EQ(reread->GetData(WideString(key), ScriptData()), value) << key;
  InterfacePtr<IPreflightRuleInfo> rule(
      InterfacePtr<IPreflightRuleList>(again->QueryRuleList())->QueryRule(WideString("LYPF_ImageResolution")));
  EXPECT_TRUE(rule->IsOn());
  InterfacePtr<IPreflightOptions> app(AppOptions());
  EXPECT_EQ(app->GetProfileName(), WideString("Print"));
  EXPECT_EQ(app->GetEmbeddedProfilePolicy(), IPreflightOptions::kUseWorkingProfile);
  EXPECT_TRUE(app->GetEmbedWorkingProfileInNewDocuments());
  EXPECT_EQ(app->GetLayerChoice(), IPreflightOptions::kAllLayers);
  Engine().SaveApplicationState();
  // Compares the text byte for byte, so the order of profiles and keys and the form of numbers
  // must all be stable across a read and a write.
  EXPECT_EQ(Read(StateFile()), before) << "reading and writing again changes nothing";
}

TEST_F(ProfileStorageTest, EveryWriteReplacesTheWholeFileAndLeavesNoTemporaryFiles) {
  const std::filesystem::path folder = StateFile().parent_path();
  for (int i = 0; i < 5; ++i) {
    // The file is read right after the command with no FlushChanges between, so the command itself
    // must have written it.
    ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString("P" + std::to_string(i), ZmString::kNoTranslate), ZmString()),
              kSuccess);
    // Whatever a reader finds is a whole, valid state file with every profile so far.
    const nlohmann::json state = nlohmann::json::parse(Read(StateFile()));
    EXPECT_EQ(state["format"], "layoria-preflight-state");
    // The built-in profile plus the i + 1 created so far: 2 in the first round, 6 in the last.
    EXPECT_EQ(state["profiles"].size(), static_cast<std::size_t>(i + 2));
  }
  // preferences.json shares the folder and is allowed; any other name counts as a leftover of a
  // write.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_TRUE(entry.path().filename() == "preflight.json" || entry.path().filename() == "preferences.json")
        << "left behind: " << entry.path();

  // A write that cannot happen leaves what is there and says why.
  std::filesystem::path blocker = StateFile();
  std::filesystem::remove(blocker);
  std::filesystem::create_directory(blocker);
  // Makes the directory in the file's place non-empty, so it can be neither replaced by a file nor
  // taken away by a plain remove.
  std::filesystem::create_directory(blocker / "keep");
  // The command still succeeds, because the profile now exists in memory. Only the save failed,
  // and GetLastSaveError is where that shows.
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString("Blocked", ZmString::kNoTranslate), ZmString()), kSuccess);
  EXPECT_FALSE(Engine().GetLastSaveError().empty());
  EXPECT_TRUE(std::filesystem::is_directory(blocker / "keep"));
  std::filesystem::remove_all(blocker);
  // With the way clear, the save writes what is in memory, including "Blocked", and a success
  // empties the last error.
  EXPECT_TRUE(Engine().SaveApplicationState());
  EXPECT_TRUE(Engine().GetLastSaveError().empty());
  EXPECT_NE(Read(StateFile()).find("Blocked"), std::string::npos);
}

TEST_F(ProfileStorageTest, ADamagedStateFileIsMovedAsideAndTheBuiltInProfileRemains) {
  const std::filesystem::path state = StateFile();
  // The cases fail at different depths. The first is cut off in mid-object, while {"format": 4} is
  // valid JSON whose fault shows only when the value is used as text. 1e400 is beyond the range of
  // a double, which ends near 1.8e308.
  const std::vector<std::pair<const char*, std::string>> damaged{
      {"not JSON", "{ \"format\": "},
      {"another format", R"({"format": "something-else", "version": 1, "profiles": []})"},
      {"a newer version", R"({"format": "layoria-preflight-state", "version": 9, "profiles": []})"},
      {"a bad profile", R"({"format": "layoria-preflight-state", "version": 1, "profiles": [{"name": ""}]})"},
      {"a format that is a number", R"({"format": 4})"},
      {"a version that is text", R"({"format": "layoria-preflight-state", "version": "1", "profiles": []})"},
      {"a number out of range", R"({"format": "layoria-preflight-state", "version": 1e400, "profiles": []})"},
      {"nested too deeply", R"({"format": "layoria-preflight-state", "x": )" + std::string(100000, '[')},
  };
  for (const auto& [what, text] : damaged) {
    StopHost();
    // Clears the previous round's copy. Otherwise this round's file would be moved to ".bad.1" and
    // the check of ".bad" would read the old text.
    std::filesystem::remove(state.string() + ".bad");
    { std::ofstream(state) << text; }
    StartHost();
    // None of the damaged texts may add a profile, not even the one whose envelope is right and
    // whose profile has an empty name.
    EXPECT_EQ(AppProfileNames(), std::vector<std::string>{kDefaultProfileNameKey}) << what;
    ASSERT_FALSE(Engine().GetWarnings().empty()) << what;
    // The newest warning must name the state file by its full path, so a user can find it.
    EXPECT_NE(Engine().GetWarnings().back().find(state.string()), std::string::npos) << what;
    EXPECT_EQ(Read(state.string() + ".bad"), text) << what << ": the damaged file is kept";
  }
}

TEST_F(ProfileStorageTest, EachDamagedStateFileIsKeptUnderANameOfItsOwn) {
  const std::string state = StateFile().string();
  const std::vector<std::string> asides{state + ".bad", state + ".bad.1", state + ".bad.2"};
  // Earlier copies are left in place here, so round 0 goes to ".bad", round 1 to ".bad.1" and
  // round 2 to ".bad.2".
  for (std::size_t n = 0; n < asides.size(); ++n) {
    StopHost();
    { std::ofstream(state) << "{ damaged " << n; }
    StartHost();
    ASSERT_FALSE(Engine().GetWarnings().empty());
    EXPECT_NE(Engine().GetWarnings().back().find("moved aside to " + asides[n]), std::string::npos)
        << Engine().GetWarnings().back();
  }
  // Read only after all rounds, to show that no later move overwrote an earlier copy.
  for (std::size_t n = 0; n < asides.size(); ++n) EXPECT_EQ(Read(asides[n]), "{ damaged " + std::to_string(n));
}

TEST_F(ProfileStorageTest, WhatTheReaderWouldRefuseIsNeverWrittenAndTheStoredFileStays) {
  // Profiles that fit the limit when stored compactly, but not as the host writes them.
  ASSERT_TRUE(Engine().SaveApplicationState());
  nlohmann::json root = nlohmann::json::parse(Read(StateFile()));
  const nlohmann::json one = root["profiles"][0];
  // The 40 spare bytes make room for the comma and for a name longer than the original's.
  const std::size_t each = one.dump().size() + 40;
  // Fills about nine tenths of the limit. With a limit of 1000 bytes and 100 per profile, it would
  // be 1000 * 9 / 10 / 100 = 9 copies.
  const std::size_t count = layoria::preflight::ProfileLimits::kMaxFileBytes * 9 / 10 / each;
  root["profiles"] = nlohmann::json::array();
  for (std::size_t n = 0; n < count; ++n) {
    nlohmann::json copy = one;
    copy["name"] = "Copy " + std::to_string(n);
    root["profiles"].push_back(std::move(copy));
  }
  const std::string stored = root.dump();
  ASSERT_LE(stored.size(), layoria::preflight::ProfileLimits::kMaxFileBytes);
  // dump(2) adds line breaks and indents, which take the same data over the limit. The two asserts
  // stop the test if a change in the profile's size or the limit makes the set-up pointless.
  ASSERT_GT(root.dump(2).size() + 1, layoria::preflight::ProfileLimits::kMaxFileBytes);
  const std::filesystem::path state = StateFile();
  StopHost();
  { std::ofstream(state) << stored; }
  StartHost();
  EXPECT_TRUE(Engine().GetWarnings().empty());
  // The stored file holds only the copies, so the engine adds the built-in profile itself.
  ASSERT_EQ(AppProfileNames().size(), count + 1);  // and the built-in one

  // The save has to be refused before the file is touched, since the next checks expect the same
  // bytes as stored.
  EXPECT_FALSE(Engine().SaveApplicationState());
  EXPECT_NE(Engine().GetLastSaveError().find(StateFile().string() + ": not saved:"), std::string::npos)
      << Engine().GetLastSaveError();
  EXPECT_EQ(Read(StateFile()), stored) << "the stored profiles are all kept";
  // A second restart shows that the file left behind still loads in full and is not taken for a
  // damaged one.
  StopHost();
  StartHost();
  EXPECT_EQ(AppProfileNames().size(), count + 1);
  EXPECT_FALSE(std::filesystem::exists(StateFile().string() + ".bad"));
}

}  // namespace
}  // namespace preflight_engine_test
