// Starts the host for one command from the global options, and reports
// plug-ins that did not load.
#pragma once

#include <memory>

#include "host/core/IApplication.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "layoria/app/AppCommand.h"
#include "layoria/core/Application.h"

namespace layoria::app {

namespace HostRun {
// Null (after printing the reason) when the host cannot start.
std::unique_ptr<Application> Start(const GlobalOptions& options);
// Whether a host of this program could not keep something of the user's
// (a state file it could not save): the command then fails.
bool SomethingWasLost();

// The running application's interface |iid|, with a new reference; null
// when no host runs or the application has none.
template <class T>
T* QueryOnApplication(InterfaceID iid) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  return app ? static_cast<T*>(app->QueryInterface(iid)) : nullptr;
}
}  // namespace HostRun

}  // namespace layoria::app
