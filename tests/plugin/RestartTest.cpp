// The host started, stopped and started again, with and without the plug-in:
// what the plug-in's resource file brought is there only while the plug-in
// is loaded, and a second run with it has everything once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/core/DebugAssert.h"
#include "host/core/IPlugIn.h"
#include "host/ui/IdleTask.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/core/Application.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/PlugInLoader.h"
#include "layoria/core/ResourceFile.h"
#include "layoria/core/ResourceManager.h"
#include "layoria/core/RunContext.h"
#include "layoria/core/ServiceRegistry.h"
#include "layoria/core/StringTables.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/ui/graphics/IconRegistry.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "tests/support/HostTest.h"

namespace plugin_test {

namespace {
constexpr PluginID kPrelumen = 0x9C01;
// Used here just to find the resource file that belongs to the library; the test doesn't open the
// library itself.
const std::string kLibrary = std::string(PRELUMEN_PLUGINS_DIR) + "/libprelumen.so";

// What one run of the host holds, in numbers that a leftover or a
// duplicate would change.
struct Holdings {
  // Compared as a vector, so a changed registration order counts as a difference too.
  std::vector<WidgetID> fPanels;
  // The item count shows a menu that was filled twice, which the name alone would hide.
  std::map<std::string, std::size_t> fMenus;  // name -> items
  std::size_t fClasses = 0;
  std::map<std::string, std::size_t> fStrings;  // locale -> entries
  // A service named by two classes is added twice. That does no harm, because the sum is only
  // compared with sums taken the same way.
  std::size_t fServiceProviders = 0;            // over the services the plug-in's classes name
  int32 fIdleTasks = 0;
  int32 fDocumentListeners = 0;
  // The defaulted comparison covers every field, so a new one takes part by itself, provided that
  // Take fills it.
  bool operator==(const Holdings&) const = default;
};

class RestartTest : public testsupport::HostTest {
protected:
  RestartTest() : HostTest({.fWithPlugIn = true}) {}

  void SetUp() override {
    HostTest::SetUp();
    std::string error;
    // The resource file is read separately from the running host, so the list of what the plug-in
    // brings is still at hand after the plug-in has gone.
    auto file = layoria::ResourceFile::Load(layoria::PlugInLoader::ResourcePathFor(kLibrary), &error);
    ASSERT_TRUE(file) << error;
    fPlugInFile = std::move(*file);
    // With empty lists the loops in ExpectNothingOfThePlugIn would pass without checking anything.
    ASSERT_FALSE(fPlugInFile.fClasses.empty());
    ASSERT_FALSE(fPlugInFile.fViews.empty());
    ASSERT_FALSE(fPlugInFile.fIcons.empty());
  }
  // Starts the host again on the same state folder, with or without the
  // plug-in.
  void Start(bool withPlugIn) {
    // The fixture was constructed with the plug-in, so StartHost serves that case, while a run
    // without it needs options of its own.
    if (withPlugIn) {
      StartHost();
    } else {
      // Application::Start returns null while another host runs, so the old one has to stop first.
      StopHost();
      layoria::ApplicationOptions options;
      options.fStateFolder = StateFolder().string();
      // This is the setting that leaves the plug-in out; the state folder stays the same, so
      // anything kept there by the earlier run is present.
      options.fLoadDefaultPlugIns = false;
      std::string error;
      fApplication = layoria::Application::Start(options, &error);
      ASSERT_TRUE(fApplication) << error;
    }
    // Confirms that the host is in the state asked for. A failed ASSERT ends this helper but not
    // the test that called it.
    ASSERT_EQ(fApplication->GetPlugIns().Find(kPrelumen) != nullptr, withPlugIn);
  }

  void ExpectThePlugInsPanelAndMenu() const {
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
    ASSERT_TRUE(panels && actions);
    EXPECT_TRUE(panels->IsPanelRegistered(kPreflightUIPanelWID)) << "the plug-in's panel is there while it is loaded";
    EXPECT_TRUE(actions->HasMenu(ActionUtils::PanelMenuName(kPreflightUIPanelWID)));
  }

  // Neither the plug-in's panel nor its menus, classes, views, icons or
  // strings; showing its panel fails without a trace.
  void ExpectNothingOfThePlugIn() const {
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
    ASSERT_TRUE(panels && actions);
    // The list and the query by identifier are checked separately, so an entry left in just one of
    // them is noticed.
    const std::vector<WidgetID> listed = panels->GetRegisteredPanels();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), kPreflightUIPanelWID), 0);
    EXPECT_FALSE(panels->IsPanelRegistered(kPreflightUIPanelWID));
    // Cleared so that the count below covers the three calls in between: showing, asking whether
    // it is shown, and getting the window of an unknown panel must raise no assertion.
    DebugAssertions::Clear();
    EXPECT_FALSE(panels->ShowPanelByWidgetID(kPreflightUIPanelWID));
    EXPECT_FALSE(panels->IsPanelWithWidgetIDShown(kPreflightUIPanelWID));
    EXPECT_EQ(panels->GetPanelWindow(kPreflightUIPanelWID), nullptr);
    EXPECT_EQ(DebugAssertions::Count(), 0u) << DebugAssertions::Recorded().front().fText;
    EXPECT_FALSE(actions->HasMenu(ActionUtils::PanelMenuName(kPreflightUIPanelWID)));

