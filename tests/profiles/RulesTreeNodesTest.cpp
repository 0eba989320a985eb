// The rules tree's shape: the General node first, the categories in display
// order, each rule under its category and a parameter row under each rule
// that has parameters; every node numbered once, and found again from its
// parent.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "host/core/DebugAssert.h"
#include "host/core/MemoryStream.h"
#include "preflightui/source/profiles/ProfileDlgRuleNodeID.h"
#include "tests/profiles/RulesTreeFixture.h"

namespace rulestreetest {
namespace {

// Checks the adapter's view of the rules tree against the fields each node carries: number,
// category, rule ID and hierarchy flag. SetUp opens the tree on "Print", so the fixture's tests
// start from a live adapter. WalkAll descends from the root by child index, and the tests then ask
// the adapter for the way back up, by parent and by index. The numbers matter most, because two
// nodes with the same number count as the same node. The node ID test needs no tree and runs
// without the fixture.
class RulesTreeNodesTest : public RulesTreeTest {
 protected:
  void SetUp() override {
    // The order counts: the base set-up comes first, and the working profile is chosen before the
    // tree opens, because the tree opens on the profile in use.
    RulesTreeTest::SetUp();
    UseWorkingProfile("Print");
    OpenTree();
  }

  // The parent and index are recorded on the way down, so they can be compared with what
  // GetParentNode and GetChildIndex answer.
  struct Walked {
    NodeID fNode;
    NodeID fParent;
    int32 fIndex;
  };
  // Every node below the root, parents first.
  std::vector<Walked> WalkAll() const {
    std::vector<Walked> all;
    InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
    // A std::function, because the lambda calls itself by name. A node without children ends the
    // recursion.
    std::function<void(const NodeID&)> walk = [&](const NodeID& parent) {
      for (int32 i = 0; i < adapter->GetNumChildren(parent); ++i) {
        NodeID child = adapter->GetNthChild(parent, i);
        // Adding the child before walking into it keeps the list in display order, which the check
        // of consecutive rule numbers relies on.
        all.push_back({child, parent, i});
        walk(child);
      }
    };
    walk(adapter->GetRootNode());
    return all;
  }
};

TEST_F(RulesTreeNodesTest, GeneralComesFirstThenTheCategoriesInDisplayOrder) {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
  const NodeID root = adapter->GetRootNode();
  EXPECT_EQ(FieldsOf(root).fNumber, 0);
  EXPECT_FALSE(adapter->GetParentNode(root));
  ASSERT_EQ(adapter->GetNumChildren(root), 6);
  // The number is the position plus one, since the root has taken 0.
  const struct {
    const char* fCategory;
    int32 fNumber;
  } expected[] = {{"kGeneralCategory", 1},     {"kLinksRuleCategory", 2}, {"kColorRuleCategory", 3},
                  {"kObjectsRuleCategory", 4}, {"kTextRuleCategory", 5},  {"kDocumentRuleCategory", 6}};
  for (int32 i = 0; i < 6; ++i) {
    const NodeFields fields = FieldsOf(adapter->GetNthChild(root, i));
    EXPECT_EQ(fields.fCategory, expected[i].fCategory);
    EXPECT_EQ(fields.fNumber, expected[i].fNumber);
    // A category is a hierarchy node with an empty rule ID; a rule has both the flag and an ID,
    // and a parameter row has the ID without the flag.
    EXPECT_TRUE(fields.fHierarchy);
    EXPECT_TRUE(fields.fRuleID.empty());
  }
  // The General node holds only the description row, numbered after the categories.
  const NodeID general = adapter->GetNthChild(root, 0);
  ASSERT_EQ(adapter->GetNumChildren(general), 1);
  const NodeFields data = FieldsOf(adapter->GetNthChild(general, 0));
  EXPECT_FALSE(data.fHierarchy);
  EXPECT_EQ(data.fCategory, "kGeneralCategory");
  // General is 1 and the five categories are 2 to 6, so the description row gets 7.
  EXPECT_EQ(data.fNumber, 5 + 2);
}

TEST_F(RulesTreeNodesTest, EveryNodeIsNumberedOnceAndFoundAgainFromItsParent) {
  const std::vector<Walked> all = WalkAll();
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
  std::set<int32> numbers;
  // The minimum starts far above the numbers expected here. If no parameter row were found it
  // would stay there and the comparison with maxRule would pass, which is why dataNumbers is also
  // checked for being non-empty.
  int32 categories = 0, rules = 0, maxRule = 0, minRuleData = 1 << 30;
  std::vector<int32> ruleNumbers, dataNumbers;
  for (const Walked& w : all) {
    const NodeFields f = FieldsOf(w.fNode);
    EXPECT_TRUE(numbers.insert(f.fNumber).second) << "number " << f.fNumber << " given twice";
    // Nodes compare by number, so this check means something only together with the uniqueness
    // check above it.
    EXPECT_TRUE(adapter->GetParentNode(w.fNode) == w.fParent) << w.fNode.GetDescription();
    EXPECT_EQ(adapter->GetChildIndex(w.fParent, w.fNode), w.fIndex) << w.fNode.GetDescription();
    // General, its description row and the categories have no rule ID; only the categories are
    // counted.
    if (f.fRuleID.empty()) {
      if (f.fHierarchy && f.fCategory != "kGeneralCategory") ++categories;
      continue;
    }
    if (f.fHierarchy) {
      ++rules;
      ruleNumbers.push_back(f.fNumber);
      maxRule = std::max(maxRule, f.fNumber);
    } else {
      dataNumbers.push_back(f.fNumber);
      minRuleData = std::min(minRuleData, f.fNumber);
      EXPECT_TRUE(FieldsOf(w.fParent).fRuleID == f.fRuleID);
    }
  }
  EXPECT_EQ(categories, 5);
  // Rules follow the categories and the description row in display order;
  // parameter rows follow every rule, each numbered by its rule's position.
  for (std::size_t i = 0; i < ruleNumbers.size(); ++i) EXPECT_EQ(ruleNumbers[i], categories + 3 + int32(i));
  EXPECT_GT(minRuleData, maxRule);
  for (const Walked& w : all) {
    const NodeFields f = FieldsOf(w.fNode);
    if (f.fRuleID.empty() || f.fHierarchy) continue;
    // With 5 categories and, say, 30 rules, parameter rows start at 40. The rule numbered 10 is at
    // position 2, so its row is 42. A rule without parameters leaves its number unused.
    EXPECT_EQ(f.fNumber, categories + rules + 5 + (FieldsOf(w.fParent).fNumber - categories - 3));
  }
  EXPECT_FALSE(dataNumbers.empty());
  EXPECT_EQ(DebugAssertions::Count(), 0u) << Assertions();
}

TEST_F(RulesTreeNodesTest, OnlyRulesWithParametersHaveAParameterRow) {
  const struct {
    const char* fRuleID;
    int32 fChildren;
  } cases[] = {
      {"LYPF_ImageResolution", 1},          // a parameter table
      {"LYPF_MissingModifiedGraphics", 1},  // a panel of its own
      {"LYPF_Overprint", 1},                // no table: its rule data's keys
      {"LYPF_OPI", 0},                      // no table and no data
      {"LYPF_ScaledType", 0},               // its rule UI says it has none
  };
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
  for (const auto& c : cases) {
    const NodeID rule = RuleNode(c.fRuleID);
    EXPECT_EQ(adapter->GetNumChildren(rule), c.fChildren) << c.fRuleID;
    // For a rule without a row, whatever GetNthChild returns for child 0 must not be taken for a
    // child, so the index is -1.
    EXPECT_EQ(adapter->GetChildIndex(rule, adapter->GetNthChild(rule, 0)), c.fChildren ? 0 : -1) << c.fRuleID;
  }
}

TEST(RulesTreeNodeID, NodesWriteTheirFieldsAndDescribeThemselves) {
  const struct {
    NodeID fNode;
    const char* fDescription;
  } cases[] = {
      {ProfileDlgRuleNodeID::Root(), "Root node (0)"},
      {ProfileDlgRuleNodeID::BaseCategory(), "Profile base category node (1)"},
      {ProfileDlgRuleNodeID::Category(ZmString("kTextRuleCategory"), 5), "Profile category node (kTextRuleCategory 5)"},
      {ProfileDlgRuleNodeID::Rule(ZmString("kTextRuleCategory"), PreflightRuleID("LYPF_SmallText"), 30),
       "Profile rule node (LYPF_SmallText 30)"},
      {ProfileDlgRuleNodeID::RuleData(ZmString("kTextRuleCategory"), PreflightRuleID("LYPF_SmallText"), 70),
       "Profile rule node (LYPF_SmallText 70)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.fNode.GetDescription().GetUTF8String(), c.fDescription);
    EXPECT_EQ(c.fNode.GetNodeType(), kProfileDlgRuleNodeType);
    MemoryStream out;
    c.fNode.Get()->Write(&out);
    // The bytes go into a newly made ID, so the fields that match below must have come through the
    // stream.
    MemoryStream in(out.TakeBuffer());
    ProfileDlgRuleNodeID read;
    read.Read(&in);
    // Read must take exactly what Write put out; bytes left over would upset whatever is read next
    // from the same stream.
    EXPECT_EQ(in.GetRemaining(), 0u);
    const auto* original = ProfileDlgRuleNodeID::FromNode(c.fNode);
    EXPECT_EQ(read.GetWidgetIndex(), original->GetWidgetIndex());
    EXPECT_EQ(read.IsHierarchyNode(), original->IsHierarchyNode());
    EXPECT_EQ(read.GetRuleID(), original->GetRuleID());
    EXPECT_EQ(read.GetCategory(), original->GetCategory());
    // Compare looks at the number alone, so the other fields are compared one by one above.
    EXPECT_EQ(read.Compare(original), 0);
  }
  // The number alone is the node's identity.
  EXPECT_TRUE(ProfileDlgRuleNodeID::Category(ZmString("kTextRuleCategory"), 5) ==
              ProfileDlgRuleNodeID::Category(ZmString("kColorRuleCategory"), 5));
  EXPECT_TRUE(ProfileDlgRuleNodeID::Category(ZmString("kTextRuleCategory"), 4) <
              ProfileDlgRuleNodeID::Category(ZmString("kTextRuleCategory"), 5));
}

// A node of another tree.
class OtherNode : public NodeIDClass {
 public:
  NodeType GetNodeType() const override { return 0x7E30; }
  // Equal to whatever it is compared with, so comparing cannot tell this node from the tree's own.
  int32 Compare(const NodeIDClass*) const override { return 0; }
  NodeIDClass* Clone() const override { return new OtherNode; }
  void Read(IZmStream*) override {}
  void Write(IZmStream*) const override {}
  WideString GetDescription() const override { return WideString("other"); }
};

TEST_F(RulesTreeNodesTest, ANodeOfAnotherTreeIsAbsent) {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
  const NodeID other(new OtherNode);
  // Cleared first, so that the assertion found at the end comes from the calls below.
  DebugAssertions::Clear();
  // A foreign node gets the answers for absence: no children, an invalid parent and child, and
  // index -1. A debug assertion is expected alongside them.
  EXPECT_EQ(adapter->GetNumChildren(other), 0);
  EXPECT_FALSE(adapter->GetParentNode(other));
  EXPECT_FALSE(adapter->GetNthChild(other, 0));
  EXPECT_EQ(adapter->GetChildIndex(adapter->GetRootNode(), other), -1);
  EXPECT_TRUE(DebugAssertions::WasRaised("About to use nil TreeNodePtr!"));
}

}  // namespace
}  // namespace rulestreetest
