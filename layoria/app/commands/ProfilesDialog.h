// layoria profiles dialog: the plug-in's profiles dialog on the state
// folder's profiles (and a document's embedded profile), printed as its
// user reads it, pictured, and closed without changes.
#pragma once

#include <string>
#include <vector>

#include "layoria/app/AppCommand.h"

namespace layoria::app {
struct WindowArguments;
int RunProfilesDialog(const GlobalOptions& globals, const WindowArguments& arguments);
}  // namespace layoria::app
