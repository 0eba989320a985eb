// IUsageReport of the session: entries appended to usage-report.log in the
// state folder while "UsageReport.enabled" is on; never sent anywhere.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/core/ISession.h"
#include "host/package/IUsageReport.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/SessionPreferences.h"

namespace layoria::package {
namespace {

constexpr off_t kMaxBytes = 4 << 20;

// One field of a line: no tabs or line breaks of its own.
std::string Field(const WideString& text) {
  std::string out = text.GetUTF8String();
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return out;
}

class UsageReport final : public CZmUnknown<IUsageReport> {
 public:
  explicit UsageReport(IZmUnknown* boss) : CZmUnknown<IUsageReport>(boss) {}

  bool IsEnabled() const override { return GetPreference("UsageReport.enabled", false); }

  void Record(const WideString& category, const WideString& key, const WideString& value) override {
    ISession* session = GetExecutionContextSession();
    if (!IsEnabled() || !session || session->GetStateFolder().empty()) return;
    const std::filesystem::path file = std::filesystem::path(session->GetStateFolder()) / "usage-report.log";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < kMaxBytes) {
      char stamp[32] = "";
      const std::time_t now = std::time(nullptr);
      std::tm utc{};
      if (::gmtime_r(&now, &utc)) std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
      const std::string line =
          std::string(stamp) + "\t" + Field(category) + "\t" + Field(key) + "\t" + Field(value) + "\n";
      // One write per line: O_APPEND keeps lines whole.
      [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
    }
    ::close(fd);
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(UsageReport, kUsageReportImpl);

}  // namespace layoria::package
