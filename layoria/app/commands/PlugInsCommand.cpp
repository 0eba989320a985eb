// layoria plugins: what each loaded plug-in is and what it installed.
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "layoria/app/HostRun.h"
#include "layoria/core/PlugInLoader.h"

namespace layoria::app {

namespace {
// An empty list is a success of its own, with one line to say so; load errors are left to Run.
int PrintPlugIns(Application& application, std::ostream& out) {
  const auto& plugIns = application.GetPlugIns().GetPlugIns();
  if (plugIns.empty()) {
    out << "no plug-ins loaded\n";
    return kExitSuccess;
  }
  for (const auto& plugIn : plugIns) {
    char id[32];
    // The longest result for a 32-bit ID, "0xFFFFFFFF (4294967295)", takes 23 characters and the
    // terminating zero, so it fits the buffer.
    std::snprintf(id, sizeof id, "0x%X (%u)", plugIn->fID, plugIn->fID);
    out << (plugIn->fName.empty() ? std::string("plug-in") : plugIn->fName) << " " << id << "\n"
        << "  library:          " << plugIn->fLibraryPath << "\n"
        << "  resource file:    " << plugIn->fResourcePath << "\n"
        << "  implementations:  " << plugIn->fImplementations << "\n";
  }
  return kExitSuccess;
}

int Run(const GlobalOptions& options) {
  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  int status = PrintPlugIns(*application, std::cout);
  // The plug-ins that did load are printed first, and a load error then turns the exit status into
  // a failure even though the list is complete.
  return application->GetPlugInErrors().empty() ? status : kExitFailure;
}

// Run already has the form of a parsed command, so it is handed back as it is.
ParsedCommand Declare(CLI::App&) { return Run; }  // no arguments

const AppCommandRegistrar gPlugIns({"plugins", "", "list the loaded plug-ins and what each installed",
                                    "Loads the plug-ins of the plug-ins folder beside the program and of every\n"
                                    "--plugins DIR, and prints each one's ID, library, resource file and the\n"
                                    "number of implementation factories it installed.\n",
                                    nullptr, Declare});
}  // namespace

}  // namespace layoria::app
