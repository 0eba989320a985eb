// The session: the running application's object model, its application
// boss, the application database, its state folder and services. It sits on
// kSessionBoss, which also carries IID_IOBJECTMODEL, IID_ISERVICEREGISTRY,
// IID_ICOMMANDPROCESSOR, IID_IPREFERENCES and IID_ISUBJECT.
#pragma once

#include <string>

#include "host/core/CoreIDs.h"
#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"

class IApplication;
class IDataBase;
class IObjectModel;
class IPreferences;
class IServiceRegistry;

class ISession : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISESSION };

  // Not counted; they live as long as the session.
  virtual IObjectModel* GetObjectModel() const = 0;
  virtual IDataBase* GetApplicationDataBase() const = 0;
  // With a new reference.
  virtual IApplication* QueryApplication() const = 0;
  virtual IPreferences* QueryPreferences() const = 0;
  virtual IServiceRegistry* QueryServiceRegistry() const = 0;
  // The folder of the application's state (UTF-8 path).
  virtual std::string GetStateFolder() const = 0;

protected:
  ~ISession() override = default;
};

// The session of the running application (not counted); null before it
// starts and after it ends.
HOST_API ISession* GetExecutionContextSession();
