// Whether output (printing, packaging, export) includes hidden spreads.
// On the session; kept in the application's preferences
// ("Output.includeHiddenSpreads", default off).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/package/PackageIDs.h"

class IHiddenSpreadPrefs : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IHIDDENSPREADPREFS };

  virtual bool GetIncludeHiddenSpreads() const = 0;
  // kFileError (and nothing changes) when the preferences cannot be written.
  virtual ErrorCode SetIncludeHiddenSpreads(bool include) = 0;

 protected:
  ~IHiddenSpreadPrefs() override = default;
};
