// The composer's frame tables against a plain map, under the ID patterns a
// document can have: IDs from one up, IDs spread so wide that the table
// hashes them, and IDs that share their low bits (which all land near each
// other in a hash table, so that erasing one must move its neighbours).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "layoria/layout/FrameTable.h"

namespace layout_test {
namespace {

using layoria::layout::FrameTable;

struct Pattern {
  const char* name;
  std::uint32_t (*id)(std::uint32_t n);
};

void PrintTo(const Pattern& p, std::ostream* os) { *os << p.name; }

class FrameTablePatterns : public testing::TestWithParam<Pattern> {};

TEST_P(FrameTablePatterns, AnswersAsAMapDoes) {
  std::mt19937 random(21);
  FrameTable<int> table;
  std::map<std::uint32_t, int> expected;
  table.Clear(8);
  for (int step = 0; step < 20000; ++step) {
    const std::uint32_t id = GetParam().id(static_cast<std::uint32_t>(random() % 3000));
    switch (random() % 3) {
      case 0:
      case 1: {
        auto [value, added] = table.TryEmplace(id, step);
        auto [want, wantAdded] = expected.try_emplace(id, step);
        ASSERT_EQ(added, wantAdded) << "id " << id;
        ASSERT_EQ(*value, want->second) << "id " << id;
        break;
      }
      default:
        ASSERT_EQ(table.Erase(id), expected.erase(id) == 1) << "id " << id;
    }
    ASSERT_EQ(table.Size(), expected.size());
  }
  for (std::uint32_t n = 0; n < 3000; ++n) {
    const std::uint32_t id = GetParam().id(n);
    const int* found = table.Find(id);
    auto want = expected.find(id);
    ASSERT_EQ(found != nullptr, want != expected.end()) << "id " << id;
    if (found) {
      EXPECT_EQ(*found, want->second) << "id " << id;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ids, FrameTablePatterns,
    testing::Values(Pattern{"dense", [](std::uint32_t n) { return n + 1; }},
                    Pattern{"spread", [](std::uint32_t n) { return n * 2654435761u; }},
                    Pattern{"sharingLowBits", [](std::uint32_t n) { return (n << 20) | 7u; }},
                    Pattern{"denseThenFar", [](std::uint32_t n) { return n < 2900 ? n : 0xFFFFFFF0u + (n - 2900) % 16; }}),
    [](const testing::TestParamInfo<Pattern>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace layout_test
