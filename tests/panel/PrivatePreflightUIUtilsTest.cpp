// The preflight UI's shared utilities in the host: embedding and
// unembedding with the user's confirmation, the profile that applies to the
// front document, preflight on and off, and the report file chosen through
// the host's save dialog.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/core/LYFile.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightReportWriter.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/action/ActionIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/dialog/FileDialogSpec.h"
#include "preflightui/source/utils/PreflightUIUtilsIDs.h"
#include "tests/panel/ControlsFixture.h"

namespace paneltest {
namespace {

namespace fs = std::filesystem;

// Fixture for tests that need an embedded profile with or without an application profile of the
// same name; that one difference decides below whether embedding or unembedding asks the user.
class PrivatePreflightUIUtilsTest : public ControlsTest {
protected:
  // The front document, embedding |embedded| and then losing its
  // application namesake when |orphan|.
  IDataBase* OpenWithEmbedded(const std::string& embedded, bool orphan) {
    // The application profile has to exist before Embed can refer to it by name, and it is deleted
    // only afterwards. With |orphan| the document then holds the only copy.
    CreateProfile(embedded);
    IDataBase* db = Open(WriteDocument("brochure", 1));
    Embed(db, embedded);
    if (orphan) DeleteProfile(embedded);
    return db;
  }
  // Looks the name up afresh on each call and gives null when the application has no such profile.
  // The InterfacePtr drops its reference on return, so the result is borrowed: use it at once and
  // don't hold it across a DeleteProfile.
  IPreflightProfile* AppProfile(const std::string& name) {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    InterfacePtr<IPreflightProfileList> profiles(engine->QueryApplicationProfileList());
    InterfacePtr<IPreflightProfile> profile(profiles->QueryProfileByName(WideString(name)));
    return profile.get();  // the list keeps it
  }
  // With no alert recorded this gives an empty string, so a comparison fails cleanly instead of
  // calling back() on an empty list.
  std::string LastAlert() const {
    const auto records = Dialogs()->GetAlertRecords();
    return records.empty() ? "" : records.back().fMessage.GetUTF8String();
  }
};

TEST_F(PrivatePreflightUIUtilsTest, EmbeddingOverAProfileThatExistsNowhereElseAsksFirst) {
  IDataBase* db = OpenWithEmbedded("Press", true);
  CreateProfile("Web");
  // The expected question is built from the same string key, with the profile name filled in, so
  // the test doesn't depend on the wording in any language.
  ZmString question("kEmbeddingHasUnembedProfileDoesNotExist");
  question.ReplaceStringParameters(WideString("Press"));

  // The answer is queued before the call because the alert is raised and answered inside it.
  // Button 2 comes back as kCancel, button 1 goes ahead.
  Dialogs()->QueueAlertAnswer(AlertAnswer::Button(2));
  EXPECT_EQ(Utils()->EmbedProfileInDocument(EmbeddedProfiles(db), AppProfile("Web")), kCancel);
  EXPECT_EQ(LastAlert(), question.GetUTF8String());
  EXPECT_EQ(EmbeddedName(db), "Press") << "cancelling leaves the document as it was";

  // Asking a second time works only because the cancelled call left "Press" embedded and still
  // without a namesake.
  Dialogs()->QueueAlertAnswer(AlertAnswer::Button(1));
  EXPECT_EQ(Utils()->EmbedProfileInDocument(EmbeddedProfiles(db), AppProfile("Web")), kSuccess);
  EXPECT_EQ(EmbeddedName(db), "Web");
  EXPECT_TRUE(Dialogs()->GetFailures().empty());
}

// "Press" still exists in the application here, so replacing the embedded copy loses nothing. No
// answer is queued, and the single check at the end covers both calls.
TEST_F(PrivatePreflightUIUtilsTest, EmbeddingOverAProfileWithANamesakeOrIntoNoneAsksNothing) {
  IDataBase* db = OpenWithEmbedded("Press", false);
  CreateProfile("Web");
  EXPECT_EQ(Utils()->EmbedProfileInDocument(EmbeddedProfiles(db), AppProfile("Web")), kSuccess);
  EXPECT_EQ(EmbeddedName(db), "Web");
  // Without a profile only the question is asked, and there is none to ask.
  EXPECT_EQ(Utils()->EmbedProfileInDocument(EmbeddedProfiles(db), nullptr), kSuccess);
  EXPECT_TRUE(Dialogs()->GetAlertRecords().empty());
}

TEST_F(PrivatePreflightUIUtilsTest, UnembeddingAskWhenAnApplicationProfileHasTheName) {
  IDataBase* db = OpenWithEmbedded("Press", false);
  // Index 0 is the document's only embedded profile. The reference is held across both calls,
  // since the second one takes the profile out of the document.
  InterfacePtr<IPreflightProfile> embedded(EmbeddedProfiles(db)->QueryNthProfile(0));

  Dialogs()->QueueAlertAnswer(AlertAnswer::Button(2));
  EXPECT_EQ(Utils()->UnembedProfileFromDocument(EmbeddedProfiles(db), embedded.get()), kCancel);
  EXPECT_EQ(LastAlert(), Shown("kSameProfileNameUnembedingNotSaved"));
  EXPECT_EQ(EmbeddedName(db), "Press");

  // Agreeing removes the embedded profile, and EmbeddedName then gives an empty string.
  Dialogs()->QueueAlertAnswer(AlertAnswer::Button(1));
  EXPECT_EQ(Utils()->UnembedProfileFromDocument(EmbeddedProfiles(db), embedded.get()), kSuccess);
  EXPECT_EQ(EmbeddedName(db), "");
}

// The reverse of the test above: the name is free in the application, so there is nothing to
// confirm and the profile moves there. AppProfile finds "Press" again although OpenWithEmbedded
// had deleted it.
TEST_F(PrivatePreflightUIUtilsTest, UnembeddingAProfileWithoutANamesakeKeepsItAmongTheApplicationProfiles) {
  IDataBase* db = OpenWithEmbedded("Press", true);
  InterfacePtr<IPreflightProfile> embedded(EmbeddedProfiles(db)->QueryNthProfile(0));
  EXPECT_EQ(Utils()->UnembedProfileFromDocument(EmbeddedProfiles(db), embedded.get()), kSuccess);
  EXPECT_TRUE(Dialogs()->GetAlertRecords().empty());
  EXPECT_EQ(EmbeddedName(db), "");
  EXPECT_TRUE(AppProfile("Press")) << "the user's profile is not lost";
}

TEST_F(PrivatePreflightUIUtilsTest, TheActiveProfileFollowsTheOptionsAndFallsBack) {
  struct Case {
    const char* fOptionsName;
    bool fUseEmbedded;
    bool fFallBack;
    // The stored name, so the built-in profile appears as its key and not as the "[Basic]" a user
    // sees.
    const char* fExpected;
  };
  // The fall-back matters only when an embedded profile is wanted: the last row sets it with
  // fUseEmbedded off, and "Gone" still ends at the built-in profile although "Press" is embedded.
  const Case cases[] = {
      {"Press", true, false, "Press"},                  // the embedded one named
      {"Gone", true, true, "Press"},                    // missing, with the fall-back: the first embedded
      {"Web", true, false, "Web"},                      // missing, without: the application profile of that name
      {"Gone", true, false, "kDefaultProfileName"},     // neither: the built-in profile
      {"Web", false, true, "Web"},                      // not embedded: the application profile
      {"Gone", false, true, "kDefaultProfileName"},
  };
  // "Press" is orphaned so that it can only come from the document, while "Web" is only in the
  // application. The name returned therefore tells which list was used.
  IDataBase* db = OpenWithEmbedded("Press", true);
  CreateProfile("Web");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fOptionsName) + (c.fUseEmbedded ? " embedded" : "") + (c.fFallBack ? " fall-back" : ""));
    // Options are changed on a copy and set through the command utility. Each row overwrites both
    // the name and the embedded flag, so nothing of the previous row's choice carries over.
    InterfacePtr<IPreflightOptions> copy(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    copy->CopyOptions(Options(db));
    // Text() marks the name as plain text; a ZmString made directly from a literal counts as a
    // string key.
    copy->SetProfileName(ZmString::Text(WideString(c.fOptionsName)));
    copy->SetUseEmbeddedProfile(c.fUseEmbedded);
    ASSERT_EQ(PreflightCmdUtils::SetDocumentOptions(db, copy.get()), kSuccess);
    bool16 fallBack = c.fFallBack;
    InterfacePtr<IPreflightProfile> active(Utils()->QueryActiveProfileFromActiveSelection(fallBack));
    ASSERT_TRUE(active);
    EXPECT_EQ(active->GetName().GetUTF8String(), c.fExpected);
  }
}

