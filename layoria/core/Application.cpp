/*
 * Brings the host up in one call and takes it down in one destructor. Start makes the single
 * Application, publishes it in gCurrent and hands it to Boot, which fills the members stage by
 * stage, later stages using what earlier ones built. Boot returns false at the first stage that
 * fails, and the half-filled object then goes through the ordinary destructor. Plug-in load
 * problems are the exception: they collect in fPlugInErrors and the start goes on.
 */
#include "layoria/core/Application.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>

#include "host/core/DebugAssert.h"
#include "host/core/ISession.h"
#include "host/core/LocaleSetting.h"
#include "layoria/core/CommandProcessor.h"
#include "layoria/core/CoreServiceClasses.h"
#include "layoria/core/HostEngine.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/PlugInLoader.h"
#include "layoria/core/ResourceManager.h"
#include "layoria/core/RunContext.h"
#include "layoria/core/ServiceRegistry.h"
#include "layoria/core/Session.h"
#include "layoria/core/StateFolder.h"
#include "layoria/core/StringTables.h"

namespace layoria {

namespace fs = std::filesystem;

namespace {
Application* gCurrent = nullptr;

// Asks the dynamic linker which file holds the code of one of this library's own functions, so the
// resource file is found beside the library wherever it is installed. On failure the path is
// empty, and HostResourceFile() becomes a bare name relative to the working folder.
fs::path FolderOfThisLibrary() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&Application::HostResourceFile), &info) == 0 || !info.dli_fname) return {};
  return fs::absolute(info.dli_fname).parent_path();
}

fs::path FolderOfTheProgram() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}
}  // namespace

Application* Application::Current() { return gCurrent; }

std::string Application::HostResourceFile() { return (FolderOfThisLibrary() / "liblayoria.lyrsrc").string(); }

std::string Application::DefaultPlugInFolder() { return (FolderOfTheProgram() / "plugins").string(); }

std::string Application::DefaultStateFolder() { return StateFolder::Resolve(""); }

std::unique_ptr<Application> Application::Start(const ApplicationOptions& options, std::string* error) {
  if (gCurrent || RunContext::Current()) {
    if (error) *error = "the host is already running";
    return nullptr;
  }
  std::unique_ptr<Application> application(new Application());
  // Set before Boot, so that code run during the start can already reach the host through
  // Current() and TellUser().
  gCurrent = application.get();
  if (!application->Boot(options, error)) return nullptr;  // the destructor undoes what was done
  return application;
}

void Application::TellUser(const std::string& problem, bool lost) {
  if (gCurrent && gCurrent->fTellUser)
    gCurrent->fTellUser(problem, lost);
  else
    ZmAssertFail(problem);
}

bool Application::Boot(const ApplicationOptions& options, std::string* error) {
  // Taken first, so that a problem met in any later stage of the start reaches the user.
  fTellUser = options.fTellUser;
  fContext = std::make_unique<RunContext>();
  fObjectModel = std::make_unique<ObjectModel>();
  ObjectModel::SetCurrent(fObjectModel.get());
  for (const HostImplementations::Record& record : HostImplementations::All()) {
    const ImplementationFactory& f = record.fFactory;
    fObjectModel->InstallImplementationFactory(kLayoriaHostPluginID, f.fImplementationID, f.fCreate, f.fDestroy,
                                               f.fSize, f.fPersist, nullptr, nullptr);
  }
  fResources = std::make_unique<ResourceManager>(*fObjectModel);
  if (!fResources->LoadFile(kLayoriaHostPluginID, HostResourceFile(), error)) return false;
  // The host's resources add to the core classes that the session would
  // define only when it starts.
  CoreServiceClasses::DefineMissing(fObjectModel->GetClasses());
  for (const std::string& problem : fObjectModel->GetClasses().CheckParents()) {
    if (error) *error = HostResourceFile() + ": " + problem;
    return false;
  }

  // This has to follow the loading of the host's resources, which brings in translations; plug-ins
  // load later, so their translations come too late to make a locale known.
  std::string locale = options.fLocale.empty() ? "en_US" : options.fLocale;
  // A locale is known when some resource file translates into it.
  if (!StringTables::Instance().HasLocale(locale) || !LocaleSetting::SetLocale(locale)) {
    if (error) {
      *error = "unknown locale " + locale + " (known:";
      for (const std::string& known : StringTables::Instance().GetLocales()) *error += " " + known;
      *error += ")";
    }
    return false;
  }

  fSession = Session::Create(SessionConfig(options.fStateFolder), error);
  if (!fSession) return false;
  fStateFolder = fSession->GetStateFolder();
  if (!StartEngines(error)) return false;

  fPlugIns = std::make_unique<PlugInLoader>(*fObjectModel, *fResources);
  if (options.fLoadDefaultPlugIns) {
    std::string folder = DefaultPlugInFolder();
    // A missing default folder is skipped silently, while folders named in the options go to the
    // loader without this check.
    if (fs::is_directory(folder)) fPlugIns->LoadFolder(folder, fSession, &fPlugInErrors);
  }
  for (const std::string& folder : options.fPlugInFolders) fPlugIns->LoadFolder(folder, fSession, &fPlugInErrors);
  // Plug-ins' classes may provide services too.
  fContext->GetServices().RegisterServicesOf(fObjectModel->GetClasses());
  return true;
}

// An entry with no start function counts as a failure, just like one that returns null. Engines
// started before the failing one stay in fEngines, and the destructor stops them.
bool Application::StartEngines(std::string* error) {
  for (const HostEngines::Entry& entry : HostEngines::InOrder()) {
    std::string why;
    std::unique_ptr<HostEngine> engine = entry.fStart ? entry.fStart(&why) : nullptr;
    if (!engine) {
      if (error) *error = "the " + entry.fName + " engine cannot start: " + (why.empty() ? "no reason given" : why);
      return false;
    }
    fEngines.push_back(RunningEngine{entry.fName, std::move(engine)});
  }
  return true;
}

void Application::StopEngines() {
  while (!fEngines.empty()) {
    // The engine leaves the list before it is destroyed, so while it shuts down GetEngineNames()
    // names only the engines that are still running.
    std::unique_ptr<HostEngine> last = std::move(fEngines.back().fEngine);
    fEngines.pop_back();
    last.reset();
  }
}

std::vector<std::string> Application::GetEngineNames() const {
  std::vector<std::string> names;
  for (const RunningEngine& engine : fEngines) names.push_back(engine.fName);
  return names;
}

// Also runs after a failed Boot, when any later member may still be null, hence the tests.
Application::~Application() {
  // The plug-ins' objects must be gone before their libraries are unloaded,
  // and everything before the object model; the documents close while the
  // engines that follow them still run.
  if (fPlugIns) fPlugIns->NotifyShutdown();
  if (fContext) fContext->Close();
  StopEngines();
  // fSession is cleared before the reference is given up, so GetSession() returns null to anything
  // that runs during the release.
  if (fSession) std::exchange(fSession, nullptr)->Release();
  if (fContext) {
    fContext->GetServices().Clear();
    fContext->GetCommands().ForgetAllHistories();
  }
  if (fPlugIns) fPlugIns->UnloadAll();
  fPlugIns.reset();
  fResources.reset();
  if (ObjectModel::Current() == fObjectModel.get()) ObjectModel::SetCurrent(nullptr);
  fObjectModel.reset();
  fContext.reset();
  // Cleared last, so TellUser() can still report problems met while the host stops.
  if (gCurrent == this) gCurrent = nullptr;
}

}  // namespace layoria
