// Debug assertions: records, matching, printing, threads.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "host/core/DebugAssert.h"

namespace core_values_test {

namespace {

// The records are shared by the whole process, so the tests here clear them first, to drop what
// earlier code raised, and again at the end.
TEST(DebugAssertTest, RecordsFileLineAndText) {
  DebugAssertions::Clear();
  // Must stay directly above the ZmAssert it predicts, because it adds one to its own line number.
  const int line = __LINE__ + 1;
  ZmAssert(1 + 1 == 3, "arithmetic is broken");
  // A condition that holds records nothing, which is why two records are expected from three
  // statements.
  ZmAssert(true, "never raised");
  ZmAssertFail(std::string("Null ITable at CS4SPMultiColumnListViewEventHandler::LButtonDn"));
  const auto records = DebugAssertions::Recorded();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fText, "arithmetic is broken");
  EXPECT_EQ(records[0].fLine, line);
  // Searches for the file name, since the path in front of it depends on how the compiler was
  // called.
  EXPECT_NE(records[0].fFile.find("DebugAssertTest.cpp"), std::string::npos);
  EXPECT_TRUE(DebugAssertions::WasRaised("Null ITable at CS4SPMultiColumnListViewEventHandler::LButtonDn"));
  EXPECT_FALSE(DebugAssertions::WasRaised("never raised"));
  EXPECT_EQ(DebugAssertions::Count(), 2u);
  DebugAssertions::Clear();
  EXPECT_TRUE(DebugAssertions::Recorded().empty());
  EXPECT_EQ(DebugAssertions::Count(), 0u);
}

TEST(DebugAssertTest, FormatsAndMatchesPatterns) {
  DebugAssertions::Clear();
  ZmAssertFail(DebugAssertions::Format("Unrecognized key (%s)", "slug_l"));
  // Yields "Value -3000000000.0000 is too small to convert to int32", which the same format string
  // must match below.
  ZmAssertFail(DebugAssertions::Format("Value %4.4f is too small to convert to int32", -3e9));
  ZmAssertFail("100% sure");
  EXPECT_TRUE(DebugAssertions::WasRaised("Unrecognized key (slug_l)"));
  EXPECT_TRUE(DebugAssertions::WasRaisedMatching("Unrecognized key (%s)"));
  EXPECT_TRUE(DebugAssertions::WasRaisedMatching("Value %4.4f is too small to convert to int32"));
  // In a pattern %% stands for one percent sign, so this matches the recorded "100% sure". In the
  // next check %s covers "100%".
  EXPECT_TRUE(DebugAssertions::WasRaisedMatching("100%% sure"));
  EXPECT_TRUE(DebugAssertions::WasRaisedMatching("%s sure"));
  EXPECT_FALSE(DebugAssertions::WasRaisedMatching("Unrecognized key [%s]"));
  EXPECT_FALSE(DebugAssertions::WasRaisedMatching("Unrecognized key"));  // must match to the end
  EXPECT_FALSE(DebugAssertions::WasRaisedMatching("Value %d is too large%s"));
  EXPECT_EQ(DebugAssertions::Format("%d-%s", 7, "x"), "7-x");
  // The 1000 characters must come back whole, so Format may not cut its result at a smaller fixed
  // buffer.
  EXPECT_EQ(DebugAssertions::Format("%s", std::string(1000, 'a').c_str()).size(), 1000u);
  DebugAssertions::Clear();
}

TEST(DebugAssertTest, PrintsToStandardErrorWhenOn) {
  DebugAssertions::Clear();
  // Printing is a process-wide switch, so the earlier setting is kept and restored at the end.
  const bool was = DebugAssertions::IsPrinting();
  DebugAssertions::SetPrinting(true);
  ::testing::internal::CaptureStderr();
  DebugAssertions::Raise("file.cpp", 12, "shown");
  std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "ASSERT file.cpp:12: shown\n");
  DebugAssertions::SetPrinting(false);
  ::testing::internal::CaptureStderr();
  DebugAssertions::Raise("file.cpp", 13, "hidden");
  printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "");
  EXPECT_TRUE(DebugAssertions::WasRaised("hidden"));  // recorded all the same
  DebugAssertions::SetPrinting(was);
  DebugAssertions::Clear();
}

// Eight threads raise 500 assertions each, 4000 in all. That is under the 10000 records kept, so a
// shortfall in either number means a lost update.
TEST(DebugAssertTest, ThreadSafe) {
  DebugAssertions::Clear();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t] {
      // The thread number is captured by value, because the loop variable changes while the
      // threads run.
      for (int i = 0; i < 500; ++i) ZmAssertFail("thread " + std::to_string(t));
    });
  // Joining first guarantees that no thread is still recording when the totals are read.
  for (auto& th : threads) th.join();
  EXPECT_EQ(DebugAssertions::Count(), 4000u);
  EXPECT_EQ(DebugAssertions::Recorded().size(), 4000u);
  EXPECT_TRUE(DebugAssertions::WasRaised("thread 7"));
  DebugAssertions::Clear();
}

// Of the 10005 records the oldest five, "0" to "4", are dropped, so the list starts at "5". Count
// still gives the number raised, not the number kept.
TEST(DebugAssertTest, KeepsTheLatestRecords) {
  DebugAssertions::Clear();
  for (int i = 0; i < 10005; ++i) ZmAssertFail(std::to_string(i));
  const auto records = DebugAssertions::Recorded();
  EXPECT_EQ(records.size(), 10000u);
  EXPECT_EQ(records.front().fText, "5");
  EXPECT_EQ(records.back().fText, "10004");
  EXPECT_EQ(DebugAssertions::Count(), 10005u);
  DebugAssertions::Clear();
}

}  // namespace

}  // namespace core_values_test
