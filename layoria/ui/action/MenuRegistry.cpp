/*
 * Keeps the menu definitions read from resource files for the running context. Loading a file
 * turns its menu views into definitions, with the items in the order of the view's children, and
 * removing an owner drops that owner's definitions. Readers get the list itself by reference, so
 * loading or removing changes what they see and can invalidate iterators they hold.
 */
#include "layoria/ui/action/MenuRegistry.h"

#include <algorithm>

#include "host/ui/action/ActionIDs.h"
#include "layoria/core/ResourceFile.h"
#include "layoria/core/ResourceReader.h"
#include "layoria/core/RunContext.h"
#include "layoria/ui/WidgetResource.h"

namespace layoria {

LAYORIA_RUN_REGISTRY(MenuRegistry, RunRank::kUserInterface);

MenuRegistry* MenuRegistry::Current() { return RunContext::Find<MenuRegistry>(); }

const std::vector<MenuRegistry::Definition>& MenuRegistry::All() {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<Definition> kNone;
  const MenuRegistry* menus = Current();
  return menus ? menus->fDefinitions : kNone;
}

// Menu resources join the registry when their file is applied (after the
// file's classes are defined, so the widget check knows them).
void MenuRegistry::AddResources(PluginID owner, const ResourceFile& file, const std::string& origin) {
  for (const ViewResource& view : file.fViews) {
    if (WidgetResource::ClassOf(view.fWidget) != kMenuDefinitionBoss) continue;
    const ResourceReader menu(view.fWidget, origin + ": view " + std::to_string(view.fID));
    Definition definition;
    definition.fOwner = owner;
    definition.fRsrcID = view.fID;
    definition.fMenu = WideString(menu.String("stringData"));
    for (const ResourceReader& item : menu.Array("children")) {
      const std::string label = item.String("text");
      IActionManager::MenuItem entry;
      // A separator keeps its default component and label; the action alone marks it.
      if (label == "-") {
        entry.fAction = kSeparatorActionID;
      } else {
        // In a menu item "widgetID" holds the action and "classID" the component that serves it.
        entry.fAction = item.ID("widgetID", kInvalidActionID);
        entry.fComponent = item.ID("classID", kInvalidClass);
        entry.fLabel = ZmString(label);
      }
      definition.fItems.push_back(entry);
    }
    // Owner and resource ID decide, not the menu's name, so two owners may both define a menu of
    // one name. A replaced definition keeps its place, and with it the order of the menus.
    auto same = std::find_if(fDefinitions.begin(), fDefinitions.end(),
                             [&](const Definition& d) { return d.fOwner == owner && d.fRsrcID == view.fID; });
    if (same != fDefinitions.end()) *same = std::move(definition);
    else fDefinitions.push_back(std::move(definition));
  }
}

void MenuRegistry::RemoveOwner(PluginID owner) {
  std::erase_if(fDefinitions, [owner](const Definition& d) { return d.fOwner == owner; });
}

}  // namespace layoria
