// Finding the Preflight panel's data: from a widget inside the panel (the
// widget itself or its nearest ancestor that carries it), or, for code that
// has no widget at hand (the column providers), from the newest panel.
#pragma once

#include "host/core/IZmUnknown.h"

class IPreflightUIPanelData;

namespace PreflightUIPanelLocator {
// With a new reference; null when neither |widget| nor an ancestor has it.
IPreflightUIPanelData* QueryPanelData(const IZmUnknown* widget);
// Kept by the panel data while it exists.
void Register(IPreflightUIPanelData* data);
void Unregister(IPreflightUIPanelData* data);
// The data of the Preflight panel of the session (new reference), null when
// the panel has not been made.
IPreflightUIPanelData* QueryPreflightPanelData();
// The panel's rows-per-error limit; no limit when there is no panel.
int32 GetMaxRowsPerError();
}  // namespace PreflightUIPanelLocator
