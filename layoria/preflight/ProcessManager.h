// IPreflightProcessManager (kPreflightProcessManagerImpl, on the manager
// boss): finds the engine's document processes.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightProcessManager.h"

namespace layoria::preflight {

// A stateless view of the engine's processes. Query results carry a reference for the caller to
// release. Positions follow the engine's current list and can shift when documents close, so hold
// on to a key or process ID instead.
class ProcessManager final : public CZmUnknown<IPreflightProcessManager> {
public:
  explicit ProcessManager(IZmUnknown* boss) : CZmUnknown<IPreflightProcessManager>(boss) {}

  uint32 GetDocumentProcessKey(const IDataBase* document) const override;
  IPreflightProcess* QueryProcess(ClassID processClass, uint32 key) const override;
  IPreflightProcess* QueryProcessByID(uint32 processID) const override;
  int32 GetProcessCount() const override;
  IPreflightProcess* QueryNthProcess(int32 n) const override;
};

}  // namespace layoria::preflight