TEST_F(PrivatePreflightUIUtilsTest, WithoutADocumentTheWorkingProfileApplies) {
  CreateProfile("Web");
  InterfacePtr<IPreflightOptions> copy(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  // A null database stands for the application's own options, which are what apply with no
  // document open.
  copy->CopyOptions(Options(nullptr));
  copy->SetProfileName(ZmString("Web"));
  ASSERT_EQ(PreflightCmdUtils::SetApplicationOptions(copy.get()), kSuccess);
  bool16 fallBack = true;
  InterfacePtr<IPreflightProfile> active(Utils()->QueryActiveProfileFromActiveSelection(fallBack));
  ASSERT_TRUE(active);
  EXPECT_EQ(active->GetName().GetUTF8String(), "Web");
}

TEST_F(PrivatePreflightUIUtilsTest, ThePanelsProfileIsReadFromItsDropDownWithoutTheDecoration) {
  struct Case {
    // An index into the whole list, separator included. Entry 2 is the separator, so no row picks
    // it.
    int32 fEntry;  // of "[Basic] (working)", "Press (embedded)", "-", "Press", "Web"
    const char* fName;
    bool fWorking;
    bool fEmbedded;
  };
  // Entries 1 and 3 both give "Press"; only the embedded flag tells them apart. Entry 0 must give
  // the stored key, not the translated name on show.
  const Case cases[] = {{0, "kDefaultProfileName", true, false},
                        {1, "Press", false, true},
                        {3, "Press", false, false},
                        {4, "Web", false, false}};
  ZmString name;
  // Both flags start as true so that the call has to clear them; false would pass even if it did
  // nothing.
  bool16 working = true, embedded = true;
  Utils()->GetPanelProfileName(name, working, embedded);
  EXPECT_TRUE(name.empty() && !working && !embedded) << "without the panel";

  // The application's "Press" is kept, which puts that name in the list twice. The profiles are
  // made before the panel is shown, so the entry numbers match the table.
  OpenWithEmbedded("Press", false);
  CreateProfile("Web");
  ShowPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fEntry);
    ASSERT_TRUE(Driver()->PickListItem(kPreflightUIProfileDropDownWID, c.fEntry)) << Driver()->GetLastFailure();
    // Lets the panel handle the pick before its state is read.
    PumpIdle();
    Utils()->GetPanelProfileName(name, working, embedded);
    EXPECT_EQ(name.GetUTF8String(), c.fName);
    EXPECT_EQ(working != 0, c.fWorking);
    EXPECT_EQ(embedded != 0, c.fEmbedded);
  }
}

