// Node handles: copies own clones, order, equality and hash by type and
// value, and typed access.
#include <unordered_set>

#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "tests/ui_tree/TreeTestFixture.h"

namespace ui_tree_test {
namespace {

// A node of another class with the same numbers.
class OtherNodeID final : public NodeIDClass {
public:
  explicit OtherNodeID(int32 id) : fID(id) {}
  // One above the test type, so these nodes sort after the test nodes whatever their numbers are.
  NodeType GetNodeType() const override { return kTestNodeType + 1; }
  int32 Compare(const NodeIDClass* other) const override {
    // The cast is valid only for a node of this same class, so the types must have been compared
    // before this is called.
    return fID - static_cast<const OtherNodeID*>(other)->fID;
  }
  // Returns a new object; the handle that asked for the clone owns it.
  NodeIDClass* Clone() const override { return new OtherNodeID(fID); }
  void Read(IZmStream*) override {}
  void Write(IZmStream*) const override {}
  WideString GetDescription() const override { return WideString("other"); }

private:
  int32 fID;
};

TEST(NodeIDTest, CopiesOwnTheirOwnCloneAndMovesHandTheNodeOver) {
  NodeID a = Node(7);
  NodeID copy = a;
  EXPECT_NE(copy.Get(), a.Get()) << "a copy clones the node";
  EXPECT_EQ(copy, a);
  // Remembers the address before the move, to prove below that the very same node was handed over
  // and not a clone.
  const NodeIDClass* inside = copy.Get();
  NodeID moved = std::move(copy);
  EXPECT_EQ(moved.Get(), inside);
  EXPECT_FALSE(copy.IsValid());
  copy = moved;  // assignment after a move clones again
  EXPECT_EQ(IDOf(copy), 7);
  // An assignment that let go of its own node before cloning the source would have nothing left to
  // clone here.
  const NodeID& same = copy;
  copy = same;  // self-assignment keeps the node
  EXPECT_EQ(IDOf(copy), 7);
}

TEST(NodeIDTest, OrderIsByTypeThenByTheNodesOwnComparison) {
  struct Case {
    NodeID a, b;
    int32 expected;
  };
  // An empty handle equals another empty one and sorts before a valid one. The type outranks the
  // value: test node 9 comes before other node 1.
  const Case cases[] = {
      {NodeID(), NodeID(), 0},
      {NodeID(), Node(1), -1},
      {Node(1), NodeID(), 1},
      {Node(1), Node(2), -1},
      {Node(3), Node(3), 0},
      {Node(9), NodeID(new OtherNodeID(1)), -1},  // the test type sorts first
      {NodeID(new OtherNodeID(5)), NodeID(new OtherNodeID(5)), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].a.Compare(cases[i].b), cases[i].expected);
    // Swapping the two sides must flip the sign, otherwise sorted containers would not work.
    EXPECT_EQ(cases[i].b.Compare(cases[i].a), -cases[i].expected);
    EXPECT_EQ(cases[i].a == cases[i].b, cases[i].expected == 0);
  }
}

TEST(NodeIDTest, HandlesThatCompareEqualHashEqualAndAHashedSetKeepsEachNodeOnce) {
  // TestNodeID spreads its nodes; OtherNodeID keeps the default hash.
  std::unordered_set<NodeID, NodeIDHash> nodes;
  for (int32 id = 0; id < 50; ++id) {
    // Two handles built separately hold different objects, so a hash taken from the address would
    // fail here.
    EXPECT_EQ(Node(id).Hash(), Node(id).Hash());
    EXPECT_EQ(NodeID(new OtherNodeID(id)).Hash(), NodeID(new OtherNodeID(id)).Hash());
    nodes.insert(Node(id));
    nodes.insert(NodeID(new OtherNodeID(id)));
  }
  nodes.insert(Node(7));
  nodes.insert(NodeID());
  nodes.insert(NodeID());
  // Fifty nodes of each class and one empty handle make 101. The second Node(7) and the second
  // empty handle add nothing, and equal numbers in different classes stay apart.
  EXPECT_EQ(nodes.size(), 101u);
  EXPECT_TRUE(nodes.count(NodeID(new OtherNodeID(7))));
  EXPECT_FALSE(nodes.count(Node(50)));
}

TEST(NodeIDTest, ATypedPointerIsNullForAnotherClassAndSaysSoWhenUsed) {
  // The assertion below is provoked on purpose, so printing is turned off, and the record is
  // cleared so that an older message cannot satisfy the check.
  DebugAssertions::SetPrinting(false);
  DebugAssertions::Clear();
  const NodeID mine = Node(4);
  const NodeID other(new OtherNodeID(4));
  TreeNodePtr<TestNodeID> typed(mine);
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->GetID(), 4);
  TreeNodePtr<TestNodeID> wrong(other);
  EXPECT_FALSE(wrong);
  // Calling the operator by name yields the pointer without reading through it, so the null case
  // can be tested without a crash.
  EXPECT_EQ(wrong.operator->(), nullptr);
  EXPECT_TRUE(DebugAssertions::WasRaised("About to use nil TreeNodePtr!"));
}

}  // namespace
}  // namespace ui_tree_test
