/*
 * Converts file times to and from UTC text, with a signed count of 100-nanosecond ticks since 1970
 * in between. Seven fractional digits hold one tick exactly, so ToIso and FromIso lose nothing for
 * four-digit years.
 */
#include "layoria/doc/model/FileTime.h"

#include <chrono>
#include <cstdio>

namespace layoria::doc {
namespace {
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

// Rounds down where plain division rounds towards zero: -1 by 10 gives -1, not 0. This matters for
// times before 1970.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Checks its own bounds and leaves out untouched on failure.
bool Digits(std::string_view s, std::size_t pos, std::size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}
}  // namespace

FileTime FileTime::FromFileSystem(std::filesystem::file_time_type t) {
  auto sys = std::chrono::file_clock::to_sys(t);
  // Clocks finer than a tick are rounded down, before 1970 as well as after.
  auto ticks = std::chrono::floor<Ticks>(sys.time_since_epoch());
  return FileTime{ticks.count()};
}

std::string FileTime::ToIso() const {
  std::int64_t days = FloorDiv(ticks, kTicksPerSecond * kSecondsPerDay);
  // The floored day count keeps rest within 0 and one day. For ticks = -1, days is -1 and the text
  // is 1969-12-31T23:59:59.9999999Z.
  std::int64_t rest = ticks - days * kTicksPerSecond * kSecondsPerDay;
  std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
  std::int64_t seconds = rest / kTicksPerSecond;
  std::int64_t fraction = rest % kTicksPerSecond;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%07lldZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60),
                static_cast<long long>(fraction));
  return buffer;
}

std::optional<FileTime> FileTime::FromIso(std::string_view s) {
  int year, month, day, hour, minute, second;
  // The length test must come before the first s[4]. Twenty characters is the shortest form,
  // "2024-01-31T08:30:00Z", which also makes s[19] readable below.
  if (!Digits(s, 0, 4, year) || s.size() < 20 || s[4] != '-' || !Digits(s, 5, 2, month) || s[7] != '-' ||
      !Digits(s, 8, 2, day) || s[10] != 'T' || !Digits(s, 11, 2, hour) || s[13] != ':' ||
      !Digits(s, 14, 2, minute) || s[16] != ':' || !Digits(s, 17, 2, second))
    return std::nullopt;
  std::size_t pos = 19;
  std::int64_t fraction = 0;
  if (s[pos] == '.') {
    ++pos;
    std::size_t digits = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
      // An eighth digit is refused rather than rounded, even if it is zero.
      if (++digits > 7) return std::nullopt;
      fraction = fraction * 10 + (s[pos] - '0');
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Scales short fractions up to ticks: ".5" reads as 5 and becomes 5,000,000, half a second.
    for (std::size_t i = digits; i < 7; ++i) fraction *= 10;
  }
  // The length is compared first, so s[pos] is not read when the text ends without its "Z".
  if (pos + 1 != s.size() || s[pos] != 'Z') return std::nullopt;
  std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                  std::chrono::day{static_cast<unsigned>(day)}};
  // Digits alone let through dates such as February 30; ok() refuses those. A leap second written
  // as 60 is refused too.
  if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  std::int64_t days = std::chrono::sys_days{ymd}.time_since_epoch().count();
  std::int64_t seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  // Four-digit years fit easily: the end of 9999 is about 2.5e18 ticks, against a 64-bit limit
  // near 9.2e18.
  return FileTime{seconds * kTicksPerSecond + fraction};
}

}  // namespace layoria::doc
