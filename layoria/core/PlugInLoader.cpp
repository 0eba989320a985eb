/*
 * Brings plug-in libraries into the process and takes them out again. LoadLibrary reads the
 * resource file first, then opens the library, gives the plug-in its ID, lets it load and install
 * its factories, and finally applies the resources that name those factories. Unload goes the
 * other way: resources, factories, then the library itself. The object model and the resource
 * manager are held by reference and must outlive the loader, whose destructor still uses them.
 */
#include "layoria/core/PlugInLoader.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "host/core/IPlugIn.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/ResourceManager.h"

namespace layoria {

namespace fs = std::filesystem;

PlugInLoader::~PlugInLoader() { UnloadAll(); }

// "plugins/Foo.so" gives "plugins/Foo.lyrsrc".
std::string PlugInLoader::ResourcePathFor(const std::string& libraryPath) {
  fs::path path(libraryPath);
  return (path.parent_path() / (path.stem().string() + ".lyrsrc")).string();
}

bool PlugInLoader::LoadFolder(const std::string& folder, ISession* session, std::vector<std::string>* errors) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    if (errors) errors->push_back(folder + ": not a folder of plug-ins");
    return false;
  }
  std::vector<fs::path> libraries;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".so") libraries.push_back(entry.path());
  // Directory order is unspecified; sorting makes the load order, and so the unload order,
  // repeatable.
  std::sort(libraries.begin(), libraries.end());
  bool allLoaded = true;
  for (const fs::path& library : libraries) {
    std::string error;
    if (!LoadLibrary(library.string(), session, &error)) {
      allLoaded = false;
      if (errors) errors->push_back(error);
    }
  }
  return allLoaded;
}

bool PlugInLoader::LoadLibrary(const std::string& path, ISession* session, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = path + ": " + what;
    return false;
  };
  // Everything that can be checked is checked before the plug-in runs any
  // of its load sequence.
  std::string resourcePath = ResourcePathFor(path);
  std::string resourceError;
  auto resources = ResourceFile::Load(resourcePath, &resourceError);
  if (!resources) return fail("its resource file is unusable: " + resourceError);
  if (resources->fPluginID == 0) return fail(resourcePath + ": /plugin: missing (a plug-in's resource file names its ID)");
  // Find, Unload and the factory tables go by ID, so two plug-ins sharing one could not be told
  // apart.
  if (Find(resources->fPluginID)) return fail("a plug-in with the same ID is already loaded");

  // RTLD_NOW makes unresolved symbols fail here and not at a later call; RTLD_LOCAL keeps the
  // library's symbols from resolving those of libraries loaded later.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return fail(std::string("cannot be loaded: ") + ::dlerror());
  auto getPlugIn = reinterpret_cast<GetPlugInFn>(::dlsym(handle, LAYORIA_GETPLUGIN_SYMBOL));
  IPlugIn* plugIn = getPlugIn ? getPlugIn() : nullptr;
  if (!plugIn) {
    ::dlclose(handle);
    return fail("exports no GetPlugIn");
  }

  auto loaded = std::make_unique<LoadedPlugIn>();
  loaded->fLibraryPath = path;
  loaded->fResourcePath = resourcePath;
  loaded->fName = resources->fPluginName;
  loaded->fID = resources->fPluginID;
  loaded->fPlugIn = plugIn;
  loaded->fHandle = handle;

  // The ID is set before Load so that the plug-in knows it while loading.
  plugIn->SetPluginID(loaded->fID);
  if (!plugIn->Load(session)) {
    ::dlclose(handle);
    return fail("refused to load");
  }
  // Counted before and after, so that the difference is what LoadFactories itself installed.
  int32 before = fObjectModel.CountImplementations(loaded->fID);
  plugIn->LoadFactories(loaded->fID, session);
  loaded->fImplementations = fObjectModel.CountImplementations(loaded->fID) - before;
  // Apply writes |error| itself. The record is kept even on failure, so that Unload can still
  // remove the factories and close the library; until then Find reports the ID as loaded.
  if (!fResources.Apply(loaded->fID, *resources, resourcePath, error)) {
    // Its factories stay installed but no class names them.
    fPlugIns.push_back(std::move(loaded));
    return false;
  }
  fPlugIns.push_back(std::move(loaded));
  return true;
}

const LoadedPlugIn* PlugInLoader::Find(PluginID id) const {
  for (const auto& plugIn : fPlugIns)
    if (plugIn->fID == id) return plugIn.get();
  return nullptr;
}

void PlugInLoader::NotifyShutdown() {
  for (const auto& plugIn : fPlugIns) plugIn->fPlugIn->AppShutdown();
}

bool PlugInLoader::Unload(PluginID id) {
  auto it = std::find_if(fPlugIns.begin(), fPlugIns.end(), [id](const auto& plugIn) { return plugIn->fID == id; });
  if (it == fPlugIns.end()) return false;
  // Ownership moves out before the erase, because the plug-in and its handle are still needed
  // below.
  std::unique_ptr<LoadedPlugIn> plugIn = std::move(*it);
  fPlugIns.erase(it);
  fResources.RemoveOwner(id);
  fObjectModel.RemoveFactoriesOf(id);
  // Comes last because the factories point to code in the library. A plug-in that declines to be
  // unloaded stays mapped, though the loader has forgotten it.
  if (plugIn->fPlugIn->CanUnload() && plugIn->fHandle) ::dlclose(plugIn->fHandle);
  return true;
}

void PlugInLoader::UnloadAll() {
  while (!fPlugIns.empty()) Unload(fPlugIns.back()->fID);
}

}  // namespace layoria
