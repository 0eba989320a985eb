// The resources of the host and of every loaded plug-in: class definitions
// go to the object model and string tables to the host's string tables;
// views and icons stay here, by the plug-in that owns them; the registries
// of the running context (RunRegistry) take what concerns them. Everything
// stays keyed by its owner and goes when the owner is removed, at the
// latest when the manager ends with the application.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/core/ResourceFile.h"

namespace layoria {

class ObjectModel;

class LAYORIA_API ResourceManager {
public:
  explicit ResourceManager(ObjectModel& objectModel) : fObjectModel(objectModel) {}
  ~ResourceManager();  // removes every owner
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Reads |path| for |owner| and defines its classes; false with |error|
  // (naming the file and the place) when the file is malformed or clashes
  // with what is loaded. Nothing of a refused file is applied.
  bool LoadFile(PluginID owner, const std::string& path, std::string* error);
  bool Apply(PluginID owner, const ResourceFile& file, const std::string& origin, std::string* error);
  // Everything |owner|'s files brought goes: views, icons, string tables,
  // classes and add-ins (with the services they provided), and what the
  // running context's registries took.
  void RemoveOwner(PluginID owner);
  bool HasOwner(PluginID owner) const;

  // The 'VIEW' resource |id| of |owner| for |locale| (a view without a
  // locale serves every locale); null when there is none.
  const nlohmann::json* FindView(PluginID owner, RsrcID id, const std::string& locale) const;
  const std::string* FindIcon(PluginID owner, RsrcID id) const;
  // Every owner's view IDs, by owner and ID, each once.
  std::vector<std::pair<PluginID, RsrcID>> ListViews() const;
  // The icon |id| of whichever owner has one (the host's first).
  const std::string* FindIconAnywhere(RsrcID id) const;
  std::vector<std::string> LoadedFiles() const;

private:
  ObjectModel& fObjectModel;
  std::vector<PluginID> fOwners;  // in the order they first applied a file
  std::map<PluginID, std::vector<ViewResource>> fViews;
  // Owner IDs whose views a file of another owner brought, and that owner.
  std::map<PluginID, PluginID> fLentOwners;
  std::map<std::pair<PluginID, RsrcID>, std::string> fIcons;
  std::vector<std::pair<PluginID, std::string>> fLoadedFiles;
};

}  // namespace layoria
