// The Preflight panel's upper controls in the host: the on/off switch, the
// profile drop-down with its decorated entries, the embed button and the
// page scope; each writes through the engine and follows the document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEvent.h"
#include "host/ui/IUIDriver.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "tests/panel/ControlsFixture.h"

namespace paneltest {
namespace {

using Items = std::vector<std::string>;

class PanelControlsTest : public ControlsTest {
protected:
  void SetWorkingProfile(const std::string& name) {
    InterfacePtr<IPreflightOptions> copy(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    copy->CopyOptions(Options(nullptr));
    copy->SetProfileName(ZmString::Text(WideString(name)));
    ASSERT_EQ(PreflightCmdUtils::SetApplicationOptions(copy.get()), kSuccess);
    PumpIdle();
  }
  void Pick(int32 index) {
    ASSERT_TRUE(Driver()->PickListItem(kPreflightUIProfileDropDownWID, index)) << Driver()->GetLastFailure();
    PumpIdle();
  }
  void Click(WidgetID id) {
    ASSERT_TRUE(Driver()->Click(id)) << Driver()->GetLastFailure();
    PumpIdle();
  }
  // Types |range| into the range box and commits it with Return.
  void TypeRange(const std::string& range) {
    ASSERT_TRUE(Driver()->Click(kPreflightUIScopePageRangeEditWID)) << Driver()->GetLastFailure();
    Driver()->PressKey(kVirtualCharKey, kControlModifier, U'a');
    Driver()->TypeText(WideString(range));
    Driver()->PressKey(kVirtualReturnKey);
    PumpIdle();
  }
  bool Enabled(WidgetID id) const { return Driver()->ReadWidget(id).fEnabled; }
  std::string Text(WidgetID id) const { return Driver()->ReadWidget(id).fText.GetUTF8String(); }
  int32 State(WidgetID id) const { return Driver()->ReadWidget(id).fTriState; }
  std::string ProfileOf(IDataBase* db) const { return Options(db)->GetProfileName().GetUTF8String(); }
  // The profile the shown results were checked with (their root's name).
  std::string CheckedWith() const {
    InterfacePtr<IPreflightResults> results(Data()->QueryResults());
    return results ? results->GetRecord(results->GetRootRecordID())->GetName().GetUTF8String() : "";
  }
};

TEST_F(PanelControlsTest, WithoutADocumentTheControlsShowTheApplicationAndCannotBeUsed) {
  CreateProfile("Print");
  ShowPanel();
  EXPECT_EQ(ProfileItems(), (Items{"[Basic] (working)", "-", "Print"}));
  EXPECT_FALSE(Enabled(kPreflightUIProfileDropDownWID));
  EXPECT_FALSE(Enabled(kPreflightUIEmbedButtonWID));
  EXPECT_FALSE(Enabled(kPreflightUIScopeGroupWID));
  EXPECT_FALSE(Enabled(kPreflightUIScopeLabelWID));
  EXPECT_EQ(State(kPreflightUIScopeAllPagesWID), 2);
  EXPECT_EQ(State(kPreflightUIOnOffButtonWID), 2);
  EXPECT_EQ(Text(kPreflightUIOnOffButtonWID), Shown("kPreflightButtonOn"));

  // The working profile is the first entry whatever its place in the list.
  SetWorkingProfile("Print");
  EXPECT_EQ(ProfileItems(), (Items{"Print (working)", "-", "[Basic]"}));
  // The application switch shows while no document is open.
  ASSERT_EQ(PreflightCmdUtils::SetPreflightOnForAll(false), kSuccess);
  PumpIdle();
  EXPECT_EQ(State(kPreflightUIOnOffButtonWID), 0);
  EXPECT_EQ(Text(kPreflightUIOnOffButtonWID), Shown("kPreflightButtonOff"));
}

TEST_F(PanelControlsTest, TheEmbeddedProfileIsTheSecondEntryAndCannotBeEmbeddedAgain) {
  CreateProfile("Press");
  IDataBase* db = Open(WriteDocument("brochure", 1));
  Embed(db, "Press");
  ShowPanel();
  EXPECT_EQ(ProfileItems(), (Items{"[Basic] (working)", "Press (embedded)", "-", "Press"}));
  EXPECT_EQ(SelectedProfile(), 1);
  EXPECT_TRUE(Enabled(kPreflightUIProfileDropDownWID));
  EXPECT_FALSE(Enabled(kPreflightUIEmbedButtonWID));

  Pick(3);  // the application's Press
  EXPECT_EQ(ProfileOf(db), "Press");
  EXPECT_FALSE(Options(db)->GetUseEmbeddedProfile());
  EXPECT_TRUE(Enabled(kPreflightUIEmbedButtonWID));
  Pick(0);  // the built-in profile cannot be embedded
  EXPECT_EQ(ProfileOf(db), "kDefaultProfileName");
  EXPECT_FALSE(Enabled(kPreflightUIEmbedButtonWID));
  Pick(1);
  EXPECT_TRUE(Options(db)->GetUseEmbeddedProfile());
  EXPECT_EQ(ProfileOf(db), "Press");
}

// Options that name a profile which is gone (or an embedded one the document
// lacks) stay as they are while the lists show what the engine checks with.
TEST_F(PanelControlsTest, ShowingTheControlsNeverChangesTheDocumentsOptions) {
  CreateProfile("Press");
  IDataBase* db = Open(WriteDocument("brochure", 1));
  Embed(db, "Press");
  InterfacePtr<IPreflightOptions> misnamed(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  misnamed->CopyOptions(Options(db));
  misnamed->SetProfileName(ZmString::Text(WideString("Gone")));
  ASSERT_EQ(PreflightCmdUtils::SetDocumentOptions(db, misnamed.get()), kSuccess);
  ShowPanel();
  EXPECT_EQ(SelectedProfile(), 1) << "the engine checks with the document's first embedded profile";
  CreateProfile("Web");  // the lists are built again
  PumpIdle();
  EXPECT_TRUE(Options(db)->IsEqual(misnamed.get()));
}

TEST_F(PanelControlsTest, PickingAnotherProfileChecksAgainWithItAndPickingTheSameChangesNothing) {
  CreateProfile("Print");
  IDataBase* db = Open(WriteDocument("brochure", 2));
  ShowPanel();
  EXPECT_EQ(SelectedProfile(), 0);
  EXPECT_EQ(CheckedWith(), "kDefaultProfileName");

  const uint32 stamp = Data()->GetProcessStamp();
  InterfacePtr<IPreflightOptions> before(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  before->CopyOptions(Options(db));
  Pick(0);
  EXPECT_TRUE(Options(db)->IsEqual(before.get()));
  EXPECT_EQ(Data()->GetProcessStamp(), stamp) << "no new check";

  Pick(2);
  EXPECT_EQ(ProfileOf(db), "Print");
  EXPECT_EQ(CheckedWith(), "Print");
  EXPECT_NE(Data()->GetProcessStamp(), stamp);
}

TEST_F(PanelControlsTest, TheSwitchTurnsTheDocumentsPreflightOffAndOnAgain) {
  IDataBase* db = Open(WriteDocument("brochure", 1));
  ShowPanel();
  Click(kPreflightUIOnOffButtonWID);
  EXPECT_TRUE(Options(db)->GetPreflightOff());
  EXPECT_EQ(State(kPreflightUIOnOffButtonWID), 0);
  EXPECT_EQ(Text(kPreflightUIOnOffButtonWID), Shown("kPreflightButtonOff"));
  EXPECT_FALSE(Enabled(kPreflightUIProfileDropDownWID));
  EXPECT_FALSE(Enabled(kPreflightUIEmbedButtonWID));
  EXPECT_EQ(ShownText(kPreflightUIStatusTextWID).GetUTF8String(), Shown("kDocPreflightOff"));

  Click(kPreflightUIOnOffButtonWID);
  EXPECT_FALSE(Options(db)->GetPreflightOff());
  EXPECT_EQ(State(kPreflightUIOnOffButtonWID), 2);
  EXPECT_TRUE(Enabled(kPreflightUIProfileDropDownWID));
}

TEST_F(PanelControlsTest, EmbedCopiesTheChosenProfileIntoTheDocumentWhichThenUsesIt) {
  CreateProfile("Print");
  IDataBase* db = Open(WriteDocument("brochure", 1));
  ShowPanel();
  Pick(2);
  ASSERT_TRUE(Enabled(kPreflightUIEmbedButtonWID));
  Click(kPreflightUIEmbedButtonWID);
  EXPECT_EQ(EmbeddedName(db), "Print");
  EXPECT_TRUE(Options(db)->GetUseEmbeddedProfile());
  EXPECT_EQ(ProfileItems(), (Items{"[Basic] (working)", "Print (embedded)", "-", "Print"}));
  EXPECT_EQ(SelectedProfile(), 1);
  EXPECT_FALSE(Enabled(kPreflightUIEmbedButtonWID));
  EXPECT_TRUE(Dialogs()->GetAlertRecords().empty());
}

TEST_F(PanelControlsTest, EmbeddingOverAProfileThatWouldBeLostAsksAndCancellingKeepsIt) {
  CreateProfile("Press");
  CreateProfile("Print");
  IDataBase* db = Open(WriteDocument("brochure", 1));
  Embed(db, "Press");
  DeleteProfile("Press");
  ShowPanel();
  EXPECT_EQ(ProfileItems(), (Items{"[Basic] (working)", "Press (embedded)", "-", "Print"}));
  Pick(3);
  Dialogs()->QueueAlertAnswer(AlertAnswer::Button(2));
  Click(kPreflightUIEmbedButtonWID);
  ASSERT_EQ(Dialogs()->GetAlertRecords().size(), 1u);
  EXPECT_EQ(EmbeddedName(db), "Press");
  EXPECT_EQ(ProfileOf(db), "Print");
  EXPECT_FALSE(Options(db)->GetUseEmbeddedProfile());
}

TEST_F(PanelControlsTest, APageRangeLimitsTheProblemsShownAndAllPagesShowsThemAll) {
  IDataBase* db = Open(WritePagedDocument("pages", 3, {1, 3}));
  ShowPanel();
  EXPECT_TRUE(Enabled(kPreflightUIScopeGroupWID));
  EXPECT_EQ(Text(kPreflightUIScopePageRangeEditWID), "1-3") << "an empty range shows every page";
  EXPECT_FALSE(Enabled(kPreflightUIScopePageRangeEditWID));
  EXPECT_EQ(ProblemPages(), (Items{"1", "3"}));

  Click(kPreflightUIScopePageRangeWID);
  EXPECT_EQ(Options(db)->GetScope(), IPreflightOptions::kPageRange);
  EXPECT_TRUE(Enabled(kPreflightUIScopePageRangeEditWID));
  TypeRange("3");
  EXPECT_EQ(Options(db)->GetPageRange().GetUTF8String(), "3");
  EXPECT_EQ(ProblemPages(), (Items{"3"}));

  Click(kPreflightUIScopeAllPagesWID);
  EXPECT_EQ(Options(db)->GetScope(), IPreflightOptions::kAllPages);
  EXPECT_EQ(State(kPreflightUIScopePageRangeWID), 0);
  EXPECT_FALSE(Enabled(kPreflightUIScopePageRangeEditWID));
  EXPECT_EQ(ProblemPages(), (Items{"1", "3"}));
}

TEST_F(PanelControlsTest, RangesThatNameMissingPagesAreNeverStoredHalfRead) {
  IDataBase* db = Open(WritePagedDocument("pages", 3, {1, 3}));
  ShowPanel();
  Click(kPreflightUIScopePageRangeWID);
  TypeRange("1");
  ASSERT_EQ(Options(db)->GetPageRange().GetUTF8String(), "1");

  // Some parts name pages and some do not: the user is told, nothing changes.
  Dialogs()->QueueAlertAnswer(AlertAnswer::Button(1));
  TypeRange("1, 9");
  ASSERT_EQ(Dialogs()->GetAlertRecords().size(), 1u);
  EXPECT_EQ(Options(db)->GetPageRange().GetUTF8String(), "1");
  EXPECT_EQ(Text(kPreflightUIScopePageRangeEditWID), "1");
  EXPECT_EQ(ProblemPages(), (Items{"1"}));

  // No part names a page: the range stands for every page, and says so.
  TypeRange("7-9");
  EXPECT_EQ(Options(db)->GetPageRange().GetUTF8String(), Shown("kAllPagesString"));
  EXPECT_EQ(Text(kPreflightUIScopePageRangeEditWID), Shown("kAllPagesString"));
  EXPECT_EQ(Options(db)->GetScope(), IPreflightOptions::kPageRange);
  EXPECT_EQ(ProblemPages(), (Items{"1", "3"}));

  // A text that is no range at all is refused by the box and never committed.
  TypeRange("1-x");
  EXPECT_EQ(Options(db)->GetPageRange().GetUTF8String(), Shown("kAllPagesString"));
}

TEST_F(PanelControlsTest, TheRangeFollowsTheDocumentsPages) {
  IDataBase* db = Open(WritePagedDocument("pages", 3, {1, 3}));
  ShowPanel();
  Click(kPreflightUIScopePageRangeWID);
  TypeRange("1, 3");
  ASSERT_EQ(Options(db)->GetPageRange().GetUTF8String(), "1, 3");
  auto removeLastPage = [&] {
    ASSERT_EQ(layoria::doc::ModifyDocumentCmd::Process(db, ZmString("kDeletePageCmd"),
                                                       [](doc::Document& model, std::string*) {
                                                         model.pages.pop_back();
                                                         model.spreads.pop_back();
                                                         return true;
                                                       }),
              kSuccess);
    PumpIdle();
  };
  removeLastPage();
  EXPECT_EQ(Options(db)->GetPageRange().GetUTF8String(), "1") << "the part that names no page goes";
  EXPECT_EQ(Text(kPreflightUIScopePageRangeEditWID), "1");
  TypeRange("2");
  removeLastPage();
  EXPECT_EQ(Options(db)->GetPageRange().GetUTF8String(), Shown("kAllPagesString"));
  EXPECT_EQ(Text(kPreflightUIScopePageRangeEditWID), Shown("kAllPagesString"));
}

// The built-in profile comes first among the application entries wherever
// the stored list has it: picking an entry gives the profile it shows.
TEST_F(PanelControlsTest, EntriesStandForTheProfilesTheyShowWhereverTheBuiltInOneIsStored) {
  CreateProfile("Print");
  CreateProfile("Web");
  StopHost();
  const std::filesystem::path file = StateFolder() / "preflight.json";
  nlohmann::json state = nlohmann::json::parse(std::ifstream(file));
  auto& profiles = state["profiles"];
  ASSERT_EQ(profiles.size(), 3u);
  std::swap(profiles[0], profiles[1]);  // Print, [Basic], Web
  std::ofstream(file) << state.dump();
  StartHost();
  SetWorkingProfile("Web");
  IDataBase* db = Open(WriteDocument("brochure", 1));
  ShowPanel();
  EXPECT_EQ(ProfileItems(), (Items{"Web (working)", "-", "[Basic]", "Print"}));
  Pick(2);
  EXPECT_EQ(ProfileOf(db), "kDefaultProfileName");
  Pick(3);
  EXPECT_EQ(ProfileOf(db), "Print");
  Pick(0);
  EXPECT_EQ(ProfileOf(db), "Web");
}

}  // namespace
}  // namespace paneltest
