/*
 * Answers the SDK's preflight questions by passing them on to the running engine, which is looked
 * up anew through PreflightEngine::Current() in the calls that need it. The rule registry and the
 * process manager come from the manager's own boss instead. Without an engine the forwarded
 * queries give null or false. Callers enter through QueryPreflightManager, which goes from the
 * engine to its manager boss and asks that for the interface.
 */
#include "layoria/preflight/PreflightManager.h"

#include "host/core/IObjectModel.h"
#include "host/preflight/IPreflightBookOptions.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_IMPL(PreflightManager, kPreflightManagerImpl);

IPreflightRuleRegistry* PreflightManager::QueryRuleRegistry() const {
  return static_cast<IPreflightRuleRegistry*>(QueryInterface(IID_IPREFLIGHTRULEREGISTRY));
}

IPreflightProcessManager* PreflightManager::QueryProcessManager() const {
  return static_cast<IPreflightProcessManager*>(QueryInterface(IID_IPREFLIGHTPROCESSMANAGER));
}

IPreflightProfileList* PreflightManager::QueryApplicationProfileList() const {
  PreflightEngine* engine = PreflightEngine::Current();
  return engine ? engine->QueryProfileList(engine->GetApplicationDataBase()) : nullptr;
}

IPreflightProfileList* PreflightManager::QueryProfileList(IDataBase* db) const {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) return nullptr;
  // A null database stands for the application's own, so callers can ask for the application's
  // list without knowing its database.
  return engine->QueryProfileList(db ? db : engine->GetApplicationDataBase());
}

IPreflightOptions* PreflightManager::QueryApplicationOptions() const {
  PreflightEngine* engine = PreflightEngine::Current();
  return engine ? engine->QueryOptions(engine->GetApplicationDataBase()) : nullptr;
}

IPreflightOptions* PreflightManager::QueryOptions(IDataBase* db) const {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) return nullptr;
  return engine->QueryOptions(db ? db : engine->GetApplicationDataBase());
}

IPreflightBookOptions* PreflightManager::QueryBookOptions(IDataBase* book) const {
  PreflightEngine* engine = PreflightEngine::Current();
  // Unlike the document queries, a null book does not fall back to the application;
  // QueryDefaultBookOptions supplies starting values for that case.
  return engine && book ? engine->QueryBookOptions(book) : nullptr;
}

// Builds a new options object on each call and copies the application's settings into it, so
// changing the result leaves the application's options alone. Without an engine the object comes
// back with the values it was created with.
IPreflightBookOptions* PreflightManager::QueryDefaultBookOptions() const {
  InterfacePtr<IPreflightBookOptions> options(CreateObject2<IPreflightBookOptions>(kPreflightBookOptionsBoss));
  if (!options) return nullptr;
  InterfacePtr<IPreflightOptions> application(QueryApplicationOptions());
  PreflightEngine* engine = PreflightEngine::Current();
  if (application && engine) {
    // The name passes through the profile lookup: if the application's options name "Print" and no
    // such profile is listed, the built-in profile's name is set instead.
    InterfacePtr<IPreflightProfile> working(engine->QueryApplicationProfileOrDefault(application->GetProfileName()));
    if (working) options->SetProfileName(working->GetName());
    options->SetLayerChoice(application->GetLayerChoice());
    options->SetIncludePasteboard(application->GetIncludePasteboard());
    options->SetIncludeNonPrinting(application->GetIncludeNonPrinting());
  }
  // Hands the reference over to the caller; returning get() would let the InterfacePtr release the
  // object on leaving.
  return options.forget();
}

bool PreflightManager::IsPreflightOn(IDataBase* db) const {
  InterfacePtr<IPreflightOptions> options(QueryOptions(db));
  return options && !options->GetPreflightOff();
}

// Tells whether the database is an open document, not whether it holds any profiles; null gives
// false rather than meaning the application.
bool PreflightManager::HasPreflightData(IDataBase* db) const {
  PreflightEngine* engine = PreflightEngine::Current();
  return engine && db && engine->IsOpenDocument(db);
}

IPreflightResults* PreflightManager::CreateResults() const {
  return CreateObject2<IPreflightResults>(kPreflightResultsBoss);
}

IDataBase* PreflightManager::GetApplicationDataBase() const {
  PreflightEngine* engine = PreflightEngine::Current();
  return engine ? engine->GetApplicationDataBase() : nullptr;
}

}  // namespace layoria::preflight

IPreflightManager* QueryPreflightManager() {
  layoria::preflight::PreflightEngine* engine = layoria::preflight::PreflightEngine::Current();
  if (!engine || !engine->GetManagerBoss()) return nullptr;
  return static_cast<IPreflightManager*>(engine->GetManagerBoss()->QueryInterface(IID_IPREFLIGHTMANAGER));
}
