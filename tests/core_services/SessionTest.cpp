// The session and its preferences across restarts.
#include <filesystem>

#include <gmock/gmock.h>

#include "host/core/IApplication.h"
#include "host/core/IDataBase.h"
#include "host/core/IObjectModel.h"
#include "host/core/IPreferences.h"
#include "host/core/ISession.h"
#include "layoria/core/Preferences.h"
#include "layoria/core/Session.h"
#include "layoria/core/StateFolder.h"
#include "tests/core_services/CoreServicesFixture.h"
#include "tests/support/TempFolder.h"

namespace core_services_test {
namespace {

// Starts real sessions on a temporary state folder and checks what one leaves for the next.
// Start() creates the session and PreferencesOf() asks it for its preferences. A session ends with
// its last InterfacePtr and only one may run at a time, so the tests close a block or a loop pass
// before starting another. The folder belongs to the fixture and outlives them all, which is how
// values get from one session to the next. A folder that cannot be used gives a null session and
// an error text, whereas a damaged preferences file gives a running session with a warning.
class SessionTest : public CoreServicesTest {
protected:
  // Uses EXPECT because gtest's ASSERT macros need a function that returns void. A failed start is
  // therefore recorded and still returns an empty pointer.
  InterfacePtr<ISession> Start() {
    std::string error;
    InterfacePtr<ISession> session(layoria::Session::Create({fFolder.String()}, &error));
    EXPECT_TRUE(session) << error;
    return session;
  }
  InterfacePtr<IPreferences> PreferencesOf(const InterfacePtr<ISession>& session) {
    return InterfacePtr<IPreferences>(session->QueryPreferences());
  }
  std::string PreferencesPath() const { return (fFolder / layoria::Preferences::kFileName).string(); }

