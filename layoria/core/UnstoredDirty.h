// PreDirty of a boss that lives in no database (a widget, say) records
// nothing for undo; a listener may still want to know which parts changed,
// so that it can keep them elsewhere (the panels' widget state).
#pragma once

#include "host/core/IZmUnknown.h"

namespace layoria {

namespace UnstoredDirty {
using Listener = void (*)(const IZmUnknown* boss, const IZmUnknown* impl);
// One listener at a time; null removes it.
void SetListener(Listener listener);
// Called by PreDirty for a boss outside every database.
void Note(const IZmUnknown* boss, const IZmUnknown* impl);
}  // namespace UnstoredDirty

}  // namespace layoria
