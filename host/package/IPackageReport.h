// The package report service (kPackageReportBoss, 80395): after a job has
// run, makes sure its package holds the report of what was packaged.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/package/PackageIDs.h"

class IPackageJob;

class IPackageReport : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPACKAGEREPORT };

  // True when |job|'s last run succeeded and its package holds the report,
  // unchanged since it was written. |interactive| and |quiet| are kept for
  // a host that shows the report; |overwrite| writes it again.
  virtual bool ProduceReport(IPackageJob* job, bool interactive, bool quiet, bool overwrite) = 0;

 protected:
  ~IPackageReport() override = default;
};
