// LYTime: a time stamp in 100-nanosecond units ("ticks") since
// 1601-01-01 00:00 UTC, as a Windows FILETIME counts. 0 is "no time".
#pragma once

#include <chrono>
#include <compare>

#include "host/core/HostAPI.h"
#include "host/core/WideString.h"
#include "host/core/ZmTypes.h"

class HOST_API LYTime {
 public:
  static constexpr uint64 kTicksPerSecond = 10'000'000;
  static constexpr uint64 kTicksPerMillisecond = 10'000;
  // Ticks from 1601-01-01 to the Unix epoch, 1970-01-01.
  static constexpr uint64 kUnixEpochTicks = 116'444'736'000'000'000ULL;

  constexpr LYTime() = default;
  constexpr explicit LYTime(uint64 ticks) : fTicks(ticks) {}

  static LYTime Now();
  // Unix time in seconds. Times before 1601 raise an assertion and give 0.
  static LYTime FromUnixTime(int64 seconds);
  static LYTime FromSystemClock(std::chrono::system_clock::time_point t);
  // Whole seconds since 1970, rounded down (negative before 1970).
  int64 ToUnixTime() const;
  // Clamped to the system clock's range (with nanoseconds: 1678 to 2262).
  std::chrono::system_clock::time_point ToSystemClock() const;

  constexpr uint64 GetTicks() const { return fTicks; }
  constexpr void SetTicks(uint64 ticks) { fTicks = ticks; }
  constexpr bool IsZero() const { return fTicks == 0; }

  // Date and time to the minute, "2026-12-22 14:05": ToText in the machine's
  // local time zone (what a user sees), ToTextUTC in UTC.
  WideString ToText() const;
  WideString ToTextUTC() const;
  // "2026-12-22T14:05:09Z" (UTC, to the second), for files and logs.
  WideString ToISO8601() const;

  friend constexpr auto operator<=>(const LYTime& a, const LYTime& b) = default;
  // The difference in ticks (negative when b is later).
  friend constexpr int64 operator-(const LYTime& a, const LYTime& b) { return static_cast<int64>(a.fTicks - b.fTicks); }
  // Later (earlier) by |ticks|.
  friend constexpr LYTime operator+(const LYTime& t, int64 ticks) {
    return LYTime(t.fTicks + static_cast<uint64>(ticks));
  }

 private:
  uint64 fTicks = 0;
};