    const layoria::ObjectModel& model = fApplication->GetObjectModel();
    for (const layoria::ClassDefinition& definition : fPlugInFile.fClasses)
      EXPECT_FALSE(model.IsClassDefined(definition.fID)) << definition.fName;
    const layoria::ResourceManager& resources = fApplication->GetResources();
    // A view without a locale of its own is looked up as en_US, since FindView has to be given
    // one.
    for (const layoria::ViewResource& view : fPlugInFile.fViews)
      EXPECT_EQ(resources.FindView(kPrelumen, view.fID, view.fLocale.empty() ? "en_US" : view.fLocale), nullptr)
          << "view " << view.fID;
    for (const layoria::IconResource& icon : fPlugInFile.fIcons)
      EXPECT_FALSE(layoria::IconRegistry::Get().HasIcon(kPrelumen, icon.fID)) << "icon " << icon.fID;
    // Counts the keys that pass the prefix filter; if none did, the loop would prove nothing,
    // hence the check after it.
    int checked = 0;
    for (const auto& [locale, table] : fPlugInFile.fStrings)
      for (const auto& [key, text] : table) {
        // rfind with position 0 can match at the start alone, so this is a prefix test. Keys with
        // other prefixes are skipped, as their presence after unloading would not point to the
        // plug-in.
        if (key.rfind("kPreflightUI", 0) != 0) continue;  // the plug-in's own keys
        ++checked;
        EXPECT_FALSE(layoria::StringTables::Instance().Lookup(locale, WideString(key))) << key << " in " << locale;
      }
    EXPECT_GT(checked, 0);
  }

  Holdings Take() const {
    Holdings holdings;
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
    // A fatal ASSERT can't be used in a function that returns a value, so the failure is noted
    // here and the next line returns the empty holdings.
    EXPECT_TRUE(panels && actions);
    if (!panels || !actions) return holdings;
    holdings.fPanels = panels->GetRegisteredPanels();
    for (const WideString& menu : actions->GetMenuNames())
      holdings.fMenus[menu.GetUTF8String()] = actions->GetMenuItems(menu).size();
    holdings.fClasses = fApplication->GetObjectModel().GetClasses().AllClasses().size();
    // Keyed by locale, so a table left behind for one more locale shows even if it has no entries.
    for (const std::string& locale : layoria::StringTables::Instance().GetLocales())
      holdings.fStrings[locale] = layoria::StringTables::Instance().CountEntries(locale);
    // The classes come from the plug-in's file and the provider counts from the running host, so
    // the same services are asked about whether or not the plug-in is loaded.
    for (const layoria::ClassDefinition& definition : fPlugInFile.fClasses)
      for (ServiceID service : definition.fServices)
        holdings.fServiceProviders +=
            static_cast<std::size_t>(layoria::ServiceRegistry::Current()->GetServiceProviderCount(service));
    holdings.fIdleTasks = IdleTasks::Count();
    holdings.fDocumentListeners = layoria::doc::DocumentListener::Count();
    return holdings;
  }

  layoria::ResourceFile fPlugInFile;
};

TEST_F(RestartTest, AHostStartedWithoutThePlugInAfterOneWithItHasNothingOfThePlugIn) {
  // Shows that the panel and menu were there at first; without this their absence later would mean
  // little.
  ExpectThePlugInsPanelAndMenu();
  Start(false);
  ExpectNothingOfThePlugIn();
}

TEST_F(RestartTest, UnloadingThePlugInTakesWhatItBroughtAlong) {
  ExpectThePlugInsPanelAndMenu();
  ASSERT_TRUE(fApplication->GetPlugIns().Unload(kPrelumen));
  EXPECT_EQ(fApplication->GetPlugIns().Find(kPrelumen), nullptr);
  EXPECT_FALSE(fApplication->GetPlugIns().Unload(kPrelumen)) << "unloaded once";
  EXPECT_EQ(fApplication->GetObjectModel().CountImplementations(kPrelumen), 0);
  // The host keeps running here, so this covers removal from a live host, where the test above
  // covers a fresh start.
  ExpectNothingOfThePlugIn();
}

TEST_F(RestartTest, EveryRunWithThePlugInHoldsTheSameOnce) {
  const Holdings first = Take();
  EXPECT_FALSE(first.fPanels.empty());
  EXPECT_GT(first.fServiceProviders, 0u);
  EXPECT_GT(first.fDocumentListeners, 0) << "the engines follow the documents";
  Start(false);
  const Holdings without = Take();
  // Proves that the counts react to the plug-in; if they didn't, the equality below could hold by
  // accident.
  EXPECT_LT(without.fClasses, first.fClasses);
  EXPECT_LT(without.fStrings.at("en_US"), first.fStrings.at("en_US"));
  // Round 0 follows a run without the plug-in and round 1 a run with it, so both transitions must
  // lead back to the first holdings.
  for (int round = 0; round < 2; ++round) {
    Start(true);
    EXPECT_EQ(Take(), first) << "round " << round;
  }
  // And the host's own strings leave with the last run.
  StopHost();
  // The string tables are reached through a static instance and can still be asked after the host
  // has stopped.
  EXPECT_FALSE(layoria::StringTables::Instance().Lookup("en_US", WideString("kCancel")));
  EXPECT_EQ(layoria::RunContext::Current(), nullptr);
}

}  // namespace

}  // namespace plugin_test
