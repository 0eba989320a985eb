// layoria shot: a PNG picture of a view resource in a window.
#include <cstdio>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "host/core/LocaleSetting.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "layoria/app/HostRun.h"
#include "layoria/core/ResourceManager.h"
#include "layoria/ui/ViewFactory.h"

namespace layoria::app {

namespace {
// Parses in 64 bits so that a value past 32 bits is refused rather than cut: 0x100000000 is
// 4294967296 and fails the range test. Text with a tail such as "12x" (used 2 of 3), empty text
// and stoull's other exceptions all end at the one throw below.
uint32 ParseID(const std::string& option, const std::string& text) {
  try {
    std::size_t used = 0;
    const unsigned long long n = std::stoull(text, &used, 0);
    if (used == text.size() && n <= 0xFFFFFFFFull) return static_cast<uint32>(n);
  } catch (...) {
  }
  throw UsageError{option + " takes an ID (a number or 0x...), not \"" + text + "\""};
}

struct Arguments {
  std::vector<std::string> fResources;
  std::string fPng;
  std::string fTitle;
  std::string fView;
  std::string fPlugin;
  bool fList = false;
};

int Run(const GlobalOptions& options, const Arguments& arguments) {
  const std::vector<std::string>& resources = arguments.fResources;
  const std::string& png = arguments.fPng;
  const std::string& title = arguments.fTitle;
  const bool list = arguments.fList;
  // Kept apart from the number, since --view 0 is a given view whose ID equals the fallback.
  const bool haveView = !arguments.fView.empty();
  // Both IDs are parsed ahead of the mode checks, so a malformed --view is a usage error even with
  // --list. These checks come before the host starts.
  const RsrcID view = haveView ? ParseID("--view", arguments.fView) : 0;
  PluginID plugin = arguments.fPlugin.empty() ? 0 : ParseID("--plugin", arguments.fPlugin);
  if (!list && !haveView) throw UsageError{"shot needs --view ID (or --list)"};
  if (!list && png.empty()) throw UsageError{"shot needs --png FILE"};

  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  std::string error;
  for (const std::string& file : resources) {
    PluginID owner = 0;
    if (!ViewFactory::LoadResourceFile(file, &owner, &error)) {
      std::cerr << "layoria: " << error << "\n";
      return kExitFailure;
    }
    if (!plugin) plugin = owner;  // the views of the (first) file given
  }
  // Must follow the loop: set earlier, this default would keep a loaded file's owner from being
  // taken.
  if (!plugin) plugin = 0x9C01;  // the Prelumen plug-in's own views
  if (list) {
    for (const auto& [owner, id] : application->GetResources().ListViews()) {
      if (owner != plugin) continue;
      char line[64];
      // The longest line is ten decimal digits, eight hex digits and six other characters, 24 in
      // all, so the buffer has room. 40001 prints as 40001 (0x9C41).
      std::snprintf(line, sizeof line, "%u (0x%X)\n", id, id);
      std::cout << line;
    }
    return kExitSuccess;
  }
  InterfacePtr<IControlView> content = ViewFactory::CreateView(plugin, view, LocaleSetting::GetLocale().GetCode(), &error);
  if (!content) {
    std::cerr << "layoria: " << error << "\n";
    return kExitFailure;
  }
  // Without --title the caption is literal, such as "View 128", and marked kNoTranslate; a given
  // title lacks that mark because it may be a translation key. content is declared before window
  // and so is released after it.
  InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(
      content.get(), title.empty() ? ZmString(("View " + std::to_string(view)).c_str(), ZmString::kNoTranslate)
                                   : ZmString(title.c_str())));
  if (!window) {
    std::cerr << "layoria: the window could not be made\n";
    return kExitFailure;
  }
  window->Open();
  if (!window->WritePNG(png, &error)) {
    std::cerr << "layoria: " << error << "\n";
    return kExitFailure;
  }
  // The frame is added to the content's size: the border on both sides, the title bar once in the
  // height. Content of 300 x 200 with a border of 1 and a title bar of 20 would print 302 x 222.
  const ZmRect bounds = window->GetContentBounds();
  std::cout << "wrote " << png << " (" << bounds.Width() + 2 * window->GetBorderWidth() << " x "
            << bounds.Height() + 2 * window->GetBorderWidth() + window->GetTitleBarHeight() << ")\n";
  window->Close();
  return kExitSuccess;
}

ParsedCommand Declare(CLI::App& app) {
  // Shared with the returned function, since parsing fills the fields only after Declare returns.
  auto arguments = std::make_shared<Arguments>();
  app.add_option("--view", arguments->fView, "the view resource (a number or 0x...)")->type_name("ID");
  app.add_option("--png", arguments->fPng, "the picture to write")->type_name("FILE");
  app.add_option("--resources", arguments->fResources,
                 "a compiled resource file (lyrc's output) to load first; its views are the ones shown unless --plugin "
                 "says else (repeatable)")
      ->type_name("FILE")
      ->allow_extra_args(false);
  app.add_option("--plugin", arguments->fPlugin, "whose views (default: the file's, else Prelumen 0x9C01)")->type_name("ID");
  app.add_option("--title", arguments->fTitle, "the window's title (a translation key or plain text)")->type_name("TEXT");
  app.add_flag("--list", arguments->fList, "print the view IDs there are instead, one a line");
  return [arguments](const GlobalOptions& options) { return Run(options, *arguments); };
}

const AppCommandRegistrar gShot({"shot", "", "write a PNG picture of a view resource in a window",
                                 "Makes the widgets of view resource ID and draws them in a window with a\n"
                                 "title bar, as the user would see it, into FILE.\n",
                                 nullptr, Declare});
}  // namespace

}  // namespace layoria::app
