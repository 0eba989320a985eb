// IPackageJobHolder: the package job of a run, for its dialogs.
#include "host/core/CZmUnknown.h"
#include "host/package/IPackageJobHolder.h"
#include "layoria/core/HostImplementations.h"

namespace layoria::package {
namespace {

class PackageJobHolder final : public CZmUnknown<IPackageJobHolder> {
 public:
  explicit PackageJobHolder(IZmUnknown* boss) : CZmUnknown<IPackageJobHolder>(boss) {}
  void SetPackageJob(IPackageJob* job) override { fJob = job; }
  IPackageJob* GetPackageJob() const override { return fJob; }

 private:
  IPackageJob* fJob = nullptr;
};

}  // namespace

LAYORIA_REGISTER_IMPL(PackageJobHolder, kPackageJobHolderImpl);

}  // namespace layoria::package
