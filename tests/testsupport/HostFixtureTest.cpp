// The host fixture: the host runs for each test on a state folder of the
// test's own (or the one given, or one in the test's folder), with or
// without the plug-in; it starts again on the same folder, in another
// locale when asked, and the fixture's hooks run around every start and stop.
#include <filesystem>

#include <gtest/gtest.h>

#include "host/core/LocaleSetting.h"
#include "layoria/core/PlugInLoader.h"
#include "plugin/PrelumenIDs.h"
#include "tests/support/HostTest.h"

namespace testsupport_test {

namespace {

namespace fs = std::filesystem;

class HostFixture : public testsupport::HostTest {
protected:
  void HostStarted() override { ++fStarts; }
  void HostStopping() override {
    ++fStops;
    EXPECT_TRUE(fApplication) << "the host still runs while its objects are let go";
  }
  int fStarts = 0;
  int fStops = 0;
};

TEST_F(HostFixture, RunsWithoutThePlugInOnAStateFolderOfItsOwn) {
  ASSERT_TRUE(HostRuns());
  EXPECT_EQ(fStarts, 1);
  EXPECT_EQ(App().GetPlugIns().Find(kPrelumenPluginID), nullptr);
  EXPECT_EQ(fs::path(App().GetStateFolder()), StateFolder());
  EXPECT_TRUE(fs::is_directory(StateFolder()));
  EXPECT_NE(StateFolder(), fFolder.Path()) << "the test's files are kept apart from the state";
  EXPECT_EQ(LocaleSetting::GetLocale().GetCode(), "en_US");
}

TEST_F(HostFixture, StartsAgainOnTheSameStateFolderInTheLocaleAsked) {
  const fs::path state = StateFolder();
  StartHost("he_IL");
  ASSERT_TRUE(HostRuns());
  EXPECT_EQ(fStops, 1) << "a running host is stopped before it starts again";
  EXPECT_EQ(fStarts, 2);
  EXPECT_EQ(fs::path(App().GetStateFolder()), state);
  EXPECT_TRUE(LocaleSetting::IsRightToLeft());
  StartHost();
  EXPECT_EQ(LocaleSetting::GetLocale().GetCode(), "en_US") << "a start that names no locale takes the fixture's";
  StopHost();
  EXPECT_FALSE(HostRuns());
  StopHost();
  EXPECT_EQ(fStops, 3) << "stopping a stopped host does nothing";
}

class PlugInHostFixture : public testsupport::HostTest {
protected:
  PlugInHostFixture() : HostTest({.fWithPlugIn = true, .fLocale = "he_IL"}) {}
};

TEST_F(PlugInHostFixture, LoadsThePlugInOfTheBuildInTheLocaleGiven) {
  ASSERT_TRUE(HostRuns());
  const layoria::LoadedPlugIn* plugIn = App().GetPlugIns().Find(kPrelumenPluginID);
  ASSERT_NE(plugIn, nullptr);
  EXPECT_EQ(fs::path(plugIn->fLibraryPath).parent_path(), fs::path(PRELUMEN_PLUGINS_DIR));
  EXPECT_TRUE(LocaleSetting::IsRightToLeft());
}

// A state folder that outlives the test, as two tests that share one would.
const testsupport::TempFolder& GivenState() {
  static const testsupport::TempFolder folder("support-test-state");
  return folder;
}

class GivenStateFixture : public testsupport::HostTest {
protected:
  GivenStateFixture() : HostTest({.fStateFolder = GivenState().Path()}) {}
};

TEST_F(GivenStateFixture, UsesTheStateFolderGiven) {
  EXPECT_EQ(StateFolder(), GivenState().Path());
  EXPECT_EQ(fs::path(App().GetStateFolder()), GivenState().Path());
}

class StateInTheTestsFolder : public testsupport::HostTest {
protected:
  StateInTheTestsFolder() : HostTest({.fStateFolder = "state"}) {}
};

TEST_F(StateInTheTestsFolder, ARelativeStateFolderIsInTheTestsFolder) {
  EXPECT_EQ(StateFolder(), fFolder / "state");
  EXPECT_EQ(fs::path(App().GetStateFolder()), fFolder / "state");
  EXPECT_TRUE(fs::is_directory(fFolder / "state"));
}

}  // namespace

}  // namespace testsupport_test
