#include "layoria/app/HostRun.h"

#include <iostream>

namespace layoria::app {

std::unique_ptr<Application> HostRun::Start(const GlobalOptions& options) {
  ApplicationOptions appOptions;
  appOptions.fStateFolder = options.fSessionFolder;
  appOptions.fPlugInFolders = options.fPlugInFolders;
  appOptions.fLoadDefaultPlugIns = !options.fNoDefaultPlugIns;
  appOptions.fLocale = options.fLocale;
  std::string error;
  auto application = Application::Start(appOptions, &error);
  if (!application) {
    std::cerr << "layoria: " << error << "\n";
    return nullptr;
  }
  for (const std::string& problem : application->GetPlugInErrors()) std::cerr << "layoria: plug-in: " << problem << "\n";
  return application;
}

}  // namespace layoria::app
