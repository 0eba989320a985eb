// layoria gui: the host as a desktop program. Each document opens in its
// window with the Preflight panel in front, and people work them with the
// mouse and the keyboard until they close the last window.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/core/CmdUtils.h"
#include "host/core/ICommand.h"
#include "host/core/IApplication.h"
#include "host/core/LYFile.h"
#include "host/core/Utils.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/app/HostRun.h"

#ifdef LAYORIA_WITH_GUI
#include "layoria/app/gui/SdlFrontEnd.h"
#endif

namespace layoria::app {

namespace {

// The Preflight panel's widget, as the plug-in's resources give it.
constexpr WidgetID kPreflightPanelWID = 0x20B65;

// One of two bodies is chosen at compile time. Without SDL2 the command still exists and can be
// listed, but it only says what is missing and fails.
int Run(const GlobalOptions& options, const std::vector<std::string>& files, bool panel) {
#ifndef LAYORIA_WITH_GUI
  (void)options;
  (void)panel;
  std::cerr << "layoria: gui: this layoria was built without SDL2 (install libsdl2-dev and build again)\n";
  return kExitFailure;
#else
  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  std::string error;
  // Declared after the application, so it is destroyed first and the host outlives its windows. On
  // failure the reason is in the string passed in.
  std::unique_ptr<SdlFrontEnd> frontEnd = SdlFrontEnd::Start(&error);
  if (!frontEnd) {
    std::cerr << "layoria: gui: " << error << "\n";
    return kExitFailure;
  }
  int status = kExitSuccess;
  Utils<IDocumentCmdUtils> commands;
  // A document that cannot be opened is reported and the loop goes on with the next one. The
  // failure is kept for the exit status, so of two files with one unreadable, the other still
  // opens and the command ends with a failure after the session.
  for (const std::string& file : files) {
    InterfacePtr<ICommand> open(commands ? commands->CreateOpenDocCommand(LYFile(file), kSuppressUI) : nullptr);
    if (!open || CmdUtils::ProcessCommand(open.get()) != kSuccess) {
      std::cerr << "layoria: " << file << ": the document cannot be opened\n";
      status = kExitFailure;
    }
  }
  if (panel) {
    // A panel that cannot be shown is only reported: the documents stay usable, and the exit
    // status does not change.
    InterfacePtr<IPanelMgr> panels(HostRun::QueryOnApplication<IPanelMgr>(IID_IPANELMGR));
    if (!panels || !panels->ShowPanelByWidgetID(kPreflightPanelWID))
      std::cerr << "layoria: gui: the Preflight panel cannot be shown (is the Prelumen plug-in loaded?)\n";
    else panels->MakePanelActive(kPreflightPanelWID);
  }
  // Comes last because the documents and the panel must be in place before people work with them.
  // The returned status tells only whether the files opened, not how the session went.
  frontEnd->Run();
  return status;
#endif
}

ParsedCommand Declare(CLI::App& app) {
  auto files = std::make_shared<std::vector<std::string>>();
  // The option is worded as a negative, and the command below turns it round: without the flag,
  // Run gets true for its panel argument.
  auto noPanel = std::make_shared<bool>(false);
  app.add_option("FILE", *files, "documents (.lydoc)");
  app.add_flag("--no-panel", *noPanel, "open no panel");
  return [files, noPanel](const GlobalOptions& options) { return Run(options, *files, !*noPanel); };
}

// Ties the name "gui" to Declare, whose returned function is what calls Run with the parsed
// values.
const AppCommandRegistrar gGui({"gui", "gui [FILE...] [--no-panel]",
                                "open documents in windows on the desktop, with the Preflight panel",
                                "Opens each document (.lydoc) in a window of its own on the desktop (X11 or\n"
                                "Wayland) and the Preflight panel in front of them, drawn by the host, and\n"
                                "works as long as a window is open: the mouse, the wheel and the keyboard\n"
                                "drive the host's widgets as `layoria run` scripts do, dialogs are windows of\n"
                                "their own, and the live preflight checks in idle time. --no-panel opens no\n"
                                "panel. The state folder is the same as the other commands'.\n",
                                nullptr, Declare});
}  // namespace

}  // namespace layoria::app
