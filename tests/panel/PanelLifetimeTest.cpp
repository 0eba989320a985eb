// The Preflight panel outlives the documents it follows: when the session
// ends the host closes every document without telling the panels, and the
// engine announces each process that goes. The panel must not reach for a
// document closed before.
#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "tests/panel/PanelFixture.h"

namespace paneltest {
namespace {

TEST_F(PanelTest, TheSessionEndsCleanlyWhileThePanelFollowsTheLastOfTwoDocuments) {
  ASSERT_TRUE(Open(WriteDocument("first", 1)));
  ASSERT_TRUE(Open(WriteDocument("second", 2)));
  ShowPanel();
  StopHost();
  EXPECT_FALSE(HostRuns());
}

}  // namespace
}  // namespace paneltest
