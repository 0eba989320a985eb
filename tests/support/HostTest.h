// A test with the host running: the application started on a state folder
// of the test's own (or one given: HostSettings), without the plug-in or with the
// Prelumen plug-in of the build (build/bin/plugins), in English or in
// another locale. The test stops and starts it again at will, on the same
// state folder, to see what a new session keeps.
//
//   class MyTest : public testsupport::HostTest {
//   protected:
//     MyTest() : HostTest({.fWithPlugIn = true}) {}
//     void HostStarted() override { /* install test implementations, load views */ }
//   };
//   TEST_F(MyTest, KeepsItAcrossSessions) { ...; StartHost("he_IL"); ... }
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "layoria/core/Application.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

struct HostSettings {
  bool fWithPlugIn = false;              // load the build's plug-ins folder (Prelumen)
  std::string fLocale = "en_US";         // the locale of every start that names none
  // Empty: a state folder of the test's own; relative: that folder in the
  // test's folder (fFolder); absolute: that folder, kept after the test.
  std::filesystem::path fStateFolder{};
};

class HostTest : public ::testing::Test {
private:
  // Declared first, so that the state folder outlives the host.
  HostSettings fSettings;
  std::unique_ptr<TempFolder> fOwnState;  // when no state folder was given
  std::filesystem::path fStatePath;

protected:
  explicit HostTest(HostSettings settings = {});
  ~HostTest() override;

  // Quiets and clears the debug assertions, then starts the host.
  void SetUp() override;
  void TearDown() override;

  // Starts the host on the state folder, stopping it first when it runs;
  // |locale| empty: the settings' locale. With the plug-in, a plug-in that
  // fails to load fails the test.
  void StartHost(const std::string& locale = "");
  void StopHost();
  bool HostRuns() const { return fApplication != nullptr; }

  // Called after every start: a test's own implementations and views go in
  // here, so that a restarted host has them too.
  virtual void HostStarted() {}
  // Called before every stop: let go of what belongs to the session.
  virtual void HostStopping() {}

  layoria::Application& App() { return *fApplication; }
  const std::filesystem::path& StateFolder() const { return fStatePath; }

  TempFolder fFolder{"layoria-files"};  // the test's own files
  std::unique_ptr<layoria::Application> fApplication;
};

}  // namespace testsupport
