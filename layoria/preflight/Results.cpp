/*
 * Builds a tree of results that only grows until it is cleared, and answers walks over it.
 * AddChild needs a parent that is already in the tree, links the new record as that parent's last
 * child and raises the error totals above it. Readers start at the root and follow first child and
 * next sibling until they get 0. An unknown ID yields 0, -1, null or false, so callers can test
 * the answer instead of the ID.
 */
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
  // The root goes back in at once because SetRootRecord and the ID rule rely on fNodes never being
  // empty. Origin and profile name are kept.
  fNodes.clear();
  fNodes.push_back(Node{RootRecord()});
}

void Results::SetRootRecord(const PreflightResultRecord& record) { fNodes[0].fRecord = record; }

PreflightRecordID Results::GetParent(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fParent : 0;
}

int32 Results::GetChildCount(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fChildCount : 0;
}

PreflightRecordID Results::GetFirstChild(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fFirstChild : 0;
}

PreflightRecordID Results::GetNextSibling(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fNextSibling : 0;
}

// Counts along the sibling chain from 0: with children 2, 5 and 6 under record 1, child 5 gives 1.
// A record under another parent gives -1.
int32 Results::GetChildIndex(PreflightRecordID parent, PreflightRecordID child) const {
  const Node* node = At(child);
  if (!node || !IsValidRecord(parent) || node->fParent != parent) return -1;
  int32 index = 0;
  for (PreflightRecordID c = At(parent)->fFirstChild; c != 0; c = At(c)->fNextSibling, ++index)
    if (c == child) return index;
  return -1;
}

// The pointer leads into fNodes, so it must not be kept across AddChild or Clear.
const PreflightResultRecord* Results::QueryRecord(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? &node->fRecord : nullptr;
}

bool Results::TakesIndent(PreflightRecordID id) const {
  const Node* node = At(id);
  return node && node->fRecord.TakesIndent();
}

int32 Results::CountErrors(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fErrorsBelow : 0;
}

PreflightRecordID Results::AddChild(PreflightRecordID parent, const PreflightResultRecord& record) {
  if (!IsValidRecord(parent)) return 0;
  fNodes.push_back(Node{record});
  const auto id = static_cast<PreflightRecordID>(fNodes.size());
  // Both references are taken after push_back, which can move all the nodes.
  Node& child = fNodes.back();
  child.fParent = parent;
  Node& p = fNodes[parent - 1];
  if (p.fLastChild != 0)
    fNodes[p.fLastChild - 1].fNextSibling = id;
  else
    p.fFirstChild = id;
  p.fLastChild = id;
  ++p.fChildCount;
  // Kept up to date as records arrive, so that counting is free.
  if (record.IsErrorInstance())
    for (PreflightRecordID a = parent; a != 0; a = fNodes[a - 1].fParent) ++fNodes[a - 1].fErrorsBelow;
  return id;
}

bool Results::PerformAction(PreflightRecordID id) const {
  const Node* node = At(id);
  if (!node || node->fRecord.GetActionKind() == kPreflightNoAction) return false;
  PreflightEngine* engine = PreflightEngine::Current();
  return engine && engine->Navigate(node->fRecord.GetActionTarget());
}

}  // namespace layoria::preflight
