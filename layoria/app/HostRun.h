// Starts the host for one command from the global options, and reports
// plug-ins that did not load.
#pragma once

#include <memory>

#include "layoria/app/AppCommand.h"
#include "layoria/core/Application.h"

namespace layoria::app {

namespace HostRun {
// Null (after printing the reason) when the host cannot start.
std::unique_ptr<Application> Start(const GlobalOptions& options);
// Whether a host of this program could not keep something of the user's
// (a state file it could not save): the command then fails.
bool SomethingWasLost();
}

}  // namespace layoria::app
