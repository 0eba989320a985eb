/*
 * Converts between unsigned 100-nanosecond ticks counted from 1601 and Unix seconds, system clock
 * times and text. Values outside the range of the target are clamped or replaced by the default
 * time, in the From functions with an assertion. The text functions first reduce the ticks to
 * whole Unix seconds, then split those into calendar fields.
 */
#include "host/core/LYTime.h"

#include <time.h>

#include <cstdio>
#include <limits>

#include "host/core/DebugAssert.h"

namespace {

using Ticks = std::chrono::duration<int64, std::ratio<1, 10'000'000>>;

struct Civil {
  int64 fYear;
  int fMonth, fDay, fHour, fMinute, fSecond;
};

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
void CivilFromDays(int64 z, int64* y, int* m, int* d) {
  // Shifts day 0 to 1 March of year 0, so a leap day falls at the end of a counted year. For
  // 1970-01-01, era is 4, doe 135080, yoe 369, doy 306 and mp 10, which gives day 1, month 1 and
  // year 369 + 1600 + 1.
  z += 719468;
  // Subtracting 146096 makes the truncating division round down for negative days.
  const int64 era = (z >= 0 ? z : z - 146096) / 146097;
  const int64 doe = z - era * 146097;
  const int64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64 mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = yoe + era * 400 + (*m <= 2 ? 1 : 0);
}

// Rounds toward negative infinity, where plain division rounds toward zero: -1 / 86400 must give
// day -1, not 0.
int64 FloorDiv(int64 a, int64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

Civil UTCCivil(int64 unixSeconds) {
  Civil c{};
  const int64 days = FloorDiv(unixSeconds, 86400);
  // Stays within 0 to 86399 even before 1970: second -1 is day -1 with 86399 left, or 23:59:59.
  const int64 secs = unixSeconds - days * 86400;
  CivilFromDays(days, &c.fYear, &c.fMonth, &c.fDay);
  c.fHour = static_cast<int>(secs / 3600);
  c.fMinute = static_cast<int>(secs / 60 % 60);
  c.fSecond = static_cast<int>(secs % 60);
  return c;
}

WideString DateMinuteText(const Civil& c) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02d %02d:%02d", static_cast<long long>(c.fYear), c.fMonth, c.fDay,
                c.fHour, c.fMinute);
  return WideString(buffer);
}

}  // namespace

LYTime LYTime::Now() { return FromSystemClock(std::chrono::system_clock::now()); }

LYTime LYTime::FromUnixTime(int64 seconds) {
  // These limits keep the sum below nonnegative and its product with kTicksPerSecond within 64
  // bits.
  constexpr int64 kEarliest = -static_cast<int64>(kUnixEpochTicks / kTicksPerSecond);
  constexpr int64 kLatest =
      static_cast<int64>((std::numeric_limits<uint64>::max() - kUnixEpochTicks) / kTicksPerSecond);
  if (seconds < kEarliest) {
    ZmAssertFail("LYTime::FromUnixTime: time before 1601");
    return LYTime();
  }
  if (seconds > kLatest) {
    ZmAssertFail("LYTime::FromUnixTime: time out of range");
    return LYTime(std::numeric_limits<uint64>::max());
  }
  return LYTime(static_cast<uint64>(seconds + static_cast<int64>(kUnixEpochTicks / kTicksPerSecond)) * kTicksPerSecond);
}

LYTime LYTime::FromSystemClock(std::chrono::system_clock::time_point t) {
  // The cast drops anything finer than one tick.
  const int64 ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count();
  if (ticks < -static_cast<int64>(kUnixEpochTicks)) {
    ZmAssertFail("LYTime::FromSystemClock: time before 1601");
    return LYTime();
  }
  return LYTime(static_cast<uint64>(ticks + static_cast<int64>(kUnixEpochTicks)));
}

int64 LYTime::ToUnixTime() const {
  if (fTicks >= kUnixEpochTicks) return static_cast<int64>((fTicks - kUnixEpochTicks) / kTicksPerSecond);
  const uint64 before = kUnixEpochTicks - fTicks;  // ticks before 1970
  // Rounds the distance up, so the result rounds down: one tick before 1970 is second -1, not 0.
  return -static_cast<int64>((before + kTicksPerSecond - 1) / kTicksPerSecond);
}

std::chrono::system_clock::time_point LYTime::ToSystemClock() const {
  using Clock = std::chrono::system_clock;
  const int64 ticks = static_cast<int64>(fTicks - kUnixEpochTicks);  // wraps to the signed difference
  // The system clock may count in finer units and cover fewer years.
  const Ticks earliest = std::chrono::duration_cast<Ticks>(Clock::time_point::min().time_since_epoch());
  const Ticks latest = std::chrono::duration_cast<Ticks>(Clock::time_point::max().time_since_epoch());
  // Clamping comes before the cast to the clock's own unit, which could overflow for far dates.
  if (Ticks(ticks) <= earliest) return Clock::time_point::min();
  if (Ticks(ticks) >= latest) return Clock::time_point::max();
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ticks(ticks)));
}

WideString LYTime::ToText() const {
  const time_t seconds = static_cast<time_t>(ToUnixTime());
  struct tm local {};
  // Fails when the year does not fit struct tm; UTC text is used instead.
  if (localtime_r(&seconds, &local) == nullptr) return ToTextUTC();
  // tm_year counts from 1900 and tm_mon from 0.
  Civil c{local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  return DateMinuteText(c);
}

WideString LYTime::ToTextUTC() const { return DateMinuteText(UTCCivil(ToUnixTime())); }

WideString LYTime::ToISO8601() const {
  const Civil c = UTCCivil(ToUnixTime());
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(c.fYear), c.fMonth,
                c.fDay, c.fHour, c.fMinute, c.fSecond);
  return WideString(buffer);
}
