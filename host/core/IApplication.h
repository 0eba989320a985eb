// The application: who it is. Other services of the application (its
// document list, dialogs) sit on the same boss, kApplicationBoss.
#pragma once

#include "host/core/CoreIDs.h"
#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"

class IApplication : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IAPPLICATION };

  virtual WideString GetApplicationName() const = 0;
  // "major.minor.patch".
  virtual WideString GetVersionString() const = 0;
  virtual int32 GetMajorVersion() const = 0;
  virtual int32 GetMinorVersion() const = 0;

protected:
  ~IApplication() override = default;
};
