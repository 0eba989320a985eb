// preflight.json: the application's options and profiles.
#include <vector>

#include "fuzz/FuzzEntries.h"
#include "layoria/preflight/Options.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/ProfileJson.h"

namespace fuzzentries {

// Nothing is written back and compared here, unlike in ReadPanelState: the options and profiles
// read are dropped.
bool ReadPreflightState(const std::uint8_t* data, std::size_t size) {
  layoria::preflight::OptionValues options;
  std::vector<layoria::preflight::ProfileData> profiles;
  std::string error;
  if (layoria::preflight::PreflightEngine::ReadApplicationState(Text(data, size), "preflight.json", &options,
                                                                &profiles, &error))
    return true;
  // Reached only on a refusal; an empty message then aborts the process, while accepted input is
  // not checked further.
  Require(!error.empty(), "preflight_state", "refused without a message");
  return false;
}

}  // namespace fuzzentries
