// The pictures of the user interface by icon ID: PNG resources of the host
// and of each plug-in, decoded once when their resource file is read, and
// drawn by the graphics ports. Process-wide, as the graphics ports draw
// without a running host; the icons of a resource file leave with its owner
// (IconResourceConsumer.cpp).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"

// The C libraries' handles, declared as their headers declare them.
typedef struct _cairo_surface cairo_surface_t;

namespace layoria {

class LAYORIA_API IconRegistry {
public:
  static IconRegistry& Get();

  // Decodes |pngBytes| and keeps the picture as icon |iconID| of |plugin|
  // (plug-in 0: the host's own icons), replacing an earlier one. Bytes that
  // are not a PNG picture change nothing, answer false and say why in
  // |error|.
  bool AddIcon(PluginID plugin, RsrcID iconID, const std::string& pngBytes, std::string* error);
  bool HasIcon(PluginID plugin, RsrcID iconID) const;
  // Size in pixels; false (and 0 x 0) for a missing icon.
  bool GetIconSize(PluginID plugin, RsrcID iconID, int32& width, int32& height) const;
  // The decoded picture (ARGB, premultiplied), owned by the registry; null
  // when missing.
  cairo_surface_t* FindSurface(PluginID plugin, RsrcID iconID) const;
  // Forgets the icons of one plug-in (when it is unloaded), or all.
  void RemovePlugin(PluginID plugin);
  void Clear();

  // The size of the crossed box drawn for a missing icon.
  static constexpr int32 kPlaceholderSize = 16;
  // Opacity of a dimmed icon.
  static constexpr double kDimmedOpacity = 0.35;
  // The debug assertion for a missing icon.
  static std::string MissingIconMessage(PluginID plugin, RsrcID iconID);

  IconRegistry(const IconRegistry&) = delete;
  IconRegistry& operator=(const IconRegistry&) = delete;

private:
  IconRegistry() = default;
  ~IconRegistry() = default;

  struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const;
  };
  using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

  mutable std::mutex fMutex;
  std::map<std::pair<PluginID, RsrcID>, SurfacePtr> fIcons;
};

}  // namespace layoria
