// The host's colour tables behind InterfaceColors. The theme can be switched
// off (as with a platform theme that defines none of its colours) so that the
// fallbacks of callers can be exercised.
#pragma once

#include "host/ui/InterfaceColors.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

namespace InterfaceColorTable {
LAYORIA_API void SetThemeAvailable(bool available);
bool IsThemeAvailable();
// Whether the interface colours are available at all (they are, unless
// switched off to exercise the fallbacks of callers).
LAYORIA_API void SetInterfaceColorsAvailable(bool available);
}  // namespace InterfaceColorTable

}  // namespace layoria
