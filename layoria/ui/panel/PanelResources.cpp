/*
 * Picks the panels out of each resource file's views and keeps them by widget ID until their owner
 * is removed, for the panel manager to look up.
 */
#include "layoria/ui/panel/PanelResources.h"

#include "host/ui/UIIDs.h"
#include "host/ui/panel/PanelIDs.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/ResourceFile.h"
#include "layoria/core/ResourceReader.h"
#include "layoria/core/RunContext.h"
#include "layoria/ui/WidgetResource.h"

namespace layoria {

LAYORIA_RUN_REGISTRY(PanelResources, RunRank::kUserInterface);

PanelResources* PanelResources::Current() { return RunContext::Find<PanelResources>(); }

void PanelResources::AddResources(PluginID owner, const ResourceFile& file, const std::string& origin) {
  ObjectModel* model = ObjectModel::Current();
  if (!model) return;
  for (const ViewResource& view : file.fViews) {
    const ClassID cls = WidgetResource::ClassOf(view.fWidget);
    // Views of an unknown class, or of one not derived from the palette panel boss, are ordinary
    // views and are passed over.
    if (cls == kInvalidClass || !model->IsClassDerivedFrom(cls, kPalettePanelWidgetBoss)) continue;
    const ResourceReader panel(view.fWidget, origin + ": view " + std::to_string(view.fID));
    const WidgetID id = panel.ID("widgetID", kInvalidWidgetID);
    // A panel without a widget ID could not be looked up, so it is left out. If an ID comes twice,
    // the later view replaces the earlier one.
    if (id != kInvalidWidgetID) fPanels[id] = Panel{owner, view.fID, view.fLocale, panel.String("text")};
  }
}

void PanelResources::RemoveOwner(PluginID owner) {
  std::erase_if(fPanels, [owner](const auto& entry) { return entry.second.fOwner == owner; });
}

// The pointer leads into the map, so it must not be kept past RemoveOwner.
const PanelResources::Panel* PanelResources::Find(WidgetID panelWidgetID) const {
  auto it = fPanels.find(panelWidgetID);
  return it == fPanels.end() ? nullptr : &it->second;
}

std::vector<WidgetID> PanelResources::GetPanelIDs() const {
  std::vector<WidgetID> ids;
  for (const auto& [id, panel] : fPanels) ids.push_back(id);
  return ids;
}

}  // namespace layoria
