// layoria shot: a PNG picture of a view resource in a window.
#include <cstdio>
#include <iostream>

#include "host/core/LocaleSetting.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "layoria/app/HostRun.h"
#include "layoria/core/ResourceManager.h"
#include "layoria/ui/ViewFactory.h"

namespace layoria::app {

namespace {
uint32 ParseID(const std::string& option, const std::string& text) {
  try {
    std::size_t used = 0;
    const unsigned long long n = std::stoull(text, &used, 0);
    if (used == text.size() && n <= 0xFFFFFFFFull) return static_cast<uint32>(n);
  } catch (...) {
  }
  throw UsageError{option + " takes an ID (a number or 0x...), not \"" + text + "\""};
}

int Run(const GlobalOptions& options, const std::vector<std::string>& args) {
  std::vector<std::string> resources;
  std::string png;
  std::string title;
  RsrcID view = 0;
  bool haveView = false, list = false;
  PluginID plugin = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError{args[i] + " needs a value"};
      return args[++i];
    };
    if (args[i] == "--resources") resources.push_back(value());
    else if (args[i] == "--view") {
      view = ParseID("--view", value());
      haveView = true;
    } else if (args[i] == "--plugin") plugin = ParseID("--plugin", value());
    else if (args[i] == "--png") png = value();
    else if (args[i] == "--title") title = value();
    else if (args[i] == "--list") list = true;
    else throw UsageError{"unknown shot argument " + args[i]};
  }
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
  if (!plugin) plugin = 0x9C01;  // the Prelumen plug-in's own views
  if (list) {
    for (const auto& [owner, id] : application->GetResources().ListViews()) {
      if (owner != plugin) continue;
      char line[64];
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
  const ZmRect bounds = window->GetContentBounds();
  std::cout << "wrote " << png << " (" << bounds.Width() + 2 * window->GetBorderWidth() << " x "
            << bounds.Height() + 2 * window->GetBorderWidth() + window->GetTitleBarHeight() << ")\n";
  window->Close();
  return kExitSuccess;
}

const AppCommandRegistrar gShot({"shot", "shot --view ID --png FILE | --list [--resources FILE]... [--plugin ID] [--title TEXT]",
                                 "write a PNG picture of a view resource in a window",
                                 "Makes the widgets of view resource ID and draws them in a window with a\n"
                                 "title bar, as the user would see it, into FILE.\n"
                                 "  --resources FILE  a compiled resource file (lyrc's output) to load first;\n"
                                 "                    its views are the ones shown unless --plugin says else\n"
                                 "  --plugin ID       whose views (default: the file's, else Prelumen 0x9C01)\n"
                                 "  --title TEXT      the window's title (a translation key or plain text)\n"
                                 "  --list            print the view IDs there are instead, one a line\n",
                                 Run});
}  // namespace

}  // namespace layoria::app
