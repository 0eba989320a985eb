// A document's preflight process: it checks the document in idle-time steps
// through the processing states 0 to 5 and publishes a results tree in
// state 5. (process ID, stamp) names the process's current output: the stamp
// changes whenever the state or the results change, and at no other time.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightIDs.h"
#include "host/preflight/PreflightTypes.h"

class IDataBase;
class IPreflightResults;

class IPreflightProcess : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTPROCESS };

  virtual uint32 GetProcessID() const = 0;
  virtual uint32 GetStamp() const = 0;
  // PreflightProcessingState, 0 to 5.
  virtual uint32 GetProcessingState() const = 0;
  // The results tree (new reference) in state 5, null in every other state.
  virtual IPreflightResults* QueryResults() const = 0;

  // The document's database and its key in the process manager.
  virtual IDataBase* GetProcessDataBase() const = 0;
  virtual uint32 GetProcessKey() const = 0;
  // The profile the last (or current) run uses, and whether it is the
  // document's embedded profile.
  virtual ZmString GetProfileName() const = 0;
  virtual bool IsEmbeddedProfileInUse() const = 0;

protected:
  ~IPreflightProcess() override = default;
};