TEST_F(PrivatePreflightUIUtilsTest, TogglingTwiceLeavesTheDocumentAsItWas) {
  IDataBase* db = Open(WriteDocument("brochure", 1));
  // A new document starts with preflight on. IsPreflightOn and GetPreflightOff have opposite
  // senses, and both are checked after each toggle.
  ASSERT_TRUE(Utils()->IsPreflightOn(db));
  Utils()->TogglePreflight(db);
  EXPECT_FALSE(Utils()->IsPreflightOn(db));
  EXPECT_TRUE(Options(db)->GetPreflightOff());
  Utils()->TogglePreflight(db);
  EXPECT_TRUE(Utils()->IsPreflightOn(db));
  EXPECT_FALSE(Options(db)->GetPreflightOff());
  // Without a database there is nothing to switch, and new documents keep the application's setting.
  Utils()->TogglePreflight(nullptr);
  EXPECT_TRUE(Utils()->IsPreflightOn(nullptr));
}

class ReportFileTest : public PrivatePreflightUIUtilsTest {
protected:
  // Replaces the results held by the fixture, so a pointer from an earlier call must not be used
  // after the next one.
  IPreflightResults* Results() {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    fResults.reset(engine->CreateResults());
    return fResults.get();
  }
  // Each call works on fresh results. A test that reads fResults afterwards must call this first.
  bool Choose(LYFile* file) {
    return Utils()->ChooseReportFile(Results(), WideString("brochure.lydoc"), false, ZmString("kDefaultProfileName"), file);
  }
  InterfacePtr<IPreflightResults> fResults;
};

