// IPreflightResults (kPreflightResultsImpl): a results tree in memory. IDs
// are indexes + 1 into the record table; the root is record 1. The tree is a
// few flat arrays: per record its parent, its index among its siblings,
// where its children's IDs start in one shared table of child IDs and how
// many there are, the errors below it, and a pointer to the record. The
// n-th child, the next sibling and a child's index so take constant time
// however many children a record has.
//
// Records live either in the tree's own storage (added one by one, through
// AddChild) or in blocks of records that the engine makes once and that
// several trees share, each holding what keeps them (AppendShared and Hold):
// building a tree from a check's findings and letting it go are a few
// allocations, however many records it has.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightResults.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/preflight/SharedTextPool.h"

namespace layoria::preflight {

class LAYORIA_API Results final : public CZmUnknown<IPreflightResults> {
public:
  explicit Results(IZmUnknown* boss);

  bool IsValidRecord(PreflightRecordID id) const override { return id >= 1 && id <= fNodes.size(); }
  PreflightRecordID GetRootRecordID() const override { return 1; }
  PreflightRecordID GetParent(PreflightRecordID id) const override;
  int32 GetChildCount(PreflightRecordID id) const override;
  PreflightRecordID GetFirstChild(PreflightRecordID id) const override;
  PreflightRecordID GetNextSibling(PreflightRecordID id) const override;
  PreflightRecordID GetNthChild(PreflightRecordID parent, int32 index) const override;
  int32 GetChildIndex(PreflightRecordID parent, PreflightRecordID child) const override;
  const PreflightResultRecord* GetRecord(PreflightRecordID id) const override;
  bool TakesIndent(PreflightRecordID id) const override;
  int32 CountErrors(PreflightRecordID id) const override;
  void Clear() override;
  // The record's texts are shared with the tree's other records that have
  // equal ones.
  PreflightRecordID AddChild(PreflightRecordID parent, const PreflightResultRecord& record) override;
  bool PerformAction(PreflightRecordID id) const override;
  IDataBase* GetResultsDataBase() const override { return fDataBase; }
  bool IsBookResults() const override { return fBook; }

  // Engine side: many records laid out in one go. After BeginLayout (with
  // about how many records come), each record goes in with Append or
  // AppendShared under the root, a record made before the layout began or
  // one appended before it; EndLayout then lays out the children of the
  // appended records in one pass. Until then the tree is not complete:
  // nothing but Append, AppendShared and Hold may be asked of it.
  void BeginLayout(std::size_t records);
  PreflightRecordID Append(PreflightRecordID parent, PreflightResultRecord record);
  // |record| lives in a block that the tree holds (Hold) or that outlives it.
  PreflightRecordID AppendShared(PreflightRecordID parent, const PreflightResultRecord* record);
  // |count| records in a row of such a block, all under |parent|, each an
  // error instance exactly when |errors|; the first one's ID.
  PreflightRecordID AppendShared(PreflightRecordID parent, const PreflightResultRecord* records, std::size_t count,
                                 bool errors);
  void Hold(std::shared_ptr<const void> block) { fHeld.push_back(std::move(block)); }
  void EndLayout();

  // Engine side: what the tree is of.
  void SetOrigin(IDataBase* document, bool book) {
    fDataBase = document;
    fBook = book;
  }
  void SetRootRecord(const PreflightResultRecord& record);
  // A detail added to one record of this tree: the record is copied first
  // (it may be shared with other trees), so no other tree changes.
  void AddDetail(PreflightRecordID id, const ZmString& label, const ZmString& value);
  // The profile the tree was made with (the report names it).
  void SetProfileName(const ZmString& name) { fProfileName = name; }
  const ZmString& GetProfileName() const { return fProfileName; }

private:
  struct Node {
    const PreflightResultRecord* fRecord = nullptr;
    PreflightRecordID fParent = 0;
    int32 fIndex = 0;  // among the parent's children
    uint32 fChildOffset = 0;  // into fChildIDs
    int32 fChildCount = 0;
    int32 fChildCapacity = 0;  // slots at fChildOffset
    // Counts error instances among all descendants, not the record itself: an error added as
    // record 3 under 2, itself under 1, raises the totals of 2 and 1 and leaves 3 at 0.
    int32 fErrorsBelow = 0;
  };
  const Node* At(PreflightRecordID id) const { return IsValidRecord(id) ? &fNodes[id - 1] : nullptr; }
  // A record in the tree's own storage, where it stays until the tree is cleared.
  const PreflightResultRecord* Own(PreflightResultRecord record);
  // Adds |record| as |parent|'s last child, its child list kept up to date.
  PreflightRecordID Link(PreflightRecordID parent, const PreflightResultRecord* record);
  void EndLayoutIfAny() {
    if (fLayoutFirst != 0) EndLayout();
  }

  // What a layout under way has appended: runs of records in a row under
  // one parent (its ID, the first one's index among its children and ID,
  // how many), and the appended records that have children.
  struct Run {
    PreflightRecordID fParent;
    int32 fIndex;
    PreflightRecordID fFirst;
    uint32 fCount;
  };
  void AddRun(PreflightRecordID parent, int32 index, PreflightRecordID first, uint32 count);

  std::vector<Node> fNodes;
  std::vector<PreflightRecordID> fChildIDs;
  std::vector<std::vector<PreflightResultRecord>> fOwn;  // chunks that never grow past their capacity
  std::vector<std::shared_ptr<const void>> fHeld;        // the blocks of shared records
  SharedTextPool fTexts;                                 // for the records added one by one
  PreflightRecordID fLayoutFirst = 0;                    // the first record of a layout under way, else 0
  std::vector<Run> fLayoutRuns;
  std::vector<PreflightRecordID> fLayoutParents;
  IDataBase* fDataBase = nullptr;
  bool fBook = false;
  ZmString fProfileName;
};

}  // namespace layoria::preflight
