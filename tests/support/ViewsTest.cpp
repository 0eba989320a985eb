/*
 * Ties a test folder's views and the UI driver to the host's start and stop.
 */
#include "tests/support/ViewsTest.h"

#include <utility>

#include "host/ui/WindowUtils.h"
#include "tests/support/TestViews.h"

namespace testsupport {

ViewsTest::ViewsTest(std::string testFolder, PluginID owner, HostSettings settings)
    : HostTest(std::move(settings)), fTestFolder(std::move(testFolder)), fOwner(owner) {}

void ViewsTest::HostStarted() {
  // A failed load returns here, leaving fDriver empty, so Widget gives null.
  ASSERT_TRUE(LoadViews(fTestFolder, fOwner));
  fDriver.reset(QueryUIDriver());
  ASSERT_TRUE(fDriver);
}

void ViewsTest::HostStopping() {
  fDriver.reset();
  WindowUtils::CloseAllWindows();
}

}  // namespace testsupport
