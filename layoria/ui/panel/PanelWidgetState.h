// The persistent data of a panel's widgets across sessions: what a plug-in's
// implementation on a widget marked dirty (PreDirty) while the panel existed
// is written to "panels.json" in the state folder when the panel goes, and
// streamed back into the same widget (by widget ID) and implementation when
// the panel is made again. The host's own widget data (texts, states, lists)
// is never kept: the panel's code fills it in every run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"

class IControlView;

namespace layoria {

namespace PanelWidgetState {
// The largest panels.json that is read, and so the largest that is written.
inline constexpr std::uintmax_t kMaxFileBytes = 4u * 1024u * 1024u;

// Each panel's stored parts: the data of an implementation on a widget.
using PartKey = std::pair<WidgetID, ImplementationID>;
using PanelParts = std::map<PartKey, std::vector<uint8_t>>;
using StoredPanels = std::map<WidgetID, PanelParts>;

// The text of panels.json: every panel's parts, or false with |error| saying
// where and why (nothing of a file with one bad part is used).
LAYORIA_API bool Parse(const std::string& text, StoredPanels* panels, std::string* error);
LAYORIA_API std::string Serialize(const StoredPanels& panels);

// Streams the stored parts back into the panel's widgets and starts noting
// which parts change.
void Restore(WidgetID panelWidgetID, IControlView* panel, const std::string& stateFolder);
// Writes the parts of the panel's widgets noted dirty since Restore (with
// what was stored before for the others).
void Store(WidgetID panelWidgetID, IControlView* panel);
}  // namespace PanelWidgetState

}  // namespace layoria
