// Hands a package job to the dialogs of a package run: the object that
// runs the package save dialog carries it (kPackageJobHolderImpl), the
// driver sets the job, the dialog reads and writes its options.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/package/PackageIDs.h"

class IPackageJob;

class IPackageJobHolder : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPACKAGEJOBHOLDER };

  // Not counted: the job belongs to the run, which outlives its dialogs.
  virtual void SetPackageJob(IPackageJob* job) = 0;
  virtual IPackageJob* GetPackageJob() const = 0;

 protected:
  ~IPackageJobHolder() override = default;
};
