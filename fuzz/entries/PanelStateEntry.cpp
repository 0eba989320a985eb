// panels.json: stored parts that read are written as text that reads back
// as the same parts.
#include "fuzz/FuzzEntries.h"
#include "layoria/ui/panel/PanelWidgetState.h"

namespace fuzzentries {

bool ReadPanelState(const std::uint8_t* data, std::size_t size) {
  namespace state = layoria::PanelWidgetState;
  state::StoredPanels panels, again;
  std::string error;
  if (!state::Parse(Text(data, size), &panels, &error)) {
    Require(!error.empty() && panels.empty(), "panel_state", "refused without a message, or with parts kept");
    return false;
  }
  Require(state::Parse(state::Serialize(panels), &again, &error), "panel_state",
          "what was written does not read back: " + error);
  Require(again == panels, "panel_state", "what was written reads back as other parts");
  return true;
}

}  // namespace fuzzentries
