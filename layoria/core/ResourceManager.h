// The resources of the host and of every loaded plug-in: class definitions
// go to the object model; views, string tables and icons stay here, by the
// plug-in that owns them; other host services take what concerns them
// through consumers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "layoria/core/ResourceFile.h"

class ObjectModel;

class ResourceManager {
public:
  // Called for every resource file that is loaded, after its classes are
  // defined. Consumers register once per process (static registrars).
  using Consumer = std::function<void(PluginID owner, const ResourceFile& file)>;
  static void AddConsumer(Consumer consumer);

  explicit ResourceManager(ObjectModel& objectModel) : fObjectModel(objectModel) {}

  // Reads |path| for |owner| and defines its classes; false with |error|
  // (naming the file and the place) when the file is malformed or clashes
  // with what is loaded. Nothing of a refused file is applied.
  bool LoadFile(PluginID owner, const std::string& path, std::string* error);
  bool Apply(PluginID owner, const ResourceFile& file, const std::string& origin, std::string* error);

  // The 'VIEW' resource |id| of |owner| for |locale| (a view without a
  // locale serves every locale); null when there is none.
  const nlohmann::json* FindView(PluginID owner, RsrcID id, const std::string& locale) const;
  const std::string* FindIcon(PluginID owner, RsrcID id) const;
  // The icon |id| of whichever owner has one (the host's first).
  const std::string* FindIconAnywhere(RsrcID id) const;
  std::vector<std::string> LoadedFiles() const { return fLoadedFiles; }

private:
  ObjectModel& fObjectModel;
  std::map<PluginID, std::vector<ViewResource>> fViews;
  std::map<std::pair<PluginID, RsrcID>, std::string> fIcons;
  std::vector<std::string> fLoadedFiles;
};

// Registers a consumer from a static initialiser.
struct ResourceConsumerRegistrar {
  explicit ResourceConsumerRegistrar(ResourceManager::Consumer consumer) {
    ResourceManager::AddConsumer(std::move(consumer));
  }
};
