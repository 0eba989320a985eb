// Results trees laid out in one go from blocks of shared records answer
// every tree operation as the same tree built record by record; a detail
// added to a shared record changes only the tree it was added in; records
// that share their texts and details stay independent values.
#include "PreflightTestFixture.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layoria/preflight/Results.h"

namespace preflight_engine_test {
namespace {

using layoria::preflight::Results;

// One record of a shape: under which step's record it goes (-1: the root),
// and when: before the layout, inside it, or after it (one by one).
enum class Phase { kBefore, kLaidOut, kAfter };
// The parent is given as the index of an earlier step, not as a record ID. The root has ID 1 and
// steps are numbered on from there, so step n becomes record n + 2.
struct Step {
  int fParent;
  int32 fKind;
  Phase fPhase = Phase::kLaidOut;
};

// Steps must be listed in phase order, all before, then laid out, then after. The test makes
// records phase by phase but looks parents up by step index, so a mixed order would attach
// children to the wrong records.
struct Shape {
  const char* fName;
  std::vector<Step> fSteps;
};

constexpr int32 kRule = kPreflightRuleRecord;
constexpr int32 kCriteria = kPreflightCriteriaRecord;
// Error instances are the kind the layout takes by reference from the shared block; records of the
// other kinds are copied.
constexpr int32 kError = kPreflightErrorInstanceRecord;

// In the second shape, steps 2 and 6 are both under step 1, so record 4 must lead to record 8 as
// its next sibling: neighbours can't be found by adding one to an ID. The third shape also adds
// children to laid-out parents after the layout has ended.
const Shape kShapes[] = {
    {"categories, rules and instances", {{-1, kPreflightCategoryRecord}, {0, kRule}, {1, kError}, {1, kError}, {0, kRule}, {4, kError}}},
    // Instances under criteria and under the rule in turns: siblings far apart.
    {"criteria taken in turns",
     {{-1, kRule}, {0, kCriteria}, {1, kError}, {0, kError}, {0, kCriteria}, {4, kError}, {1, kError}, {0, kError}, {4, kError}}},
    // A book: document records made one by one, a layout under the second.
    {"under a record made before",
     {{-1, kPreflightDocumentRecord, Phase::kBefore},
      {0, kError, Phase::kBefore},
      {-1, kPreflightDocumentRecord, Phase::kBefore},
      {2, kRule},
      {3, kError},
      {3, kCriteria},
      {5, kError},
      {2, kRule},
      {7, kError},
      {2, kError},
      {2, kError},
      {-1, kPreflightDocumentRecord, Phase::kAfter},
      {11, kError, Phase::kAfter},
      {3, kError, Phase::kAfter},
      {2, kError, Phase::kAfter}}},
    {"nothing laid out", {{-1, kPreflightMessageRecord, Phase::kBefore}, {0, kError, Phase::kAfter}}},
};

// The step number makes every record different, so a mix-up of two records shows. The page text
// repeats every third step, so some records have equal texts.
PreflightResultRecord RecordOf(std::size_t step, int32 kind) {
  PreflightResultRecord record(kind, ZmString("kName"), ZmString("kDescription"), WideString::FromNumber(static_cast<int32>(step)));
  record.SetPageText(WideString::FromNumber(static_cast<int32>(step % 3)));
  return record;
}

void ExpectSameTree(const IPreflightResults& expected, const IPreflightResults& laid, std::size_t records) {
  // Valid IDs run from 1 to the number of records plus 1. The loop also asks about 0 and the two
  // IDs past the end, where both trees must give the same answer for a record that isn't there.
  const auto last = static_cast<PreflightRecordID>(records + 3);
  for (PreflightRecordID id = 0; id <= last; ++id) {
    SCOPED_TRACE("record " + std::to_string(id));
    ASSERT_EQ(laid.IsValidRecord(id), expected.IsValidRecord(id));
    EXPECT_EQ(laid.GetParent(id), expected.GetParent(id));
    EXPECT_EQ(laid.GetFirstChild(id), expected.GetFirstChild(id));
    EXPECT_EQ(laid.GetNextSibling(id), expected.GetNextSibling(id));
    EXPECT_EQ(laid.CountErrors(id), expected.CountErrors(id));
    EXPECT_EQ(laid.TakesIndent(id), expected.TakesIndent(id));
    const int32 count = expected.GetChildCount(id);
    EXPECT_EQ(laid.GetChildCount(id), count);
    // Positions before the first child and past the last are asked for too.
    for (int32 n = -1; n <= count + 1; ++n) EXPECT_EQ(laid.GetNthChild(id, n), expected.GetNthChild(id, n)) << n;
    // Every record is tried as a child of every other, so the answer for records that are not
    // children is compared as well.
    for (PreflightRecordID child = 0; child <= last; ++child)
      EXPECT_EQ(laid.GetChildIndex(id, child), expected.GetChildIndex(id, child)) << child;
    // This has to stop the test on a mismatch, or the comparison below could dereference null.
    ASSERT_EQ(laid.GetRecord(id) != nullptr, expected.GetRecord(id) != nullptr);
    if (expected.GetRecord(id)) {
      EXPECT_TRUE(*laid.GetRecord(id) == *expected.GetRecord(id));
    }
  }
}

class ResultsLayoutTest : public PreflightEngineTest {
protected:
  InterfacePtr<IPreflightResults> NewTree() { return InterfacePtr<IPreflightResults>(Manager()->CreateResults()); }
};

TEST_F(ResultsLayoutTest, ATreeLaidOutFromSharedBlocksAnswersAsTheTreeBuiltRecordByRecord) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.fName);
    const std::vector<Step>& steps = shape.fSteps;
    InterfacePtr<IPreflightResults> expected(NewTree()), laidOut(NewTree());
    // The layout calls belong to the concrete class and are not reached through the interface.
    auto* tree = dynamic_cast<Results*>(laidOut.get());
    ASSERT_TRUE(tree);
    // The error instances come from a block the tree holds, the others are copied in.
    auto block = std::make_shared<std::vector<PreflightResultRecord>>();
    // The block is filled completely before any record's address is handed out, because growing
    // the vector later would move the records and leave the tree with dangling pointers.
    for (std::size_t s = 0; s < steps.size(); ++s) block->push_back(RecordOf(s, steps[s].fKind));

