// The usage report (on the session): entries of what the user did, kept
// only in a local file of the state folder ("usage-report.log", one line
// per entry: time, category, key, value, separated by tabs) and only while
// the preference "UsageReport.enabled" is on (off by default). Nothing is
// ever sent anywhere.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IUsageReport : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IUSAGEREPORT };

  virtual bool IsEnabled() const = 0;
  // Does nothing while the report is off (or its file is full: 4 MB).
  virtual void Record(const WideString& category, const WideString& key, const WideString& value) = 0;

 protected:
  ~IUsageReport() override = default;
};
