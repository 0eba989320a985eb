// IPreflightResults (kPreflightResultsImpl): a results tree in memory. IDs
// are indexes + 1 into the record table; the root is record 1. Each record
// keeps its children's IDs in sibling order and its own index among them, so
// that the n-th child, the next sibling and a child's index take constant time
// however many children a record has.
#pragma once

#include <memory>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightResults.h"

namespace layoria::preflight {

class Results final : public CZmUnknown<IPreflightResults> {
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
  PreflightRecordID AddChild(PreflightRecordID parent, const PreflightResultRecord& record) override;
  // Engine side: a record that trees of later checks may share (records
  // never change once made, so a new tree can take the unchanged ones).
  PreflightRecordID AddChild(PreflightRecordID parent, std::shared_ptr<const PreflightResultRecord> record);
  bool PerformAction(PreflightRecordID id) const override;
  IDataBase* GetResultsDataBase() const override { return fDataBase; }
  bool IsBookResults() const override { return fBook; }

  // Engine side: what the tree is of.
  void SetOrigin(IDataBase* document, bool book) {
    fDataBase = document;
    fBook = book;
  }
  void SetRootRecord(const PreflightResultRecord& record);
  void AddDetail(PreflightRecordID id, const ZmString& label, const ZmString& value) {
    if (!IsValidRecord(id)) return;
    auto changed = std::make_shared<PreflightResultRecord>(*fNodes[id - 1].fRecord);
    changed->AddDetail(label, value);
    fNodes[id - 1].fRecord = std::move(changed);
  }
  // The profile the tree was made with (the report names it).
  void SetProfileName(const ZmString& name) { fProfileName = name; }
  const ZmString& GetProfileName() const { return fProfileName; }

private:
  struct Node {
    std::shared_ptr<const PreflightResultRecord> fRecord;
    PreflightRecordID fParent = 0;
    int32 fIndex = 0;  // among the parent's children
    std::vector<PreflightRecordID> fChildren{};
    int32 fErrorsBelow = 0;
  };
  const Node* At(PreflightRecordID id) const { return IsValidRecord(id) ? &fNodes[id - 1] : nullptr; }

  std::vector<Node> fNodes;
  IDataBase* fDataBase = nullptr;
  bool fBook = false;
  ZmString fProfileName;
};

}  // namespace layoria::preflight
