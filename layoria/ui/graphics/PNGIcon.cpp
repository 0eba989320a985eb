/*
 * Takes an icon's size from the registry and draws the icon through a graphics port; DrawCentered
 * gets its corner from CenteredOrigin and then goes through Draw.
 */
#include "host/ui/PNGIcon.h"

#include <cmath>

#include "host/ui/IGraphicsPort.h"
#include "layoria/ui/graphics/IconRegistry.h"

using namespace layoria;

std::unique_ptr<PNGIcon> PNGIcon::Load(PluginID plugin, RsrcID iconID) {
  int32 width = 0;
  int32 height = 0;
  const bool valid = IconRegistry::Get().GetIconSize(plugin, iconID, width, height);
  // An unknown icon still yields an object, marked as not valid and given the placeholder size.
  if (!valid) width = height = IconRegistry::kPlaceholderSize;
  return std::unique_ptr<PNGIcon>(new PNGIcon(plugin, iconID, valid, width, height));
}

void PNGIcon::Draw(IGraphicsPort* port, ZmReal x, ZmReal y, bool dimmed) const {
  if (port) port->drawicon(fPlugin, fIconID, x, y, dimmed);
}

// Half of the size plus one is rounded to whole units, halves away from zero: around 20, a width
// of 16 gives 20 - 9 = 11 and a width of 15 gives 20 - 8 = 12.
ZmPoint PNGIcon::CenteredOrigin(const ZmPoint& center) const {
  return ZmPoint(center.X() - std::round((fWidth + 1) / 2.0), center.Y() - std::round((fHeight + 1) / 2.0));
}

void PNGIcon::DrawCentered(IGraphicsPort* port, const ZmPoint& center, bool dimmed) const {
  const ZmPoint origin = CenteredOrigin(center);
  Draw(port, origin.X(), origin.Y(), dimmed);
}
