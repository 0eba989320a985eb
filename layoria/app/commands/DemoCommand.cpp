// layoria demo: the main job as it stands, run by `make demo`.
#include <cstdio>
#include <iostream>

#include "layoria/app/HostRun.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/PlugInLoader.h"

namespace {
int Run(const GlobalOptions& options, const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i)
    if (args[i] == "--build-dir" && i + 1 < args.size())
      ++i;  // where the demo writes its pictures
    else
      throw UsageError{"unknown demo argument " + args[i]};

  std::cout << "Starting the Layoria host...\n";
  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  std::cout << "State folder: " << application->GetStateFolder() << "\n";
  std::cout << "Host classes and implementations: " << application->GetObjectModel().GetClasses().AllClasses().size()
            << " classes, " << application->GetObjectModel().CountImplementations(kLayoriaHostPluginID)
            << " implementations\n\n";
  const auto& plugIns = application->GetPlugIns().GetPlugIns();
  if (plugIns.empty()) {
    std::cout << "No plug-in was loaded.\n";
    return kExitFailure;
  }
  for (const auto& plugIn : plugIns) {
    std::printf("Loaded plug-in %s 0x%X (%u)\n", plugIn->fName.c_str(), plugIn->fID, plugIn->fID);
    std::printf("  from %s\n  resources from %s\n  %d implementation factories installed\n",
                plugIn->fLibraryPath.c_str(), plugIn->fResourcePath.c_str(), plugIn->fImplementations);
  }
  return application->GetPlugInErrors().empty() ? kExitSuccess : kExitFailure;
}

const AppCommandRegistrar gDemo({"demo", "demo [--build-dir DIR]", "run the demo: start the host and load the plug-in",
                                 "", Run});
}  // namespace