    std::vector<PreflightRecordID> ids, laidIDs;
    auto parentOf = [&](const std::vector<PreflightRecordID>& made, int parent) {
      return parent < 0 ? PreflightRecordID{1} : made[static_cast<std::size_t>(parent)];
    };
    // The reference tree is built with plain AddChild calls in step order, whatever the phases
    // say.
    for (std::size_t s = 0; s < steps.size(); ++s)
      ids.push_back(expected->AddChild(parentOf(ids, steps[s].fParent), (*block)[s]));
    for (Phase phase : {Phase::kBefore, Phase::kLaidOut, Phase::kAfter}) {
      // The count passed is that of all steps, which is an upper bound: records made before or
      // after the layout are included in it.
      if (phase == Phase::kLaidOut) tree->BeginLayout(steps.size());
      for (std::size_t s = 0; s < steps.size(); ++s) {
        if (steps[s].fPhase != phase) continue;
        const PreflightRecordID parent = parentOf(laidIDs, steps[s].fParent);
        if (phase != Phase::kLaidOut) {
          laidIDs.push_back(tree->AddChild(parent, (*block)[s]));
        } else if (steps[s].fKind != kError) {
          laidIDs.push_back(tree->Append(parent, (*block)[s]));
        } else if (s + 1 < steps.size() && steps[s + 1].fKind == kError && steps[s + 1].fParent == steps[s].fParent &&
                   steps[s + 1].fPhase == phase) {
          // Two in a row under one parent go in together.
          const PreflightRecordID first = tree->AppendShared(parent, &(*block)[s], 2, true);
          // Only the first ID is returned. The records of one call are numbered consecutively, so
          // the second is the next ID, and its step is skipped.
          laidIDs.insert(laidIDs.end(), {first, first + 1});
          ++s;
        } else {
          laidIDs.push_back(tree->AppendShared(parent, &(*block)[s]));
        }
      }
      if (phase == Phase::kLaidOut) {
        // The tree takes a share in the block's ownership, which keeps the addresses given to
        // AppendShared valid once the test drops its own.
        tree->Hold(block);
        tree->EndLayout();
      }
    }
    // Equal IDs are what allow the two trees to be compared ID by ID afterwards.
    EXPECT_EQ(laidIDs, ids);
    block.reset();  // the tree keeps what it holds
    ExpectSameTree(*expected, *laidOut, steps.size());
  }
}