TEST_F(ReportFileTest, TheSaveDialogProposesTheDefaultFileAndGivesTheChoice) {
  // The name differs from the proposed one, so an equal result shows that the user's choice is
  // returned and not the default.
  const LYFile wanted((fFolder.Path() / "report.html").string());
  Dialogs()->QueueFileAnswer(FileAnswer::Choose(wanted));
  LYFile chosen;
  ASSERT_TRUE(Choose(&chosen));
  EXPECT_EQ(chosen, wanted);
  EXPECT_FALSE(fs::exists(wanted.GetFileSystemPath())) << "choosing writes nothing";

  const auto records = Dialogs()->GetFileDialogRecords();
  // Stops the test here if no dialog came up, since back() needs a record.
  ASSERT_EQ(records.size(), 1u);
  const FileDialogRecord& record = records.back();
  EXPECT_EQ(record.fKind, FileDialogSpec::kSave);
  EXPECT_EQ(record.fTitle.GetUTF8String(), Shown("kPreflightSaveReportTitle"));
  EXPECT_EQ(record.fProposedName.GetUTF8String(), "brochure Preflight Report.html") << "the name alone, no folder";
  EXPECT_EQ(record.fOptions, FileDialogSpec::kAppendFilterExtension);
  // One filter per file type of the writer, its label first.
  LYFile defaultFile;
  std::vector<IPreflightReportWriter::FileType> types;
  // The writer is another interface on the same results object, which is why fResults outlives
  // Choose.
  InterfacePtr<IPreflightReportWriter> writer(fResults, IID_IPREFLIGHTREPORTWRITER);
  ASSERT_EQ(writer->GetDefaultReportFile(WideString("brochure.lydoc"), false, ZmString(), &defaultFile, &types), kSuccess);
  // Must hold before the loop, which indexes both lists with the same i.
  ASSERT_EQ(record.fFilters.size(), types.size());
  for (std::size_t i = 0; i < types.size(); ++i)
    EXPECT_EQ(record.fFilters[i].GetUTF8String(),
              types[i].second.GetUTF8String() + " (" + types[i].first.GetUTF8String() + ")");
}

