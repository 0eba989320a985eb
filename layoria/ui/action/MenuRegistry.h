// The menus that resource files define ('VIEW' resources whose root is a
// kMenuDefinitionBoss, see host/ui/action/IActionManager.h), by the resource
// that defined them: loading a file again replaces its menus.
#pragma once

#include <string>
#include <vector>

#include "host/ui/action/IActionManager.h"

namespace MenuRegistry {
struct Definition {
  PluginID fOwner = 0;
  RsrcID fRsrcID = 0;
  WideString fMenu;
  std::vector<IActionManager::MenuItem> fItems;
};
const std::vector<Definition>& All();
}  // namespace MenuRegistry
