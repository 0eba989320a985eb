// A UI script: checked whole before any step could run.
#include "fuzz/FuzzEntries.h"
#include "layoria/ui/UIScript.h"

namespace fuzzentries {

bool ReadScript(const std::uint8_t* data, std::size_t size) {
  std::string error;
  if (layoria::UIScript::Parse(Text(data, size), "fuzz.lyscript", &error)) return true;
  Require(!error.empty(), "script", "refused without a message");
  return false;
}

}  // namespace fuzzentries
