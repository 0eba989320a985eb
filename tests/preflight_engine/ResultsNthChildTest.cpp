// The results tree's indexed child access on generated trees: the n-th child,
// the first child, the next sibling, the child count and a child's index all
// agree with the tree as it was built and with a walk along the siblings,
// for every record, for indexes around the count and for IDs that are not
// records.
#include "PreflightTestFixture.h"

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace preflight_engine_test {
namespace {

// A tree built at random alongside a plain model of it: each parent's
// children in the order they were added.
struct GeneratedTree {
  InterfacePtr<IPreflightResults> fTree;
  std::map<PreflightRecordID, std::vector<PreflightRecordID>> fChildren;
};

struct Shape {
  const char* fName;
  int fRecords;
  // Which existing record the next one goes under, given how many there are.
  PreflightRecordID (*fParent)(std::mt19937& random, PreflightRecordID records);
};

const Shape kShapes[] = {
    {"flat", 3000, [](std::mt19937&, PreflightRecordID) -> PreflightRecordID { return 1; }},
    {"chain", 300, [](std::mt19937&, PreflightRecordID records) { return records; }},
    {"random", 3000,
     [](std::mt19937& random, PreflightRecordID records) {
       return std::uniform_int_distribution<PreflightRecordID>(1, records)(random);
     }},
    // Siblings whose IDs are far apart: a few parents take turns.
    {"interleaved", 3000,
     [](std::mt19937& random, PreflightRecordID records) {
       return std::uniform_int_distribution<PreflightRecordID>(1, std::min<PreflightRecordID>(records, 5))(random);
     }},
};

void Fill(GeneratedTree& tree, const Shape& shape, std::mt19937& random) {
  tree.fChildren.clear();
  const PreflightRecordID root = tree.fTree->GetRootRecordID();
  tree.fChildren[root];
  for (int i = 0; i < shape.fRecords; ++i) {
    const PreflightRecordID parent = shape.fParent(random, static_cast<PreflightRecordID>(tree.fChildren.size()));
    PreflightResultRecord record(kPreflightErrorInstanceRecord, ZmString("r", ZmString::kNoTranslate), ZmString(),
                                 WideString::FromNumber(i));
    const PreflightRecordID id = tree.fTree->AddChild(parent, record);
    ASSERT_NE(id, 0u);
    tree.fChildren[parent].push_back(id);
    tree.fChildren[id];
  }
}

// The answer of a walk from the first child along the next siblings.
PreflightRecordID WalkToNthChild(const IPreflightResults* tree, PreflightRecordID parent, int32 n) {
  if (n < 0) return 0;
  PreflightRecordID child = tree->GetFirstChild(parent);
  for (int32 i = 0; i < n && child != 0; ++i) child = tree->GetNextSibling(child);
  return child;
}

void ExpectIndexedAccessAgrees(const GeneratedTree& tree) {
  const IPreflightResults* results = tree.fTree.get();
  for (const auto& [parent, children] : tree.fChildren) {
    const auto count = static_cast<int32>(children.size());
    ASSERT_EQ(results->GetChildCount(parent), count) << parent;
    for (int32 n = -2; n <= count + 2; ++n) {
      const PreflightRecordID expected = n >= 0 && n < count ? children[static_cast<std::size_t>(n)] : 0;
      ASSERT_EQ(results->GetNthChild(parent, n), expected) << "record " << parent << " child " << n;
      ASSERT_EQ(WalkToNthChild(results, parent, n), expected) << "record " << parent << " walk " << n;
    }
    for (int32 i = 0; i < count; ++i) {
      const PreflightRecordID child = children[static_cast<std::size_t>(i)];
      ASSERT_EQ(results->GetParent(child), parent);
      ASSERT_EQ(results->GetChildIndex(parent, child), i);
      ASSERT_EQ(results->GetNextSibling(child), i + 1 < count ? children[static_cast<std::size_t>(i) + 1] : 0u);
      // Under any other record it is no child.
      ASSERT_EQ(results->GetChildIndex(child, child), -1);
      ASSERT_EQ(results->GetChildIndex(0, child), -1);
    }
  }
  const auto records = static_cast<PreflightRecordID>(tree.fChildren.size());
  for (const PreflightRecordID invalid : {PreflightRecordID{0}, records + 1, records + 1000, PreflightRecordID{0xFFFFFFFF}}) {
    for (const int32 n : {-1, 0, 1}) EXPECT_EQ(results->GetNthChild(invalid, n), 0u) << invalid;
    EXPECT_EQ(results->GetFirstChild(invalid), 0u);
    EXPECT_EQ(results->GetNextSibling(invalid), 0u);
    EXPECT_EQ(results->GetChildCount(invalid), 0);
    EXPECT_EQ(results->GetChildIndex(results->GetRootRecordID(), invalid), -1);
  }
  EXPECT_EQ(results->GetNextSibling(results->GetRootRecordID()), 0u);
}

class ResultsNthChildTest : public PreflightEngineTest {};

TEST_F(ResultsNthChildTest, TheNthChildIsTheSiblingWalksAnswerOnGeneratedTrees) {
  for (const Shape& shape : kShapes) {
    for (const unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(shape.fName) + " seed " + std::to_string(seed));
      std::mt19937 random(seed);
      GeneratedTree tree{InterfacePtr<IPreflightResults>(Manager()->CreateResults()), {}};
      ASSERT_TRUE(tree.fTree);
      Fill(tree, shape, random);
      ExpectIndexedAccessAgrees(tree);
      // Cleared and filled again, the tree answers for its new records only.
      tree.fTree->Clear();
      EXPECT_EQ(tree.fTree->GetChildCount(tree.fTree->GetRootRecordID()), 0);
      EXPECT_EQ(tree.fTree->GetNthChild(tree.fTree->GetRootRecordID(), 0), 0u);
      Fill(tree, shape, random);
      ExpectIndexedAccessAgrees(tree);
    }
  }
}

}  // namespace
}  // namespace preflight_engine_test
