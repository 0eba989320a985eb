// A picture of the user interface, by icon ID: a PNG resource of the host
// (plug-in 0) or of a plug-in. A view loads it once and draws it as often as
// it likes; a missing icon still draws, as a crossed box.
#pragma once

#include <memory>

#include "host/core/HostAPI.h"
#include "host/core/ZmRect.h"
#include "host/core/ZmTypes.h"

class IGraphicsPort;

// The plug-in ID that names the host's own icons.
constexpr PluginID kHostIconsPluginID = 0;

class HOST_API PNGIcon {
public:
  // Never null: a missing icon gives an icon that is not valid and draws the
  // placeholder (drawing it raises the debug assertion that names it).
  static std::unique_ptr<PNGIcon> Load(PluginID plugin, RsrcID iconID);

  PluginID GetPluginID() const { return fPlugin; }
  RsrcID GetIconID() const { return fIconID; }
  bool IsValid() const { return fValid; }
  // Size in pixels (the placeholder's for a missing icon).
  int32 GetWidth() const { return fWidth; }
  int32 GetHeight() const { return fHeight; }

  // At its own size with its top-left corner at (x, y).
  void Draw(IGraphicsPort* port, ZmReal x, ZmReal y, bool dimmed = false) const;
  // Centred on |center| by whole pixels: x = center x - round((width + 1) / 2),
  // and the same for y.
  void DrawCentered(IGraphicsPort* port, const ZmPoint& center, bool dimmed = false) const;
  // Where DrawCentered puts the top-left corner.
  ZmPoint CenteredOrigin(const ZmPoint& center) const;

private:
  PNGIcon(PluginID plugin, RsrcID iconID, bool valid, int32 width, int32 height)
      : fPlugin(plugin), fIconID(iconID), fValid(valid), fWidth(width), fHeight(height) {}

  PluginID fPlugin;
  RsrcID fIconID;
  bool fValid;
  int32 fWidth;
  int32 fHeight;
};
