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
}

}  // namespace layoria::app
