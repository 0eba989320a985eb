// Every resource file's icons join the icon registry, under the plug-in
// that owns them (0 for the host's own), and leave it with their owner.
#include "host/core/DebugAssert.h"
#include "layoria/core/Application.h"
#include "layoria/core/ResourceFile.h"
#include "layoria/core/RunContext.h"
#include "layoria/ui/graphics/IconRegistry.h"

namespace layoria {

namespace {
PluginID IconOwner(PluginID owner) { return owner == kLayoriaHostPluginID ? 0 : owner; }

class IconResources final : public RunRegistry {
public:
  void AddResources(PluginID owner, const ResourceFile& file, const std::string& origin) override {
    for (const IconResource& icon : file.fIcons) {
      std::string error;
      if (!IconRegistry::Get().AddIcon(IconOwner(owner), icon.fID, icon.fPNG, &error))
        ZmAssertFail(origin + ": icon resource: " + error);
    }
  }
  void RemoveOwner(PluginID owner) override { IconRegistry::Get().RemovePlugin(IconOwner(owner)); }
};
}  // namespace

LAYORIA_RUN_REGISTRY(IconResources, RunRank::kUserInterface);

}  // namespace layoria
