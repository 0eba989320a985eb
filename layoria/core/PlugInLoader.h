// Loads plug-in libraries: dlopen, GetPlugIn, the plug-in ID from its
// resource file, Load, LoadFactories, then its resources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"

class IPlugIn;
class ISession;

namespace layoria {

class ObjectModel;
class ResourceManager;

struct LoadedPlugIn {
  std::string fLibraryPath;
  std::string fResourcePath;
  std::string fName;
  PluginID fID = 0;
  IPlugIn* fPlugIn = nullptr;  // the library's own static object
  int32 fImplementations = 0;  // implementation factories it installed
  void* fHandle = nullptr;
};

class LAYORIA_API PlugInLoader {
public:
  PlugInLoader(ObjectModel& objectModel, ResourceManager& resources) : fObjectModel(objectModel), fResources(resources) {}
  ~PlugInLoader();  // unloads in reverse order of loading
  PlugInLoader(const PlugInLoader&) = delete;
  PlugInLoader& operator=(const PlugInLoader&) = delete;

  // Loads every "*.so" of |folder| (in name order). False when a library
  // cannot be loaded; |errors| gets one line each, and the others still load.
  bool LoadFolder(const std::string& folder, ISession* session, std::vector<std::string>* errors);
  bool LoadLibrary(const std::string& path, ISession* session, std::string* error);

  const std::vector<std::unique_ptr<LoadedPlugIn>>& GetPlugIns() const { return fPlugIns; }
  const LoadedPlugIn* Find(PluginID id) const;
  // Tells every plug-in that the host shuts down.
  void NotifyShutdown();
  // Removes everything |id| brought (its resources with what the running
  // context's registries took of them, its factories), then unloads its
  // library. Its objects must be gone. False when it is not loaded.
  bool Unload(PluginID id);
  void UnloadAll();  // newest first

  // The compiled resource file that belongs to a library file: the same
  // folder and base name, extension ".lyrsrc".
  static std::string ResourcePathFor(const std::string& libraryPath);

private:
  ObjectModel& fObjectModel;
  ResourceManager& fResources;
  std::vector<std::unique_ptr<LoadedPlugIn>> fPlugIns;
};

}  // namespace layoria
