// The profile a command checks with (--profile NAME|FILE): what each
// document says, a stored profile, or the profile of an interchange file,
// embedded in the documents for the check (nothing is stored).
#pragma once

#include <optional>
#include <string>

#include "host/core/ZmString.h"
#include "layoria/preflight/ProfileJson.h"

class IDataBase;

namespace layoria::app {

struct ProfileChoice {
  enum class Kind { kDocument, kStored, kFile } fKind = Kind::kDocument;
  ZmString fStoredName;
  preflight::ProfileData fData;

  // The choice |profile| names (empty: the documents' own). Null after saying
  // why, with the exit status in |status|: a usage error for a stored profile
  // that is not there, a failure for a file that cannot be read.
  static std::optional<ProfileChoice> Choose(const std::string& profile, int* status);
  // Makes the open |document| checked, with this choice.
  ErrorCode ApplyTo(IDataBase* document) const;
};

}  // namespace layoria::app
