// The PDF preset a package's PDF was last made with, by name (kept in the
// application's preferences as "Package.pdfPreset"). On the session.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IPDFPresetPrefs : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPDFPRESETPREFS };

  // "" when none was chosen.
  virtual WideString GetPresetName() const = 0;
  // kFileError (nothing changes) when the preferences cannot be written.
  virtual ErrorCode SetPresetName(const WideString& name) = 0;

 protected:
  ~IPDFPresetPrefs() override = default;
};
