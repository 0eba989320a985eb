// Utilities that a plug-in adds to the host's utilities boss (Utils<...>)
// are there from the moment its resource file loads, though the session's
// boss was made before, and they go with the plug-in.
#include <gtest/gtest.h>

#include "host/core/Utils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/ui/panel/IPreflightUIUtils.h"
#include "layoria/core/PlugInLoader.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"
#include "tests/support/HostTest.h"

namespace {

class PlugInUtilitiesTest : public testsupport::HostTest {
protected:
  PlugInUtilitiesTest() : HostTest({.fWithPlugIn = true}) {}
};

TEST_F(PlugInUtilitiesTest, ThePlugInsUtilitiesComeAndGoWithIt) {
  EXPECT_TRUE(Utils<IPreflightUIUtils>());
  EXPECT_TRUE(Utils<IPrivatePreflightUIUtils>());
  ASSERT_TRUE(fApplication->GetPlugIns().Unload(kPrelumenPluginID));
  EXPECT_FALSE(Utils<IPreflightUIUtils>());
  EXPECT_FALSE(Utils<IPrivatePreflightUIUtils>());
  EXPECT_TRUE(Utils<ILayoutUIUtils>()) << "the host's own stay";
}

}  // namespace
