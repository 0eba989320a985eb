// IPackageReport of kPackageReportBoss: the report of a package is written
// by the job into the package (so the manifest lists it); this service
// answers whether the job's package holds it, unchanged.
#include <filesystem>
#include <fstream>
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/package/IPackageJob.h"
#include "host/package/IPackageReport.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageBuilder.h"
#include "layoria/package/PackageFileCopy.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/PackageManifest.h"

namespace layoria::package {
namespace {

namespace fs = std::filesystem;

// The digest the manifest of |folder| lists for |path|; empty when none.
std::string ListedDigest(const fs::path& folder, const std::string& path) {
  std::error_code ec;
  const fs::path manifest = folder / PackageManifest::kFileName;
  if (!fs::is_regular_file(manifest, ec) || fs::file_size(manifest, ec) > (64u << 20)) return {};
  std::ifstream in(manifest);
  std::string line;
  while (std::getline(in, line))
    if (line.size() == 66 + path.size() && line.compare(66, std::string::npos, path) == 0) return line.substr(0, 64);
  return {};
}

class PackageReport final : public CZmUnknown<IPackageReport> {
 public:
  explicit PackageReport(IZmUnknown* boss) : CZmUnknown<IPackageReport>(boss) {}

  bool ProduceReport(IPackageJob* job, bool, bool, bool) override {
    if (!job) return false;
    const int32 result = job->GetLastRunResult();
    if (result != IPackageJob::kSuccess && result != IPackageJob::kPDFAlerts) return false;
    const fs::path folder = job->GetPackageFolder().GetFileSystemPath();
    const std::string listed = ListedDigest(folder, PackageBuilder::kReportName);
    return !listed.empty() && PackageFileCopy::DigestOf(folder / PackageBuilder::kReportName) == listed;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(PackageReport, kPackageReportImpl);

}  // namespace layoria::package
