// The running host: the run's context (its registries), the object model
// with the host's own implementations and resources, the session, the
// engines and the plug-ins. One runs at a time; tests start and stop it as
// often as they like, and nothing of one run is left in the next.
//
// Starting: context, object model, host resources, session, engines (in
// their order), plug-ins. Stopping: the plug-ins are told; the run's books,
// documents and windows close; the engines stop (in the reverse order); the
// session ends; each plug-in's contributions go and its library unloads;
// then the resources, the object model and the context.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"

class ISession;

namespace layoria {

class HostEngine;
class ObjectModel;
class PlugInLoader;
class ResourceManager;
class RunContext;

// The host's own ID as the owner of resources and implementations.
constexpr PluginID kLayoriaHostPluginID = 0x1;

struct ApplicationOptions {
  std::string fStateFolder;                 // empty: the default state folder
  std::vector<std::string> fPlugInFolders;  // loaded after the default folder
  bool fLoadDefaultPlugIns = true;          // the "plugins" folder beside the program
  std::string fLocale;                      // empty: en_US
  // Where the host tells the user of a problem with its state that it meets
  // while it runs or stops (a state file set aside, one that cannot be
  // saved: |lost| is true when something of the user's was not kept);
  // empty: recorded as an assertion.
  std::function<void(const std::string& problem, bool lost)> fTellUser;
};

class LAYORIA_API Application {
public:
  // Starts the host; null with |error| when it cannot start (a malformed
  // host resource file, an unusable state folder). A plug-in that fails to
  // load does not stop the start: it is reported in GetPlugInErrors().
  static std::unique_ptr<Application> Start(const ApplicationOptions& options, std::string* error);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();

  RunContext& GetContext() { return *fContext; }
  ObjectModel& GetObjectModel() { return *fObjectModel; }
  ResourceManager& GetResources() { return *fResources; }
  PlugInLoader& GetPlugIns() { return *fPlugIns; }
  ISession* GetSession() const { return fSession; }
  const std::vector<std::string>& GetPlugInErrors() const { return fPlugInErrors; }
  const std::string& GetStateFolder() const { return fStateFolder; }
  // The engines that run, in the order they started.
  std::vector<std::string> GetEngineNames() const;
  // Tells the user of the running host (ApplicationOptions::fTellUser) of a
  // problem; with no host running, or none to tell, it is an assertion.
  static void TellUser(const std::string& problem, bool lost);

  // Where the host's resource file and default plug-ins are.
  static std::string HostResourceFile();
  static std::string DefaultPlugInFolder();
  static std::string DefaultStateFolder();

private:
  Application() = default;
  bool Boot(const ApplicationOptions& options, std::string* error);
  bool StartEngines(std::string* error);
  void StopEngines();

  struct RunningEngine {
    std::string fName;
    std::unique_ptr<HostEngine> fEngine;
  };

  std::unique_ptr<RunContext> fContext;
  std::unique_ptr<ObjectModel> fObjectModel;
  std::unique_ptr<ResourceManager> fResources;
  std::unique_ptr<PlugInLoader> fPlugIns;
  std::vector<RunningEngine> fEngines;  // in start order
  ISession* fSession = nullptr;  // one reference, held until shut down
  std::vector<std::string> fPlugInErrors;
  std::string fStateFolder;
  std::function<void(const std::string&, bool)> fTellUser;
};

}  // namespace layoria