TEST_F(ResultsLayoutTest, ADetailAddedToASharedRecordChangesThatTreeAlone) {
  auto block = std::make_shared<std::vector<PreflightResultRecord>>();
  block->push_back(RecordOf(0, kError));
  block->back().AddDetail(ZmString("kPreflightDetailFont"), ZmString("Minion", ZmString::kNoTranslate));
  InterfacePtr<IPreflightResults> first(NewTree()), second(NewTree());
  // Both trees refer to the very same record, so a change made in place through one would show in
  // the other.
  for (IPreflightResults* results : {first.get(), second.get()}) {
    auto* tree = dynamic_cast<Results*>(results);
    ASSERT_TRUE(tree);
    tree->BeginLayout(1);
    tree->AppendShared(tree->GetRootRecordID(), &block->front());
    tree->Hold(block);
    tree->EndLayout();
  }
  const PreflightResultRecord before = block->front();
  // Record 2 is the first one below the root. The tree has to replace the shared record with one
  // of its own before changing it.
  dynamic_cast<Results*>(first.get())->AddDetail(2, ZmString("kPreflightDetailProfile"), ZmString("Print"));

  EXPECT_EQ(first->GetRecord(2)->GetDetails().size(), 2u);
  EXPECT_EQ(first->GetRecord(2)->GetDetails().back().fValue, WideString("Print"));
  EXPECT_EQ(first->GetRecord(2)->GetKey(), before.GetKey());
  // Replacing the record must not count it twice.
  EXPECT_EQ(first->CountErrors(1), 1);
  EXPECT_TRUE(*second->GetRecord(2) == before) << "the other tree's record is as it was";
  // Comparing addresses shows that the second tree was not made to copy anything either.
  EXPECT_EQ(&block->front(), second->GetRecord(2)) << "and still the shared one";
  EXPECT_TRUE(block->front() == before);
}

TEST_F(ResultsLayoutTest, RecordsThatShareTextsAndDetailsStayIndependentValues) {
  PreflightResultRecord original(kError, ZmString("kName"), ZmString("kDescription"), WideString("a"));
  original.AddDetail(ZmString("kLabel"), ZmString("one", ZmString::kNoTranslate));
  original.SetPageText(WideString("iv"));
  // Each change is a lambda without captures, which converts to a plain function pointer.
  struct Case {
    const char* fWhat;
    void (*fChange)(PreflightResultRecord&);
  };
  const Case cases[] = {
      {"a detail added", [](PreflightResultRecord& r) { r.AddDetail(ZmString("kLabel"), ZmString("two")); }},
      {"details set", [](PreflightResultRecord& r) { r.SetDetails({}); }},
      {"a name set", [](PreflightResultRecord& r) { r.SetName(ZmString("kOther")); }},
      {"a description set", [](PreflightResultRecord& r) { r.SetDescription(ZmString()); }},
      {"a page text set", [](PreflightResultRecord& r) { r.SetPageText(WideString("v")); }},
  };
  for (const Case& test : cases) {
    PreflightResultRecord copy = original;
    ASSERT_TRUE(copy == original);
    test.fChange(copy);
    // The change has to be visible in the copy, otherwise the checks on the original would pass
    // for a call that did nothing.
    EXPECT_FALSE(copy == original) << test.fWhat;
    EXPECT_EQ(original.GetDetails().size(), 1u) << test.fWhat;
    EXPECT_EQ(original.GetName(), WideString("kName")) << test.fWhat;
    EXPECT_EQ(original.GetDescription(), WideString("kDescription")) << test.fWhat;
    EXPECT_EQ(original.GetPageText(), WideString("iv")) << test.fWhat;
  }

  // A tree shares equal texts among its records, but a key and plain text
  // of the same letters are not equal: each keeps its flags.
  InterfacePtr<IPreflightResults> tree(NewTree());
  // The four records differ in their last argument, so only their names can be shared. The first
  // and last names are equal, the second has the same letter but is marked as not to be
  // translated.
  const PreflightRecordID key =
      tree->AddChild(1, PreflightResultRecord(kError, ZmString("x"), ZmString(), WideString("1")));
  const PreflightRecordID text =
      tree->AddChild(1, PreflightResultRecord(kError, ZmString("x", ZmString::kNoTranslate), ZmString(), WideString("2")));
  // A name translated before it is added must keep both its translated state and the key it came
  // from.
  ZmString translated("kName");
  translated.Translate();
  const PreflightRecordID done = tree->AddChild(1, PreflightResultRecord(kError, translated, ZmString(), WideString("3")));
  const PreflightRecordID again =
      tree->AddChild(1, PreflightResultRecord(kError, ZmString("x"), ZmString(), WideString("4")));
  EXPECT_TRUE(tree->GetRecord(key)->GetName().IsKey());
  EXPECT_FALSE(tree->GetRecord(text)->GetName().IsTranslatable());
  EXPECT_TRUE(tree->GetRecord(done)->GetName().HasTranslated());
  EXPECT_EQ(tree->GetRecord(done)->GetName().GetKey(), WideString("kName"));
  // The addresses are compared, not the values: the first and fourth records must refer to one
  // stored name.
  EXPECT_EQ(&tree->GetRecord(again)->GetName(), &tree->GetRecord(key)->GetName()) << "equal texts are one";
}

}  // namespace
}  // namespace preflight_engine_test
