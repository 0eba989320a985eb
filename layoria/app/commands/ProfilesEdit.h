// layoria profiles edit: the rules tree of the profiles dialog for the
// working profile, printed as its user reads it and pictured.
#pragma once

#include <string>
#include <vector>

#include "layoria/app/AppCommand.h"

namespace layoria::app {
// Opens |document| (none when empty) in its window in front; false, having
// said why, when it cannot be opened.
bool OpenDocumentInFront(const std::string& document);
// The arguments after "edit".
int RunProfilesEdit(const GlobalOptions& globals, const std::vector<std::string>& args);
}  // namespace layoria::app
