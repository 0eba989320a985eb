// The application boss's IID_IAPPLICATION (kApplicationInfoImpl): the
// application's name and version, given by the session when it starts.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/IApplication.h"

namespace layoria {

class ApplicationInfo final : public CZmUnknown<IApplication> {
public:
  explicit ApplicationInfo(IZmUnknown* boss) : CZmUnknown<IApplication>(boss) {}

  WideString GetApplicationName() const override { return fName; }
  WideString GetVersionString() const override { return fVersion; }
  int32 GetMajorVersion() const override { return VersionPart(0); }
  int32 GetMinorVersion() const override { return VersionPart(1); }

  void SetIdentity(const WideString& name, const WideString& version) {
    fName = name;
    fVersion = version;
  }

private:
  // The |index|th number of "major.minor.patch"; 0 when missing.
  int32 VersionPart(int index) const;

  WideString fName;
  WideString fVersion;
};

}  // namespace layoria
