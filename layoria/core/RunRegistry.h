// A registry that the host keeps for one run of the application (the panels
// and menus of resource files, the open windows, the idle tasks, the open
// documents ...). Every kind is declared once with LAYORIA_RUN_REGISTRY and
// the run's context (RunContext) makes one of each when the application
// starts and destroys it when the application ends.
//
//   class PanelResources final : public RunRegistry {
//     void AddResources(PluginID owner, const ResourceFile& file, const std::string& origin) override;
//     void RemoveOwner(PluginID owner) override;
//   };
//   LAYORIA_RUN_REGISTRY(PanelResources, RunRank::kUserInterface);
//   ...
//   if (PanelResources* panels = RunContext::Find<PanelResources>()) ...
#pragma once

#include <string>

#include "host/core/ZmTypes.h"

namespace layoria {

class ResourceFile;

// Registries are made in rank order and closed and destroyed in the reverse
// order: books close before documents, documents before the user interface.
enum class RunRank : int32 {
  kCore = 0,
  kUserInterface = 100,
  kDialogs = 150,
  kDocuments = 200,
  kBooks = 210,
};

class RunRegistry {
public:
  virtual ~RunRegistry() = default;

  // A resource file of |owner| (read from |origin|) was applied: its classes
  // are defined. Take what concerns this registry, keyed by |owner|.
  virtual void AddResources(PluginID /*owner*/, const ResourceFile& /*file*/, const std::string& /*origin*/) {}
  // Everything |owner| brought goes: it is unloaded, or the application ends.
  virtual void RemoveOwner(PluginID /*owner*/) {}
  // The application ends: let go of what the run opened (documents, windows)
  // while the session and the engines still run.
  virtual void Close() {}
};

}  // namespace layoria
