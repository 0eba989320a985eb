/*
 * Sets up and reads back the state the profile tests work on: profiles stored in the application,
 * copies embedded in documents, and the working copies behind the dialog's panel. Profiles are
 * created and embedded through the preflight commands and then read through lists queried anew, so
 * what a test compares comes from the host. The dialog's manager and utilities are interfaces of
 * one panel, made in HostStarted, which must therefore have run before a dialog or alert helper is
 * used.
 */
#include "tests/profiles/ProfilesFixture.h"

#include "host/core/CmdUtils.h"
#include "host/core/ICommand.h"
#include "host/core/LYFile.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/RsrcSpec.h"
#include "plugin/PrelumenIDs.h"
#include "tests/support/DocumentBuilder.h"

namespace profilestest {

void ProfilesTest::HostStarted() {
  fDialogs.reset(DialogDriverUtils::QueryDialogDriver());
  // The manager and the utilities are queried from this view, so without it Manager() and
  // DlgUtils() have nothing to ask; the assertion reports that here, where the cause is plain.
  fPanel.reset(CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, kProfileDlgRsrcID)));
  ASSERT_TRUE(fPanel) << "the profiles dialog's view";
}

void ProfilesTest::HostStopping() {
  // Both references are let go here and not left to the fixture's destructor, the panel first, in
  // the reverse of the order they were taken.
  fPanel.reset();
  fDialogs.reset();
}

InterfacePtr<IPreflightProfileList> ProfilesTest::AppProfiles() const {
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  return InterfacePtr<IPreflightProfileList>(engine ? engine->QueryApplicationProfileList() : nullptr);
}

UID ProfilesTest::AddProfile(const std::string& name, const std::string& description) {
  // Returned as it is when the command fails without setting it; the expectation below records the
  // failure but does not end the test.
  UID uid = kInvalidUID;
  EXPECT_EQ(PreflightCmdUtils::CreateProfile(ZmString(name, ZmString::kNoTranslate),
                                             ZmString(description, ZmString::kNoTranslate), &uid),
            kSuccess)
      << name;
  return uid;
}

InterfacePtr<IPreflightProfile> ProfilesTest::StoredProfile(const std::string& name) const {
  return InterfacePtr<IPreflightProfile>(AppProfiles()->QueryProfileByName(WideString(name)));
}

namespace {
std::vector<std::string> NamesOf(const IPreflightProfileList* list) {
  std::vector<std::string> names;
  // A null list gives no names, so it reads the same as a list without profiles.
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    // A profile that can't be had still takes its place, so the names after it keep their
    // positions.
    names.push_back(profile ? profile->GetName().GetUTF8String() : "?");
  }
  return names;
}
}  // namespace

std::vector<std::string> ProfilesTest::StoredNames() const { return NamesOf(AppProfiles().get()); }

std::vector<std::string> ProfilesTest::EmbeddedNames(IDataBase* document) const {
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> embedded(engine->QueryProfileList(document));
  return NamesOf(embedded.get());
}

IDataBase* ProfilesTest::OpenDocument(const std::string& name, const std::string& embed) {
  const std::filesystem::path file = testsupport::DocumentBuilder(name).Text(1, "Hello").Save(fFolder.Path());
  Utils<IDocumentCmdUtils> commands;
  InterfacePtr<ICommand> open(commands->CreateOpenDocCommand(LYFile(file.string()), kSuppressUI));
  if (!open || CmdUtils::ProcessCommand(open.get()) != kSuccess) return nullptr;
  // The database is taken from the front document, so the one just opened has to be in front.
  IDocument* front = Utils<ILayoutUIUtils>()->GetFrontDocument();
  IDataBase* db = front ? ::GetDataBase(front) : nullptr;
  if (db && !embed.empty()) {
    InterfacePtr<IPreflightProfile> stored(StoredProfile(embed));
    EXPECT_EQ(PreflightCmdUtils::EmbedProfile(::GetUIDRef(stored.get()), db), kSuccess) << embed;
    CmdUtils::GetCommandProcessor()->ClearHistory(db);
  }
  return db;
}

InterfacePtr<IPreflightDlgProfileManager> ProfilesTest::Manager() const {
  return InterfacePtr<IPreflightDlgProfileManager>(fPanel, IID_IPREFLIGHTDLGPROFILEMANAGER);
}

InterfacePtr<IProfileDlgUtils> ProfilesTest::DlgUtils() const {
  return InterfacePtr<IProfileDlgUtils>(fPanel, IID_IPROFILEDLGUTILS);
}

std::vector<std::string> ProfilesTest::WorkingNames() const {
  std::vector<std::string> names;
  InterfacePtr<IPreflightDlgProfileManager> manager(Manager());
  for (int32 n = 0; n < manager->GetProfileCount(); ++n) names.push_back(Text(Working(n)->GetName()));
  return names;
}

InterfacePtr<IPreflightProfile> ProfilesTest::Working(int32 n) const {
  return InterfacePtr<IPreflightProfile>(Manager()->QueryNthProfile(n));
}

bool ProfilesTest::RuleIsOn(const IPreflightProfile* profile, const std::string& ruleID) {
  InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
  InterfacePtr<IPreflightRuleInfo> rule(rules ? rules->QueryRule(PreflightRuleID(ruleID)) : nullptr);
  // A missing rule list, a missing rule and a rule that is off all give false; a test that must
  // tell them apart has to look further.
  return rule && rule->IsOn();
}

void ProfilesTest::SetRuleOn(const IPreflightProfile* profile, const std::string& ruleID, bool on) {
  InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
  InterfacePtr<IPreflightRuleInfo> rule(rules ? rules->QueryRule(PreflightRuleID(ruleID)) : nullptr);
  // Unlike in RuleIsOn, a missing rule is a failure here, as the test would go on with a state it
  // did not set. The assertion leaves this function, not the calling test.
  ASSERT_TRUE(rule) << ruleID;
  rule->SetRuleState(on ? kPreflightRuleOn : kPreflightRuleOff);
}

void ProfilesTest::AnswerAlert(int16 button) {
  AlertAnswer answer;
  answer.fButton = button;
  // The answer waits in the driver's queue, so this is called before the action that raises the
  // alert.
  fDialogs->QueueAlertAnswer(answer);
}

std::vector<std::string> ProfilesTest::AlertMessages() const {
  std::vector<std::string> messages;
  for (const AlertRecord& alert : fDialogs->GetAlertRecords()) messages.push_back(Text(alert.fMessage));
  return messages;
}

}  // namespace profilestest
