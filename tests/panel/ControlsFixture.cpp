#include "tests/panel/ControlsFixture.h"

#include <algorithm>
#include <set>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "tests/support/DocumentBuilder.h"

namespace paneltest {

namespace {
IPreflightManager* Engine() {
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  return engine.get();  // the engine lives as long as the session
}
}  // namespace

UIDRef ControlsTest::CreateProfile(const std::string& name) {
  UID uid = kInvalidUID;
  EXPECT_EQ(PreflightCmdUtils::CreateProfile(ZmString::Text(WideString(name)), ZmString(), &uid), kSuccess) << name;
  InterfacePtr<IPreflightProfileList> profiles(Engine()->QueryApplicationProfileList());
  return UIDRef(profiles->GetProfileDataBase(), uid);
}

void ControlsTest::DeleteProfile(const std::string& name) {
  InterfacePtr<IPreflightProfileList> profiles(Engine()->QueryApplicationProfileList());
  const int32 index = profiles->GetProfileIndex(WideString(name));
  ASSERT_GE(index, 0) << name;
  ASSERT_EQ(PreflightCmdUtils::DeleteProfile(UIDRef(profiles->GetProfileDataBase(), profiles->GetNthProfileUID(index))),
            kSuccess);
}

std::filesystem::path ControlsTest::WritePagedDocument(const std::string& name, int pages,
                                                        const std::vector<int>& withProblems) {
  testsupport::DocumentBuilder builder(name);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) builder.AddPage();
    if (std::find(withProblems.begin(), withProblems.end(), page) != withProblems.end())
      builder.Text(static_cast<std::uint32_t>(page), "Hello").Name("Text " + std::to_string(page)).Font("MissingSans");
  }
  return builder.Save(fFolder.Path());
}

void ControlsTest::Embed(IDataBase* db, const std::string& name) {
  InterfacePtr<IPreflightProfileList> profiles(Engine()->QueryApplicationProfileList());
  const int32 index = profiles->GetProfileIndex(WideString(name));
  ASSERT_GE(index, 0) << name;
  ASSERT_EQ(PreflightCmdUtils::EmbedProfile(UIDRef(profiles->GetProfileDataBase(), profiles->GetNthProfileUID(index)), db),
            kSuccess);
  InterfacePtr<IPreflightOptions> copy(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  copy->CopyOptions(Options(db));
  copy->SetUseEmbeddedProfile(true);
  copy->SetProfileName(ZmString::Text(WideString(name)));
  ASSERT_EQ(PreflightCmdUtils::SetDocumentOptions(db, copy.get()), kSuccess);
}

IPreflightOptions* ControlsTest::Options(IDataBase* db) const {
  InterfacePtr<IPreflightOptions> options(db ? Engine()->QueryOptions(db) : Engine()->QueryApplicationOptions());
  return options.get();  // the engine keeps them
}

IPreflightProfileList* ControlsTest::EmbeddedProfiles(IDataBase* db) const {
  InterfacePtr<IPreflightProfileList> profiles(Engine()->QueryProfileList(db));
  return profiles.get();
}

std::string ControlsTest::EmbeddedName(IDataBase* db) const {
  IPreflightProfileList* profiles = EmbeddedProfiles(db);
  if (!profiles || profiles->GetProfileCount() == 0) return "";
  InterfacePtr<IPreflightProfile> profile(profiles->QueryNthProfile(0));
  return profile ? profile->GetName().GetUTF8String() : "";
}

IPrivatePreflightUIUtils* ControlsTest::Utils() const {
  ::Utils<IPrivatePreflightUIUtils> utils;
  return utils.get();  // the utilities boss keeps it
}

IUIDriver* ControlsTest::Driver() const {
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  return driver.get();
}

IDialogDriver* ControlsTest::Dialogs() const {
  InterfacePtr<IDialogDriver> dialogs(Driver(), IID_IDIALOGDRIVER);
  return dialogs.get();
}

std::vector<std::string> ControlsTest::ProfileItems() const {
  std::vector<std::string> items;
  for (const WideString& item : Driver()->ReadWidget(kPreflightUIProfileDropDownWID).fItems)
    items.push_back(item.GetUTF8String());
  return items;
}

int32 ControlsTest::SelectedProfile() const { return Driver()->ReadWidget(kPreflightUIProfileDropDownWID).fSelectedIndex; }

std::vector<std::string> ControlsTest::ProblemPages() const {
  ITreeViewMgr* mgr = TreeMgr();
  if (!mgr) return {};
  mgr->ExpandNode(mgr->GetRootNode(), true);
  std::set<std::string> pages;
  for (const std::string& row : Rows()) {
    const std::string page = row.substr(row.find('|') + 1);
    if (!page.empty()) pages.insert(page);
  }
  return {pages.begin(), pages.end()};
}

std::string ControlsTest::Shown(const char* key) { return ZmString::Translated(WideString(key)).GetUTF8String(); }

}  // namespace paneltest
