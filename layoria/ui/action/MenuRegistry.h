// The menus that resource files define ('VIEW' resources whose root is a
// kMenuDefinitionBoss, see host/ui/action/IActionManager.h), by the owner and
// resource that defined them: loading a file again replaces its menus, and
// an owner's menus go when the owner goes. The run's context keeps one.
#pragma once

#include <string>
#include <vector>

#include "host/ui/action/IActionManager.h"
#include "layoria/core/RunRegistry.h"

namespace layoria {

class MenuRegistry final : public RunRegistry {
public:
  struct Definition {
    PluginID fOwner = 0;
    RsrcID fRsrcID = 0;
    WideString fMenu;
    std::vector<IActionManager::MenuItem> fItems;
  };

  // The running context's menus, or null.
  static MenuRegistry* Current();
  // The running context's definitions (none when no host runs).
  static const std::vector<Definition>& All();

  void AddResources(PluginID owner, const ResourceFile& file, const std::string& origin) override;
  void RemoveOwner(PluginID owner) override;

private:
  std::vector<Definition> fDefinitions;
};

}  // namespace layoria
