/*
 * Copies the global options into the host's own, starts the application and prints start-up
 * trouble to the error stream. Losses reported through the callback are remembered in a flag that
 * outlives the application.
 */
#include "layoria/app/HostRun.h"

#include <iostream>

#include "host/core/ISession.h"
#include "layoria/core/Session.h"

namespace layoria::app {

namespace {
// Sticky: once set it is not cleared, so a later harmless warning cannot hide a loss.
bool gLost = false;  // one program, one command
}  // namespace

bool HostRun::SomethingWasLost() { return gLost; }

std::unique_ptr<Application> HostRun::Start(const GlobalOptions& options) {
  ApplicationOptions appOptions;
  appOptions.fStateFolder = options.fSessionFolder;
  appOptions.fPlugInFolders = options.fPlugInFolders;
  appOptions.fLoadDefaultPlugIns = !options.fNoDefaultPlugIns;
  appOptions.fLocale = options.fLocale;
  // Captures nothing, so it stays valid after this function returns.
  appOptions.fTellUser = [](const std::string& problem, bool lost) {
    std::cerr << "layoria: " << (lost ? "" : "warning: ") << problem << "\n";
    gLost = gLost || lost;
  };
  std::string error;
  auto application = Application::Start(appOptions, &error);
  if (!application) {
    std::cerr << "layoria: " << error << "\n";
    return nullptr;
  }
  // Plug-in errors are printed but do not stop the start.
  for (const std::string& problem : application->GetPlugInErrors()) std::cerr << "layoria: plug-in: " << problem << "\n";
  if (const auto* session = dynamic_cast<const Session*>(application->GetSession()))
    for (const std::string& warning : session->GetWarnings()) std::cerr << "layoria: warning: " << warning << "\n";
  return application;
}

}  // namespace layoria::app
