// layoria profiles dialog: the plug-in's profiles dialog on the state
// folder's profiles (and a document's embedded profile), printed as its
// user reads it, pictured, and closed without changes.
#pragma once

#include <string>
#include <vector>

#include "layoria/app/AppCommand.h"

namespace layoria::app {
// The arguments after "dialog".
int RunProfilesDialog(const GlobalOptions& globals, const std::vector<std::string>& args);
}  // namespace layoria::app
