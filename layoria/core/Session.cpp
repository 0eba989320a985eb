/*
 * Brings a session up and takes it down around its boss. Create checks that no session runs and
 * that an object model and a run context exist, completes the class table, registers the services,
 * makes the boss and calls Start. Start makes the parts and publishes the session through
 * gCurrent, which the free functions at the end read. Both the listener for dying bosses and the
 * destructor end it through Shutdown, so that method must bear being called twice.
 */
#include "layoria/core/Session.h"

#include "host/core/DebugAssert.h"
#include "host/core/IApplication.h"
#include "host/core/IPreferences.h"
#include "host/core/IServiceRegistry.h"
#include "host/core/Utils.h"
#include "layoria/core/ApplicationInfo.h"
#include "layoria/core/Boss.h"
#include "layoria/core/BossLifecycle.h"
#include "layoria/core/CoreServiceClasses.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/DataBase.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/Preferences.h"
#include "layoria/core/ServiceRegistry.h"
#include "layoria/core/StateFolder.h"
#include "layoria/core/SubjectRegistry.h"

namespace layoria {

#ifndef LAYORIA_VERSION
#define LAYORIA_VERSION "0.0.0"
#endif

LAYORIA_REGISTER_IMPL(Session, kSessionImpl);

namespace {
Session* gCurrent = nullptr;

// The session ends as soon as its boss starts dying, while every part of
// the boss still works.
[[maybe_unused]] const bool gListening = [] {
  // Registered during static initialisation. The death of other bosses is reported here too, so
  // the comparison singles out the running session's own.
  BossLifecycle::AddDyingListener([](Boss* dying) {
    if (gCurrent && gCurrent->GetBoss() == static_cast<IZmUnknown*>(dying)) gCurrent->Shutdown();
  });
  return true;
}();
}  // namespace

Session* Session::Current() { return gCurrent; }

Session::Session(IZmUnknown* boss) : CZmUnknown<ISession>(boss) {}

// After an end through the listener this second call finds nothing left to release. A session
// whose Start failed never became gCurrent, so the listener passed it by.
Session::~Session() { Shutdown(); }

ISession* Session::Create(const SessionConfig& config, std::string* error) {
  if (gCurrent) {
    if (error) *error = "a session is already running";
    return nullptr;
  }
  ObjectModel* model = ObjectModel::Current();
  if (!model) {
    if (error) *error = "no object model is running";
    return nullptr;
  }
  ServiceRegistry* services = ServiceRegistry::Current();
  if (!services) {
    if (error) *error = "no run context holds the services";
    return nullptr;
  }
  // Must precede the next two steps: registration reads this class table and would miss the
  // services of classes added later, and the session boss is made from the same model.
  CoreServiceClasses::DefineMissing(model->GetClasses());
  services->RegisterServicesOf(model->GetClasses());
  InterfacePtr<ISession> session(static_cast<ISession*>(model->CreateObject(kSessionBoss, IID_ISESSION)));
  // Null both when no boss was made and when its ISession is another implementation, which Start
  // could not be called on.
  auto* impl = dynamic_cast<Session*>(session.get());
  if (!impl) {
    if (error) *error = "kSessionBoss has no session implementation";
    return nullptr;
  }
  // On failure the smart pointer lets go of the boss. On success forget() passes its reference to
  // the caller, whose last Release ends the session.
  if (!impl->Start(config, error)) return nullptr;
  return session.forget();
}

bool Session::Start(const SessionConfig& config, std::string* error) {
  fStateFolder = StateFolder::Resolve(config.fStateFolder);
  // The one step that can make Start fail, so it comes before any part is made.
  if (!StateFolder::Ensure(fStateFolder, error)) return false;

  fApplicationBoss.reset(::CreateObject(kApplicationBoss, IID_IUNKNOWN));
  InterfacePtr<IApplication> application(fApplicationBoss.get(), IID_IAPPLICATION);
  if (auto* info = dynamic_cast<ApplicationInfo*>(application.get()))
    info->SetIdentity(config.fApplicationName,
                      config.fApplicationVersion.empty() ? WideString(LAYORIA_VERSION) : config.fApplicationVersion);
  // The utilities are optional: without the class the pointer stays null and QueryUtilsInterface
  // answers null.
  if (ObjectModel::Current()->IsClassDefined(kUtilsBoss))
    fUtilsBoss.reset(::CreateObject(kUtilsBoss, IID_IUNKNOWN));
  fApplicationDataBase = std::make_unique<DataBase>(WideString("Application"));

  InterfacePtr<IPreferences> preferences(this, IID_IPREFERENCES);
  if (auto* prefs = dynamic_cast<Preferences*>(preferences.get())) {
    std::string warning;
    prefs->Open(StateFolder(fStateFolder).PathOf(Preferences::kFileName), &warning);
    if (!warning.empty()) fWarnings.push_back(warning);
  }
  fRunning = true;
  // Set last, so code that runs while the parts are being made does not find a half-started
  // session through Current or GetExecutionContextSession.
  gCurrent = this;
  return true;
}

void Session::RemakeUtilsBoss() {
  if (!fRunning) return;
  // Held until the function returns, so the old boss is let go only after its successor is in
  // place.
  InterfacePtr<IZmUnknown> old = std::move(fUtilsBoss);
  if (ObjectModel::Current()->IsClassDefined(kUtilsBoss)) fUtilsBoss.reset(::CreateObject(kUtilsBoss, IID_IUNKNOWN));
}

void Session::Shutdown() {
  if (gCurrent == this) {
    // Pending notifications go out first, while the providers, the utilities and the application
    // database that their receivers may ask for still exist.
    SubjectRegistry::FlushLazyNotifications();
    if (ServiceRegistry* services = ServiceRegistry::Current()) services->ReleaseProviders();
  }
  fUtilsBoss.reset();
  fApplicationDataBase.reset();
  fApplicationBoss.reset();
  fRunning = false;
  // Cleared last, so parts that die above can still reach the session.
  if (gCurrent == this) gCurrent = nullptr;
}

IObjectModel* Session::GetObjectModel() const {
  // The session boss's own IID_IOBJECTMODEL forwards to the running model;
  // callers get the model itself.
  return ObjectModel::Current();
}

IDataBase* Session::GetApplicationDataBase() const { return fApplicationDataBase.get(); }

IApplication* Session::QueryApplication() const {
  // The application is a boss of its own and is asked directly; the preferences and the service
  // registry below are asked for through the session's own QueryInterface.
  return fApplicationBoss ? static_cast<IApplication*>(fApplicationBoss->QueryInterface(IID_IAPPLICATION)) : nullptr;
}

IPreferences* Session::QueryPreferences() const {
  return static_cast<IPreferences*>(QueryInterface(IID_IPREFERENCES));
}

IServiceRegistry* Session::QueryServiceRegistry() const {
  return static_cast<IServiceRegistry*>(QueryInterface(IID_ISERVICEREGISTRY));
}

}  // namespace layoria

ISession* GetExecutionContextSession() { return layoria::gCurrent; }

IZmUnknown* UtilsBoss::QueryUtilsInterface(InterfaceID iid) {
  IZmUnknown* utils = layoria::gCurrent ? layoria::gCurrent->GetUtilsBoss() : nullptr;
  return utils ? utils->QueryInterface(iid) : nullptr;
}
