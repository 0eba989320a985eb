// The session (kSessionImpl, the ISession of kSessionBoss): made once the
// object model runs, ended when its boss dies (the last Release). While it
// runs it is the execution context's session.
//
//   std::string error;
//   ISession* session = Session::Create({stateFolder}, &error);  // one reference
//   ...
//   session->Release();  // ends it: providers, utilities, the application
//                        // database and the application boss go
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/core/WideString.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class DataBase;

struct SessionConfig {
  SessionConfig(std::string stateFolder = {}) : fStateFolder(std::move(stateFolder)) {}

  std::string fStateFolder;  // --session DIR; empty: StateFolder::Resolve's default
  WideString fApplicationName = "Layoria";
  WideString fApplicationVersion;  // empty: the host's own version
};

class LAYORIA_API Session final : public CZmUnknown<ISession> {
public:
  // Makes kSessionBoss (defining the core classes the resources left out)
  // and starts it. Null with |error| when the state folder cannot be used
  // or a session is already running.
  static ISession* Create(const SessionConfig& config, std::string* error);
  // The running session (not counted), or null.
  static Session* Current();

  explicit Session(IZmUnknown* boss);
  ~Session() override;

  IObjectModel* GetObjectModel() const override;
  IDataBase* GetApplicationDataBase() const override;
  IApplication* QueryApplication() const override;
  IPreferences* QueryPreferences() const override;
  IServiceRegistry* QueryServiceRegistry() const override;
  std::string GetStateFolder() const override { return fStateFolder; }

  // The utilities boss (kUtilsBoss; not counted), null when not defined.
  IZmUnknown* GetUtilsBoss() const { return fUtilsBoss.get(); }
  // Makes the utilities boss anew, with the utilities its class has now: a
  // plug-in's resource file that comes or goes adds or takes away its own.
  // Who still holds a utility of the old boss keeps it until letting go.
  void RemakeUtilsBoss();
  // What start-up noticed without failing (a preferences file that was not
  // valid and was set aside).
  const std::vector<std::string>& GetWarnings() const { return fWarnings; }

  // Called when the session boss begins to die, while all its parts live.
  void Shutdown();

private:
  bool Start(const SessionConfig& config, std::string* error);

  std::string fStateFolder;
  std::unique_ptr<DataBase> fApplicationDataBase;
  InterfacePtr<IZmUnknown> fApplicationBoss;
  InterfacePtr<IZmUnknown> fUtilsBoss;
  std::vector<std::string> fWarnings;
  bool fRunning = false;
};

}  // namespace layoria
