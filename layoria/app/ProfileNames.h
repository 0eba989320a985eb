// Finding a stored preflight profile by the name a user typed: as stored, as
// shown, or without the brackets of a built-in profile ("Basic" for
// "[Basic]"), in any case; and the names near a name that matches none.
#pragma once

#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProfile.h"

namespace layoria::app::ProfileNames {

// The profile's name as the user reads it.
std::string Shown(const IPreflightProfile* profile);
// The stored application profile |typed| names; null when none does.
InterfacePtr<IPreflightProfile> Find(const std::string& typed);
// The shown names of the stored profiles close to |typed|.
std::vector<std::string> Near(const std::string& typed);
// "no profile named "X"; did you mean "Y"? (see layoria profiles list)".
std::string NotFound(const std::string& typed);

}  // namespace layoria::app::ProfileNames
