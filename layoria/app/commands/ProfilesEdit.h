// layoria profiles edit: the rules tree of the profiles dialog for the
// working profile, printed as its user reads it and pictured.
#pragma once

#include <string>
#include <vector>

#include "layoria/app/AppCommand.h"

namespace layoria::app {
// The arguments after "edit".
int RunProfilesEdit(const GlobalOptions& globals, const std::vector<std::string>& args);
}  // namespace layoria::app
