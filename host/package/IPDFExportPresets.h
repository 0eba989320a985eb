// The host's PDF export presets, by name (a utility:
// Utils<IPDFExportPresets>). A package's PDF is made with one of them.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IPDFExportPresets : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPDFEXPORTPRESETS };

  // |builtIn| true: the presets the host comes with, in order ("High
  // Quality Print" first); false: the user's own (Layoria keeps none).
  virtual std::vector<WideString> GetPresetNames(bool builtIn) const = 0;

 protected:
  ~IPDFExportPresets() override = default;
};
