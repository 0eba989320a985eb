// The panels that resource files define: 'VIEW' resources whose root class
// derives from kPalettePanelWidgetBoss, by the panel's widget ID, each with
// the owner and the resource it came from. The run's context keeps one;
// what an owner brought goes when the owner goes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "layoria/core/RunRegistry.h"

namespace layoria {

class PanelResources final : public RunRegistry {
public:
  struct Panel {
    PluginID fOwner = 0;
    RsrcID fRsrcID = 0;
    std::string fLocale;  // empty: every locale
    std::string fTitle;   // the panel's text (a translation key)
  };

  // The running context's panels, or null.
  static PanelResources* Current();

  void AddResources(PluginID owner, const ResourceFile& file, const std::string& origin) override;
  void RemoveOwner(PluginID owner) override;

  const Panel* Find(WidgetID panelWidgetID) const;
  std::vector<WidgetID> GetPanelIDs() const;  // ascending

private:
  std::map<WidgetID, Panel> fPanels;
};

}  // namespace layoria
