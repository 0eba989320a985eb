/*
 * Runs the application around each test: the constructor settles the state folder once, and SetUp,
 * StartHost and StopHost then start and stop the host on it, calling HostStarted and HostStopping
 * at either end.
 */
#include "tests/support/HostTest.h"

#include <utility>

#include "host/core/DebugAssert.h"
#include "host/core/ErrorUtils.h"

namespace testsupport {

HostTest::HostTest(HostSettings settings) : fSettings(std::move(settings)) {
  if (fSettings.fStateFolder.empty()) {
    fOwnState = std::make_unique<TempFolder>("layoria-state");
    fStatePath = fOwnState->Path();
  } else if (fSettings.fStateFolder.is_relative()) {
    fStatePath = fFolder.Path() / fSettings.fStateFolder;
  } else {
    fStatePath = fSettings.fStateFolder;
  }
}

HostTest::~HostTest() = default;

void HostTest::SetUp() {
  DebugAssertions::SetPrinting(false);
  DebugAssertions::Clear();
  ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
  StartHost();
}

void HostTest::TearDown() {
  StopHost();
  DebugAssertions::Clear();
}

void HostTest::StartHost(const std::string& locale) {
  StopHost();
  layoria::ApplicationOptions options;
  options.fStateFolder = fStatePath.string();
  options.fLoadDefaultPlugIns = false;
  if (fSettings.fWithPlugIn) options.fPlugInFolders = {PRELUMEN_PLUGINS_DIR};
  options.fLocale = locale.empty() ? fSettings.fLocale : locale;
  std::string error;
  fApplication = layoria::Application::Start(options, &error);
  // A failed ASSERT leaves StartHost at once, so HostStarted is not called without a host.
  ASSERT_TRUE(fApplication) << error;
  if (fSettings.fWithPlugIn) {
    ASSERT_TRUE(fApplication->GetPlugInErrors().empty()) << fApplication->GetPlugInErrors().front();
  }
  HostStarted();
}

void HostTest::StopHost() {
  // Returning early lets StartHost and TearDown call this whether or not a host runs, and
  // HostStopping is called only while the application still exists.
  if (!fApplication) return;
  HostStopping();
  fApplication.reset();
}

}  // namespace testsupport
