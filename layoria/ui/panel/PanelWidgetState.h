// The persistent data of a panel's widgets across sessions: what a plug-in's
// implementation on a widget marked dirty (PreDirty) while the panel existed
// is written to "panels.json" in the state folder when the panel goes, and
// streamed back into the same widget (by widget ID) and implementation when
// the panel is made again. The host's own widget data (texts, states, lists)
// is never kept: the panel's code fills it in every run.
#pragma once

#include <string>

#include "host/core/ZmTypes.h"

class IControlView;

namespace layoria {

namespace PanelWidgetState {
// Streams the stored parts back into the panel's widgets and starts noting
// which parts change.
void Restore(WidgetID panelWidgetID, IControlView* panel, const std::string& stateFolder);
// Writes the parts of the panel's widgets noted dirty since Restore (with
// what was stored before for the others).
void Store(WidgetID panelWidgetID, IControlView* panel);
}  // namespace PanelWidgetState

}  // namespace layoria
