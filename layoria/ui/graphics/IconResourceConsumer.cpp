// Every resource file's icons join the icon registry, under the plug-in
// that owns them (0 for the host's own).
#include "host/core/DebugAssert.h"
#include "layoria/core/Application.h"
#include "layoria/core/ResourceManager.h"
#include "layoria/ui/graphics/IconRegistry.h"

namespace {
const ResourceConsumerRegistrar gIcons([](PluginID owner, const ResourceFile& file) {
  PluginID plugin = owner == kLayoriaHostPluginID ? 0 : owner;
  for (const IconResource& icon : file.fIcons) {
    std::string error;
    if (!IconRegistry::Get().AddIcon(plugin, icon.fID, icon.fPNG, &error)) ZmAssertFail("icon resource: " + error);
  }
});
}  // namespace
