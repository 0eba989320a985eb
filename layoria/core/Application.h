// The running host: the object model with the host's own implementations
// and resources, the session, and the plug-ins. One runs at a time; tests
// start and stop it as often as they like.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/ZmTypes.h"

class ISession;
class ObjectModel;
class PlugInLoader;
class ResourceManager;
namespace layoria::preflight {
class PreflightEngine;
}

// The host's own ID as the owner of resources and implementations.
constexpr PluginID kLayoriaHostPluginID = 0x1;

struct ApplicationOptions {
  std::string fStateFolder;                 // empty: the default state folder
  std::vector<std::string> fPlugInFolders;  // loaded after the default folder
  bool fLoadDefaultPlugIns = true;          // the "plugins" folder beside the program
  std::string fLocale;                      // empty: en_US
};

class Application {
public:
  // Starts the host; null with |error| when it cannot start (a malformed
  // host resource file, an unusable state folder). A plug-in that fails to
  // load does not stop the start: it is reported in GetPlugInErrors().
  static std::unique_ptr<Application> Start(const ApplicationOptions& options, std::string* error);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();

  ObjectModel& GetObjectModel() { return *fObjectModel; }
  ResourceManager& GetResources() { return *fResources; }
  PlugInLoader& GetPlugIns() { return *fPlugIns; }
  ISession* GetSession() const { return fSession; }
  const std::vector<std::string>& GetPlugInErrors() const { return fPlugInErrors; }
  const std::string& GetStateFolder() const { return fStateFolder; }

  // Where the host's resource file and default plug-ins are.
  static std::string HostResourceFile();
  static std::string DefaultPlugInFolder();
  static std::string DefaultStateFolder();

private:
  Application() = default;
  bool Boot(const ApplicationOptions& options, std::string* error);

  std::unique_ptr<ObjectModel> fObjectModel;
  std::unique_ptr<ResourceManager> fResources;
  std::unique_ptr<PlugInLoader> fPlugIns;
  std::unique_ptr<layoria::preflight::PreflightEngine> fPreflightEngine;
  ISession* fSession = nullptr;  // one reference, held until shut down
  std::vector<std::string> fPlugInErrors;
  std::string fStateFolder;
};
