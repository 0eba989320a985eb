/*
 * Takes a test folder's compiled views from file to open window. LoadViews registers them with
 * ViewFactory, which OpenView then asks for one by plug-in and resource ID, so a test's own views
 * must be loaded first. OutputFolder stands apart and only prepares a place for results.
 */
#include "tests/support/TestViews.h"

#include <filesystem>

#include "host/ui/IControlView.h"
#include "host/ui/WindowUtils.h"
#include "layoria/ui/ViewFactory.h"

namespace testsupport {

std::string CompiledViews(const std::string& testFolder) {
  // "my_widgets" gives my_widgets.lyrsrc in PRELUMEN_TEST_VIEWS_DIR.
  return (std::filesystem::path(PRELUMEN_TEST_VIEWS_DIR) / (testFolder + ".lyrsrc")).string();
}

::testing::AssertionResult LoadViews(const std::string& testFolder, PluginID owner) {
  PluginID loaded = 0;
  std::string error;
  if (!layoria::ViewFactory::LoadResourceFile(CompiledViews(testFolder), &loaded, &error))
    return ::testing::AssertionFailure() << error;
  if (loaded != owner)
    return ::testing::AssertionFailure() << CompiledViews(testFolder) << " holds the views of plug-in 0x" << std::hex
                                         << loaded << ", not 0x" << owner;
  return ::testing::AssertionSuccess();
}

InterfacePtr<IWindow> OpenView(PluginID plugin, RsrcID view, const std::string& title, const std::string& locale) {
  std::string error;
  InterfacePtr<IControlView> content = layoria::ViewFactory::CreateView(plugin, view, locale, &error);
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_TRUE(content) << error;
  InterfacePtr<IWindow> window(
      WindowUtils::CreateWindowForView(content.get(), ZmString(title.c_str(), ZmString::kNoTranslate)));
  // A null window is returned as it is, so callers must check.
  if (window) window->Open();
  return window;
}

std::string OutputFolder(const std::string& testFolder) {
  const std::filesystem::path folder = std::filesystem::path(PRELUMEN_BINARY_DIR) / "test-output" / testFolder;
  // An existing folder is left alone, along with files from earlier runs.
  std::filesystem::create_directories(folder);
  return folder.string();
}

}  // namespace testsupport