  testsupport::TempFolder fFolder;
};

TEST_F(SessionTest, TheSessionIsTheExecutionContextWhileItRuns) {
  EXPECT_EQ(GetExecutionContextSession(), nullptr);
  {
    InterfacePtr<ISession> session = Start();
    ASSERT_TRUE(session);
    EXPECT_EQ(GetExecutionContextSession(), session.get());
    EXPECT_EQ(session->GetStateFolder(), fFolder.String());

    std::string error;
    // The refusal is a null result with an error text, even though the folder is the same one.
    EXPECT_EQ(layoria::Session::Create({fFolder.String()}, &error), nullptr) << "only one session at a time";
    EXPECT_FALSE(error.empty());

    InterfacePtr<IApplication> application(session->QueryApplication());
    ASSERT_TRUE(application);
    EXPECT_EQ(application->GetApplicationName(), WideString("Layoria"));
    EXPECT_FALSE(application->GetVersionString().empty());

    // The session boss's own object model interface reaches the running one.
    InterfacePtr<IObjectModel> model(session, IID_IOBJECTMODEL);
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->IsClassDefined(kValueBoss));
    EXPECT_EQ(session->GetObjectModel(), fModel.get());

    IDataBase* appDB = session->GetApplicationDataBase();
    ASSERT_NE(appDB, nullptr);
    UID uid = appDB->NewUID(kValueBoss);
    EXPECT_TRUE(appDB->IsValidUID(uid));
  }
  // The pointers taken from the session were declared after it and so were released before it,
  // leaving the session's own reference as the last.
  EXPECT_EQ(GetExecutionContextSession(), nullptr);
}

TEST_F(SessionTest, AStateFolderThatCannotBeMadeStopsTheStart) {
  std::string error;
  // An ordinary file now occupies the path, so no folder of that name can be made.
  ASSERT_TRUE(layoria::StateFolder::WriteFileAtomically((fFolder / "taken").string(), "a file", &error));
  EXPECT_EQ(layoria::Session::Create({(fFolder / "taken").string()}, &error), nullptr);
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
  EXPECT_EQ(GetExecutionContextSession(), nullptr);
}

TEST_F(SessionTest, PreferencesSurviveARestartWithTheirTypes) {
  // 70000 does not fit in 16 bits, where the limit is 32767, and the name holds quotes and
  // non-ASCII letters, which the file must keep intact.
  const std::vector<std::pair<WideString, ScriptData>> values = {
      {"flag", ScriptData(true)},
      {"small", ScriptData(int16(-3))},
      {"count", ScriptData(int32(70000))},
      {"ratio", ScriptData(2.5)},
      {"name", ScriptData("Grüße \"quoted\"")},
  };
  {
    InterfacePtr<ISession> session = Start();
    InterfacePtr<IPreferences> prefs = PreferencesOf(session);
    ASSERT_TRUE(prefs);
    for (const auto& [key, value] : values) EXPECT_EQ(prefs->SetValue(key, value), kSuccess);
    // Set and removed again within the first session, so the second one would show a removal that
    // was not saved.
    EXPECT_EQ(prefs->SetInt32("removed", 1), kSuccess);
    EXPECT_EQ(prefs->RemoveValue("removed"), kSuccess);
  }
  InterfacePtr<ISession> session = Start();
  InterfacePtr<IPreferences> prefs = PreferencesOf(session);
  for (const auto& [key, value] : values) EXPECT_EQ(prefs->GetValue(key), value) << key.GetUTF8String();
  EXPECT_FALSE(prefs->HasValue("removed"));
  EXPECT_EQ(prefs->GetKeys().size(), values.size());
  EXPECT_EQ(prefs->GetInt32("count", 0), 70000);
  // Stored as an int16 and read as an int32: a smaller integer type is converted instead of giving
  // the default.
  EXPECT_EQ(prefs->GetInt32("small", 0), -3);
  EXPECT_EQ(prefs->GetInt32("name", 9), 9) << "a string is no number: the default";
  EXPECT_EQ(prefs->GetBoolean("absent", true), true);
}

TEST_F(SessionTest, APreferenceChangeIsBroadcastOnceWithItsKey) {
  InterfacePtr<ISession> session = Start();
  InterfacePtr<IPreferences> prefs = PreferencesOf(session);
  InterfacePtr<ISubject> subject(session, IID_ISUBJECT);
  auto observer = MakeObserver("prefs");
  WideString seenKey;
  ObserverOf(observer.get())->fOnUpdate = [&] {
    // Copies the key during the call, since the observer holds only an untyped pointer to it. The
    // cast relies on the observer being attached for IID_IPREFERENCES alone, whose changes pass a
    // WideString.
    seenKey = *static_cast<const WideString*>(ObserverOf(observer.get())->fLastChangedBy);
  };
  subject->AttachObserver(ObserverOf(observer.get()), IID_IPREFERENCES);
  prefs->SetInt32("rows", 5);
  prefs->SetInt32("rows", 5);  // unchanged: nothing to tell
  EXPECT_EQ(Log().size(), 1u);
  EXPECT_EQ(seenKey, WideString("rows"));
  subject->DetachObserver(ObserverOf(observer.get()), IID_IPREFERENCES);
}

TEST_F(SessionTest, ABadPreferencesFileIsKeptAsideAndNamedInTheWarning) {
  struct Case {
    const char* fText;
    const char* fPlace;  // expected in the warning
  };
  // Syntax errors are named by position: in "{ not json" the parser expects null after the n and
  // fails at the o, column 4. 1e400 is beyond a double and is reported at its last digit, column
  // 15. Well-formed JSON with wrong contents is named by its JSON path, such as 99999 for an
  // int16.
  const Case cases[] = {
      {"{ not json", "line 1, column 4"},
      {"{\n\"format\": 1e400}", "line 2, column 15"},
      {R"({"format": "layoria-preferences", "version": 1, "values": {"r": {"type": "real", "value": -1e999}}})",
       "number overflow"},
      {R"({"format": ["layoria-preferences"], "version": 1, "values": {}})", "/format"},
      {R"({"format": "other", "version": 1, "values": {}})", "/format"},
      {R"({"format": "layoria-preferences", "version": 2, "values": {}})", "/version"},
      {R"({"format": "layoria-preferences", "version": 1, "values": {"rows": {"type": "int16", "value": 99999}}})",
       "/values/rows"},
  };
  int setAside = 0;  // each one is kept under a name of its own
  for (const Case& c : cases) {
    // The condition is evaluated before the chosen branch. The first pass sees 0 and adds nothing;
    // the second sees 1, raises it to 2 and adds ".1"; the seventh gives ".bad.6".
    const std::string aside = PreferencesPath() + ".bad" + (setAside++ ? "." + std::to_string(setAside - 1) : "");
    std::string error;
    // Replaces whatever the session of the previous pass left at this path.
    ASSERT_TRUE(layoria::StateFolder::WriteFileAtomically(PreferencesPath(), c.fText, &error));
    InterfacePtr<ISession> session = Start();
    auto* impl = dynamic_cast<layoria::Session*>(session.get());
    // Stops the test unless there is exactly one warning, because the lines below index it.
    ASSERT_EQ(impl->GetWarnings().size(), 1u) << c.fText;
    EXPECT_NE(impl->GetWarnings()[0].find(PreferencesPath()), std::string::npos) << impl->GetWarnings()[0];
    EXPECT_NE(impl->GetWarnings()[0].find(c.fPlace), std::string::npos) << impl->GetWarnings()[0];
    std::string kept;
    EXPECT_NE(impl->GetWarnings()[0].find("kept as " + aside), std::string::npos) << impl->GetWarnings()[0];
    ASSERT_TRUE(layoria::StateFolder::ReadFile(aside, &kept, &error));
    EXPECT_EQ(kept, c.fText) << "nothing of the user's file is lost";

    InterfacePtr<IPreferences> prefs = PreferencesOf(session);
    EXPECT_TRUE(prefs->GetKeys().empty());
    EXPECT_EQ(prefs->SetInt32("rows", 3), kSuccess) << "and the preferences work again";
  }
}

}  // namespace
}  // namespace core_services_test
