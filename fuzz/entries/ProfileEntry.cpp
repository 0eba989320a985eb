// A profile interchange file (.lyprofile).
#include "fuzz/FuzzEntries.h"
#include "layoria/preflight/InterchangeFile.h"
#include "layoria/preflight/ProfileJson.h"

namespace fuzzentries {

bool ReadProfile(const std::uint8_t* data, std::size_t size) {
  layoria::preflight::ProfileData profile;
  std::string error;
  // ReadText returns a status rather than a bool, so it is compared with kSuccess; every other
  // status counts as a refusal and must come with a message.
  if (layoria::preflight::InterchangeFile::ReadText(Text(data, size), "fuzz.lyprofile", &profile, &error) == kSuccess)
    return true;
  Require(!error.empty(), "profile", "refused without a message");
  return false;
}

}  // namespace fuzzentries
