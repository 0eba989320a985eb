// The engine's process manager, on the manager boss (kPreflightManagerBoss),
// whose subject announces on IID_IPREFLIGHTPROCESSMANAGER:
//   kPreflightProcessChangedMsg      a process's state or results changed (changedBy: IPreflightProcess*)
//   kPreflightProcessListChangedMsg  a process was created or removed (changedBy: IPreflightProcess*)
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/preflight/PreflightIDs.h"

class IDataBase;
class IPreflightProcess;

class IPreflightProcessManager : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTPROCESSMANAGER };

  // The key of the document's process; 0 for a database that is not an open document.
  virtual uint32 GetDocumentProcessKey(const IDataBase* document) const = 0;
  // The process of |processClass| (kPreflightDocumentProcessBoss) with |key|,
  // new reference; null when there is none.
  virtual IPreflightProcess* QueryProcess(ClassID processClass, uint32 key) const = 0;
  virtual IPreflightProcess* QueryProcessByID(uint32 processID) const = 0;
  virtual int32 GetProcessCount() const = 0;
  virtual IPreflightProcess* QueryNthProcess(int32 n) const = 0;

protected:
  ~IPreflightProcessManager() override = default;
};
