// The preflight engine's entry point: its rule registry, process manager,
// profile lists and options. It sits on kPreflightManagerBoss, which also
// carries IPreflightRuleRegistry, IPreflightProcessManager and ISubject.
//
//   InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
//   InterfacePtr<IPreflightProfileList> profiles(engine->QueryApplicationProfileList());
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/preflight/PreflightIDs.h"

class IDataBase;
class IPreflightBookOptions;
class IPreflightOptions;
class IPreflightProcessManager;
class IPreflightProfileList;
class IPreflightResults;
class IPreflightRuleRegistry;

class IPreflightManager : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTMANAGER };

  // All with a new reference.
  virtual IPreflightRuleRegistry* QueryRuleRegistry() const = 0;
  virtual IPreflightProcessManager* QueryProcessManager() const = 0;

  virtual IPreflightProfileList* QueryApplicationProfileList() const = 0;
  // A document's embedded profiles; null for a database that is not an open
  // document. The application's database (or null) gives the application list.
  virtual IPreflightProfileList* QueryProfileList(IDataBase* db) const = 0;

  virtual IPreflightOptions* QueryApplicationOptions() const = 0;
  // A document's options; null or the application database gives the
  // application's; null for any other database.
  virtual IPreflightOptions* QueryOptions(IDataBase* db) const = 0;
  // A book's stored options, null when it has none yet (or is not an open book).
  virtual IPreflightBookOptions* QueryBookOptions(IDataBase* book) const = 0;
  // New free-standing book options with the engine's defaults (the working
  // profile, every document, the working profile policy).
  virtual IPreflightBookOptions* QueryDefaultBookOptions() const = 0;

  // Whether live preflight is on for the document (for null: the application
  // setting that new documents start with).
  virtual bool IsPreflightOn(IDataBase* db) const = 0;
  // Whether the engine keeps preflight data (options, embedded profiles, a
  // process) for the database: true for every open document.
  virtual bool HasPreflightData(IDataBase* db) const = 0;

  // A new empty results tree.
  virtual IPreflightResults* CreateResults() const = 0;

  virtual IDataBase* GetApplicationDataBase() const = 0;

protected:
  ~IPreflightManager() override = default;
};

// The running engine (new reference), null when none runs. Implemented by the host.
HOST_API IPreflightManager* QueryPreflightManager();
