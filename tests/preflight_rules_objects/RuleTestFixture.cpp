/*
 * Runs one rule over one document through the host's own preflight interfaces. HostStarted takes
 * the engine from the host. Check then makes a profile, opens the document in the engine, points
 * the document's options at that profile, runs the engine until it settles and returns the results
 * of the document's process. Checked documents stay open in fOpen until HostStopping closes them,
 * so one test can call Check several times. InstanceKeys and FindRecord walk the record tree that
 * comes back.
 */
#include "RuleTestFixture.h"

#include <functional>

#include "host/core/IObjectModel.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/doc/DocumentFile.h"

namespace preflight_rules_objects_test {

// |body| follows a comma and must hold at least one member without outer braces: "\"pages\": []"
// gives {"format": "layoria-document", "version": 1, "pages": []}.
doc::Document DocumentFrom(const std::string& body, const std::filesystem::path& file) {
  return doc::DocumentFile::Parse(R"({"format": "layoria-document", "version": 1, )" + body + "}", file);
}

void RuleTest::HostStarted() {
  fEngine = layoria::preflight::PreflightEngine::Current();
  ASSERT_TRUE(fEngine);
}

void RuleTest::HostStopping() {
  // The engine was given raw pointers to each data base and model, so it must close them before
  // clear() frees them. fEngine is null when HostStarted failed.
  for (Open& open : fOpen)
    if (fEngine) fEngine->CloseDocument(open.fDataBase.get());
  fOpen.clear();
  fEngine = nullptr;
}

InterfacePtr<IPreflightResults> RuleTest::Check(const std::string& ruleID, const std::vector<RuleValue>& values,
                                                doc::Document document, const CheckOptions& checkOptions) {
  // A profile of its own for each check: only the rule on, with the values.
  const ZmString name("Rules " + std::to_string(++fProfiles), ZmString::kNoTranslate);
  UID uid = kInvalidUID;
  EXPECT_EQ(PreflightCmdUtils::CreateProfile(name, ZmString(), &uid), kSuccess);
  InterfacePtr<IPreflightProfileList> profiles(Manager()->QueryApplicationProfileList());
  InterfacePtr<IPreflightProfile> profile(profiles->QueryProfileByName(name));
  if (!profile) return InterfacePtr<IPreflightResults>();
  InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
  bool found = false;
  for (int32 n = 0; n < rules->GetRuleCount(); ++n) {
    InterfacePtr<IPreflightRuleInfo> rule(rules->QueryNthRule(n));
    const bool mine = rule->GetRuleID() == WideString(ruleID);
    found = found || mine;
    rule->SetRuleState(mine ? kPreflightRuleOn : kPreflightRuleOff);
    if (!mine) continue;
    InterfacePtr<IPreflightRuleData> data(rule->QueryRuleData());
    for (const auto& [key, value] : values) {
      // A misspelt key or a value of the wrong type is reported here, where it would otherwise
      // look like a rule that ignores its parameter.
      EXPECT_EQ(data->GetDataType(WideString(key)), value.GetType()) << ruleID << " has no " << key << " of that type";
      data->SetData(WideString(key), value);
    }
  }
  EXPECT_TRUE(found) << ruleID << " is not in the profile";
  Engine().FlushChanges();

  Open open;
  // The name is read before the next line moves |document| away.
  open.fDataBase = std::make_unique<layoria::DataBase>(WideString(document.name));
  open.fModel = std::make_unique<doc::Document>(std::move(document));
  Engine().OpenDocument(open.fDataBase.get(), open.fModel.get(), false);
  // Taken before the move into fOpen. The DataBase itself stays where it is on the heap, so |db|
  // holds even when the vector grows.
  IDataBase* db = open.fDataBase.get();
  fOpen.push_back(std::move(open));

  InterfacePtr<IPreflightOptions> current(Manager()->QueryOptions(db));
  InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  // Starting from the document's current options keeps the settings that are not set below.
  options->CopyOptions(current.get());
  options->SetUseEmbeddedProfile(false);
  options->SetProfileName(name);
  options->SetLayerChoice(checkOptions.fLayerChoice);
  options->SetIncludePasteboard(checkOptions.fIncludePasteboard);
  options->SetIncludeNonPrinting(checkOptions.fIncludeNonPrinting);
  EXPECT_EQ(PreflightCmdUtils::SetDocumentOptions(db, options.get()), kSuccess);
  Engine().RunUntilSettled();

  InterfacePtr<IPreflightProcessManager> processes(Manager()->QueryProcessManager());
  const uint32 key = processes->GetDocumentProcessKey(db);
  InterfacePtr<IPreflightProcess> process(processes->QueryProcess(kPreflightDocumentProcessBoss, key));
  EXPECT_TRUE(process);
  return InterfacePtr<IPreflightResults>(process ? process->QueryResults() : nullptr);
}

std::vector<std::string> RuleTest::InstanceKeys(const IPreflightResults* results) {
  std::vector<std::string> keys;
  if (!results) return keys;
  // A std::function, since the lambda has to call itself. A record comes before its children, and
  // ID 0 ends a list of siblings.
  std::function<void(PreflightRecordID)> walk = [&](PreflightRecordID id) {
    const PreflightResultRecord* record = results->GetRecord(id);
    if (record && record->IsErrorInstance()) keys.push_back(record->GetKey().GetUTF8String());
    for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) walk(c);
  };
  walk(results->GetRootRecordID());
  return keys;
}

PreflightRecordID RuleTest::FindRecord(const IPreflightResults* results, const std::string& key) {
  PreflightRecordID found = 0;
  std::function<void(PreflightRecordID)> walk = [&](PreflightRecordID id) {
    const PreflightResultRecord* record = results->GetRecord(id);
    // 0 doubles as "not found yet", which also stops the loops once a record matches. |results|
    // must not be null here, unlike in InstanceKeys.
    if (!found && record && record->GetKey().GetUTF8String() == key) found = id;
    for (PreflightRecordID c = results->GetFirstChild(id); c != 0 && !found; c = results->GetNextSibling(c)) walk(c);
  };
  walk(results->GetRootRecordID());
  return found;
}

}  // namespace preflight_rules_objects_test
