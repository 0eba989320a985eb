// The plug-in as the host loads it: through dlopen, from its own file.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "host/core/DebugAssert.h"
#include "host/core/IPlugIn.h"
#include "host/core/LocaleSetting.h"
#include "host/core/ZmString.h"
#include "layoria/core/Application.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/PlugInLoader.h"
#include "plugin/ImplementationRegistry.h"
#include "tests/support/TempFolder.h"

namespace plugin_test {

namespace fs = std::filesystem;

namespace {
// Both the dlopen call and the later check of the recorded resource file use this one path, built
// from a folder macro set at compile time.
const std::string kLibrary = std::string(PRELUMEN_PLUGINS_DIR) + "/libprelumen.so";

TEST(PlugInLoad, GetPlugInGivesOneObjectAndLoadAssertsOnANullSession) {
  // RTLD_NOW resolves the library's undefined symbols in this call, so a missing one fails here
  // and not later inside a plug-in call. RTLD_LOCAL keeps the library's names out of symbol
  // lookups for libraries loaded afterwards.
  void* handle = ::dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << ::dlerror();
  auto getPlugIn = reinterpret_cast<GetPlugInFn>(::dlsym(handle, "GetPlugIn"));
  ASSERT_NE(getPlugIn, nullptr);
  IPlugIn* first = getPlugIn();
  EXPECT_EQ(first, getPlugIn());

  // Raised assertions stay recorded until cleared, so the list is emptied to make sure that what
  // is found below came from this Load.
  DebugAssertions::Clear();
  // A null session is reported through the assertion alone: Load still returns true, so a caller
  // can't learn of it from the result.
  EXPECT_TRUE(first->Load(nullptr));
  EXPECT_TRUE(DebugAssertions::WasRaised("PlugIn::Load - theSession != nil"));
  EXPECT_TRUE(first->IsEnabled());
  EXPECT_FALSE(first->IsRequired());
  EXPECT_TRUE(first->CanUnload());
  first->SetPluginID(0x9C01);
  EXPECT_EQ(first->GetPluginID(), 0x9C01u);
  // The load hook recorded the library's own file.
  EXPECT_EQ(fs::canonical(first->GetResourceFile().GetPathUTF8()), fs::canonical(kLibrary));

  DebugAssertions::Clear();
  first->LoadFactories(0x9C01, nullptr);  // no host runs: nothing to install into
  EXPECT_TRUE(DebugAssertions::WasRaised("PlugIn::LoadFactories - theSession != nil"));
  ::dlclose(handle);
}

TEST(PlugInLoad, TheHostInstallsEveryRecordOnce) {
  std::size_t records = 0;
  // Counts the linked records before a host starts. The expected number comes from the list
  // itself, so a new implementation needs no edit in this test.
  for (ImplementationFactoryRecord* record = gImplementationFactoryList; record; record = record->fNext) ++records;

  layoria::ApplicationOptions options;
  const testsupport::TempFolder state("plugin-load");
  options.fStateFolder = state.String();
  std::string error;
  // The test above raises the very assertion that must be absent here, and both may run in one
  // process.
  DebugAssertions::Clear();
  auto application = layoria::Application::Start(options, &error);
  ASSERT_TRUE(application) << error;
  EXPECT_TRUE(application->GetPlugInErrors().empty()) << application->GetPlugInErrors().front();
  const layoria::LoadedPlugIn* plugIn = application->GetPlugIns().Find(0x9C01);
  ASSERT_NE(plugIn, nullptr);
  EXPECT_EQ(plugIn->fName, "Prelumen");
  EXPECT_EQ(static_cast<std::size_t>(plugIn->fImplementations), records);
  EXPECT_EQ(application->GetObjectModel().CountImplementations(0x9C01), static_cast<int32>(records));
  // The matching totals show that no record is missing; this count shows that none was installed a
  // second time.
  EXPECT_EQ(application->GetObjectModel().CountDuplicateInstalls(), 0);
  EXPECT_FALSE(DebugAssertions::WasRaised("PlugIn::Load - theSession != nil"));
  EXPECT_EQ(plugIn->fPlugIn->GetPluginID(), 0x9C01u);
  application.reset();
}

TEST(PlugInLoad, HostStartsAgainAfterStopping) {
  layoria::ApplicationOptions options;
  const testsupport::TempFolder state("plugin-restart");
  options.fStateFolder = state.String();
  // The application is local to the loop body, so the first host is stopped before the second
  // round starts one on the same state folder.
  for (int round = 0; round < 2; ++round) {
    std::string error;
    auto application = layoria::Application::Start(options, &error);
    ASSERT_TRUE(application) << error;
    EXPECT_NE(application->GetPlugIns().Find(0x9C01), nullptr);
    // The first host is still alive at this point, which is what makes this second Start return
    // null.
    EXPECT_EQ(layoria::Application::Start(options, &error), nullptr) << "only one host runs at a time";
  }
}

// The arguments go through a shell, so they are split at spaces and anything special to the shell
// would need quoting. Error output is merged into the returned text, which lets callers look for
// usage messages there as well.
std::string RunLayoria(const std::string& arguments, int* status) {
  std::string command = std::string(PRELUMEN_LAYORIA_EXE) + " " + arguments + " 2>&1";
  // The deleter closes the pipe if reading throws. On the normal path release() takes the pipe
  // away from it, because the exit status is needed from pclose and a pipe may be closed just
  // once.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), n);
  *status = WEXITSTATUS(::pclose(pipe.release()));
  return output;
}

TEST(LayoriaCommand, PlugInsNamesThePlugInAndBadUsageExitsTwo) {
  const testsupport::TempFolder session("layoria-cli");
  int status = 0;
  std::string output = RunLayoria("--session " + session.String() + " plugins", &status);
  EXPECT_EQ(status, 0) << output;
  // The identifier is printed in both bases: 0x9C01 is 9 * 4096 + 12 * 256 + 1 = 39937.
  EXPECT_NE(output.find("0x9C01 (39937)"), std::string::npos) << output;
  EXPECT_NE(output.find("libprelumen.lyrsrc"), std::string::npos) << output;

  struct Case {
    const char* fArguments;
    int fStatus;
    const char* fExpected;
  };
  // Usage errors exit with 2 and requests for help or the version with 0. The expected text is a
  // fragment, so the wording around it can change freely.
  for (const Case& c : {Case{"", 2, "no command given"}, Case{"frobnicate", 2, "unknown command 'frobnicate'"},
                        Case{"--bogus plugins", 2, "unknown option --bogus"}, Case{"--session", 2, "--session: 1 required DIR missing"},
                        Case{"plugins extra", 2, "plugins: unexpected argument extra"}, Case{"--version", 0, "layoria "},
                        Case{"--help", 0, "Commands:"}, Case{"help plugins", 0, "Usage: layoria plugins"},
                        Case{"preflight --help", 0, "--fail-on SEVERITY"}, Case{"profiles show --help", 0, "Usage: layoria profiles show [OPTIONS] NAME"}}) {
    output = RunLayoria(c.fArguments, &status);
    EXPECT_EQ(status, c.fStatus) << c.fArguments << ": " << output;
    EXPECT_NE(output.find(c.fExpected), std::string::npos) << c.fArguments << ": " << output;
  }
}
}  // namespace

namespace {
TEST(HostResources, TheHostsStringTablesTranslateInBothLocales) {
  layoria::ApplicationOptions options;
  const testsupport::TempFolder state("host-strings");
  options.fStateFolder = state.String();
  // The options are reused with another locale in each round; the previous host is gone by then,
  // since it ends with the loop body.
  for (const auto& [locale, expected] : {std::pair{"en_US", "Cancel"}, std::pair{"he_IL", "ביטול"}}) {
    options.fLocale = locale;
    std::string error;
    auto application = layoria::Application::Start(options, &error);
    ASSERT_TRUE(application) << error;
    ZmString text("kCancel");
    text.Translate();
    EXPECT_EQ(text.GetUTF8String(), expected) << locale;
    // The locale is a char pointer, so it is made a string to compare characters and not
    // addresses.
    EXPECT_EQ(LocaleSetting::IsRightToLeft(), std::string(locale) == "he_IL");
  }
  // No host is running any more, so the refusal comes from the locale, as the error text confirms.
  options.fLocale = "xx";
  std::string error;
  EXPECT_FALSE(layoria::Application::Start(options, &error));
  EXPECT_NE(error.find("unknown locale xx"), std::string::npos) << error;
  // The locale is global to the process and the runs above changed it, so it is put back for the
  // tests that follow.
  LocaleSetting::SetLocale("en_US");
}
}  // namespace

}  // namespace plugin_test