TEST_F(ReportFileTest, CancellingOrAFolderThatCannotBeWrittenGivesNoFile) {
  struct Case {
    const char* fWhat;
    std::string fChoice;  // empty: the user cancels
    // Null means that no alert may appear.
    const char* fMessage;  // the alert that tells why
  };
  // (A folder that does not exist the save dialog refuses itself.)
  const Case cases[] = {
      {"cancelled", "", nullptr},
      {"a folder that takes no files, not even root's", "/proc/report.html", "kPreflightReportFolderNotWritable"},
      {"another", "/sys/report.json", "kPreflightReportFolderNotWritable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    // Drops the previous row's records, so that LastAlert and the check for no alerts see this row
    // alone.
    Dialogs()->ClearRecords();
    Dialogs()->QueueFileAnswer(c.fChoice.empty() ? FileAnswer::Cancel() : FileAnswer::Choose(LYFile(c.fChoice)));
    if (c.fMessage) Dialogs()->QueueAlertAnswer(AlertAnswer::Button(1));
    // A preset path that must survive: when the choice fails, the caller's file is left unwritten.
    LYFile chosen(std::string("/untouched"));
    EXPECT_FALSE(Choose(&chosen));
    EXPECT_EQ(chosen.GetPathUTF8(), "/untouched");
    if (!c.fMessage) {
      EXPECT_TRUE(Dialogs()->GetAlertRecords().empty());
      continue;
    }
    ZmString message(c.fMessage);
    // The message names the folder, not the file: for "/sys/report.json" it is the path of "/sys".
    message.ReplaceStringParameters(LYFile(c.fChoice).GetFolder().GetPath());
    EXPECT_EQ(LastAlert(), message.GetUTF8String());
    EXPECT_FALSE(fs::exists(c.fChoice));
    for (const std::string& failure : Dialogs()->GetFailures()) ADD_FAILURE() << failure;
  }
}

// Null results end the call before a dialog is shown, so no answer is queued.
TEST_F(ReportFileTest, TreesWithoutAWriterGiveNoDialog) {
  LYFile chosen;
  EXPECT_FALSE(Utils()->ChooseReportFile(nullptr, WideString("x"), false, ZmString(), &chosen));
  EXPECT_TRUE(Dialogs()->GetFileDialogRecords().empty());
}

// The panel menu's report: there are results to report on once the front
// document's check is complete; the chosen file gets the report.
TEST_F(ReportFileTest, ThePanelMenuSavesTheReportOfTheResultsShown) {
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  ASSERT_TRUE(actions);
  ShowPanel();
  EXPECT_EQ(actions->GetActionState(kPreflightUISaveReportActionID, Panel()), kDisabled_Unselected) << "no document";
  CreateProfile("Print");
  IDataBase* db = Open(WriteDocument("brochure", 1));
  Embed(db, "Print");
  // The check runs in idle time; the action stays disabled until it has finished.
  PumpIdle();
  ASSERT_EQ(actions->GetActionState(kPreflightUISaveReportActionID, Panel()), kEnabledAction);

  // The writer follows the chosen extension: ".json" here gives the quoted keys searched for
  // below.
  const fs::path report = fFolder.Path() / "brochure.json";
  Dialogs()->QueueFileAnswer(FileAnswer::Choose(LYFile(report.string())));
  ASSERT_TRUE(actions->PerformAction(kPreflightUISaveReportActionID, Panel()));
  ASSERT_TRUE(fs::exists(report));
  const std::string text = testsupport::TempFolder::Read(report);
  EXPECT_NE(text.find("\"profile\": \"Print" + Shown("kPreflightBookDocProfileEmbeddedSuffix") + "\""), std::string::npos)
      << "the embedded profile's name says so: " << text.substr(0, 300);
  // The closing quote is left out, so the document's name matches with or without an extension.
  EXPECT_NE(text.find("\"name\": \"brochure"), std::string::npos);

  // Cancelling writes nothing.
  const fs::path other = fFolder.Path() / "other.json";
  Dialogs()->QueueFileAnswer(FileAnswer::Cancel());
  // PerformAction gives true even when the user cancels, so it says that the action ran, not that
  // a report was saved.
  ASSERT_TRUE(actions->PerformAction(kPreflightUISaveReportActionID, Panel()));
  EXPECT_FALSE(fs::exists(other));
  EXPECT_TRUE(Dialogs()->GetFailures().empty());
}

}  // namespace
}  // namespace paneltest
