#include "layoria/preflight/Results.h"

#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_IMPL(Results, kPreflightResultsImpl);

namespace {
PreflightResultRecord RootRecord() {
  return PreflightResultRecord(kPreflightRootRecord, ZmString(), ZmString(), WideString("root"));
}
}  // namespace

Results::Results(IZmUnknown* boss) : CZmUnknown<IPreflightResults>(boss) { Clear(); }

void Results::Clear() {
  fNodes.clear();
  fNodes.push_back(Node{std::make_shared<const PreflightResultRecord>(RootRecord())});
}

void Results::SetRootRecord(const PreflightResultRecord& record) {
  fNodes[0].fRecord = std::make_shared<const PreflightResultRecord>(record);
}

PreflightRecordID Results::GetParent(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fParent : 0;
}

int32 Results::GetChildCount(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? static_cast<int32>(node->fChildren.size()) : 0;
}

PreflightRecordID Results::GetFirstChild(PreflightRecordID id) const { return GetNthChild(id, 0); }

PreflightRecordID Results::GetNextSibling(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? GetNthChild(node->fParent, node->fIndex + 1) : 0;
}

PreflightRecordID Results::GetNthChild(PreflightRecordID parent, int32 index) const {
  const Node* node = At(parent);
  if (!node || index < 0 || static_cast<std::size_t>(index) >= node->fChildren.size()) return 0;
  return node->fChildren[static_cast<std::size_t>(index)];
}

int32 Results::GetChildIndex(PreflightRecordID parent, PreflightRecordID child) const {
  const Node* node = At(child);
  return node && parent != 0 && node->fParent == parent ? node->fIndex : -1;
}

const PreflightResultRecord* Results::GetRecord(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fRecord.get() : nullptr;
}

bool Results::TakesIndent(PreflightRecordID id) const {
  const Node* node = At(id);
  return node && node->fRecord->TakesIndent();
}

int32 Results::CountErrors(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fErrorsBelow : 0;
}

PreflightRecordID Results::AddChild(PreflightRecordID parent, const PreflightResultRecord& record) {
  return AddChild(parent, std::make_shared<const PreflightResultRecord>(record));
}

PreflightRecordID Results::AddChild(PreflightRecordID parent, std::shared_ptr<const PreflightResultRecord> record) {
  if (!IsValidRecord(parent) || !record) return 0;
  const bool isError = record->IsErrorInstance();
  const auto index = static_cast<int32>(fNodes[parent - 1].fChildren.size());
  const auto id = static_cast<PreflightRecordID>(fNodes.size() + 1);
  fNodes.push_back(Node{std::move(record), parent, index});
  fNodes[parent - 1].fChildren.push_back(id);
  // Kept up to date as records arrive, so that counting is free.
  if (isError)
    for (PreflightRecordID a = parent; a != 0; a = fNodes[a - 1].fParent) ++fNodes[a - 1].fErrorsBelow;
  return id;
}

bool Results::PerformAction(PreflightRecordID id) const {
  const Node* node = At(id);
  if (!node || node->fRecord->GetActionKind() == kPreflightNoAction) return false;
  PreflightEngine* engine = PreflightEngine::Current();
  return engine && engine->Navigate(node->fRecord->GetActionTarget());
}

}  // namespace layoria::preflight
