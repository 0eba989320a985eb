// LYTime: 100-nanosecond ticks since 1601, Unix time, text.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/core/DebugAssert.h"
#include "host/core/LYTime.h"

namespace core_values_test {

namespace {

// The same moment in four forms. Unix seconds are signed since they may lie before 1970; ticks
// count up from 1601 and are unsigned.
struct TimeCase {
  int64 unixSeconds;
  uint64 ticks;
  const char* text;
  const char* iso;
};

// Each tick value is (seconds + 11644473600) * 10000000, so Unix time 0 gives 116444736000000000.
// The text form drops the seconds: 14:05:09 still reads "14:05", while the ISO form keeps them.
TEST(LYTimeTest, ConvertsUnixTime) {
  const TimeCase cases[] = {
      {0, 116444736000000000ULL, "1970-01-01 00:00", "1970-01-01T00:00:00Z"},
      {-11644473600LL, 0, "1601-01-01 00:00", "1601-01-01T00:00:00Z"},
      {951782400, 125962560000000000ULL, "2000-02-29 00:00", "2000-02-29T00:00:00Z"},
      {1797948300, 134424219000000000ULL, "2026-12-22 14:05", "2026-12-22T14:05:00Z"},
      {1797948309, 134424219090000000ULL, "2026-12-22 14:05", "2026-12-22T14:05:09Z"},
      {-1, 116444735990000000ULL, "1969-12-31 23:59", "1969-12-31T23:59:59Z"},
      {4102444799LL, 157469183990000000ULL, "2099-12-31 23:59", "2099-12-31T23:59:59Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iso);
    const LYTime t = LYTime::FromUnixTime(c.unixSeconds);
    EXPECT_EQ(t.GetTicks(), c.ticks);
    EXPECT_EQ(t.ToUnixTime(), c.unixSeconds);
    EXPECT_EQ(t.ToTextUTC().GetUTF8String(), c.text);
    EXPECT_EQ(t.ToISO8601().GetUTF8String(), c.iso);
    if (c.unixSeconds > -9'000'000'000LL) {  // the system clock (nanoseconds) starts in 1677
      EXPECT_EQ(LYTime::FromSystemClock(t.ToSystemClock()), t);
    }
  }
}

TEST(LYTimeTest, RoundsDownToWholeSeconds) {
  // 15,000,000 ticks are 1.5 seconds, which gives 1. Half a second before the epoch gives -1, not
  // the 0 that cutting off the fraction would give.
  EXPECT_EQ(LYTime(LYTime::kUnixEpochTicks + 15'000'000).ToUnixTime(), 1);
  EXPECT_EQ(LYTime(LYTime::kUnixEpochTicks - 5'000'000).ToUnixTime(), -1);
}

// One second earlier than the first moment ticks can express. The result is the zero time together
// with an assertion, instead of an unsigned value that wraps around.
TEST(LYTimeTest, RejectsTimesBefore1601) {
  DebugAssertions::Clear();
  EXPECT_TRUE(LYTime::FromUnixTime(-11644473601LL).IsZero());
  EXPECT_TRUE(DebugAssertions::WasRaised("LYTime::FromUnixTime: time before 1601"));
  DebugAssertions::Clear();
}

TEST(LYTimeTest, NowComparesAndDiffers) {
  const LYTime a = LYTime::Now();
  const LYTime b = LYTime::Now();
  // Not strictly less, because both calls may return the same tick.
  EXPECT_LE(a, b);
  EXPECT_GE(b - a, 0);
  EXPECT_GT(a.ToUnixTime(), 1'700'000'000);  // after November 2023
  const LYTime later = a + static_cast<int64>(90 * LYTime::kTicksPerSecond);
  EXPECT_EQ((later - a) / static_cast<int64>(LYTime::kTicksPerSecond), 90);
  // The difference is negative although the ticks are unsigned, so callers may subtract in either
  // order.
  EXPECT_EQ(a - later, -static_cast<int64>(90 * LYTime::kTicksPerSecond));
  EXPECT_LT(a, later);
  EXPECT_NE(a, later);
}

TEST(LYTimeTest, LocalTextFollowsTheTimeZone) {
  const char* old = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer. Later on, old just tells whether the
  // variable was set at all.
  const std::string saved = old ? old : "";
  setenv("TZ", "UTC", 1);
  // Makes the C library read TZ again; it is repeated after each change.
  tzset();
  const LYTime t = LYTime::FromUnixTime(1797948300);
  EXPECT_EQ(t.ToText().GetUTF8String(), "2026-12-22 14:05");
  setenv("TZ", "Asia/Jerusalem", 1);  // UTC+2 in December (falls back to UTC without tzdata)
  tzset();
  const std::string local = t.ToText().GetUTF8String();
  EXPECT_TRUE(local == "2026-12-22 16:05" || local == "2026-12-22 14:05") << local;
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  // Needed after the restore too, or later tests in this process could keep the zone set here.
  tzset();
}

}  // namespace

}  // namespace core_values_test
