/*
 * Builds and serves a results tree through two ways in that share the same node table. AddChild
 * copies a record into the tree's own chunks and links it at once. A layout (BeginLayout, Append
 * or AppendShared, EndLayout) only notes runs of children under newly appended parents and makes
 * their lists and error totals at the end. Nodes point to records and never hold them, so the
 * storage behind a pointer must last as long as the node. Lookups turn an ID into a node and
 * answer 0, -1, null or false for an ID out of range.
 */
#include "layoria/preflight/Results.h"

#include <algorithm>
#include <numeric>

#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_IMPL(Results, kPreflightResultsImpl);

namespace {
PreflightResultRecord RootRecord() {
  return PreflightResultRecord(kPreflightRootRecord, ZmString(), ZmString(), WideString("root"));
}

// Own storage grows by chunks, small ones first: most trees have few records
// of their own.
constexpr std::size_t kFirstChunk = 16;
// Chunks double from the first size up to this one: 16, 32, 64 and so on to 4096, then 4096 each
// time.
constexpr std::size_t kLargestChunk = 4096;
}  // namespace

Results::Results(IZmUnknown* boss) : CZmUnknown<IPreflightResults>(boss) { Clear(); }

// Back to a tree of the root alone; the origin and the profile name stay as they were. Record
// pointers handed out earlier are no longer valid, since both the own chunks and the held blocks
// are let go.
void Results::Clear() {
  fNodes.clear();
  fChildIDs.clear();
  fOwn.clear();
  fHeld.clear();
  fTexts = SharedTextPool();
  fLayoutFirst = 0;
  fLayoutRuns.clear();
  fLayoutParents.clear();
  // The root must exist from here on, because SetRootRecord uses the first node unchecked. Its
  // parent is 0, which is what ends the walks up through the ancestors.
  fNodes.push_back(Node{Own(RootRecord())});
}

// A full chunk is left alone and a new one started, so a record never moves once stored. When the
// outer vector grows it moves the chunks' buffers as they are, and pointers into them stay good.
const PreflightResultRecord* Results::Own(PreflightResultRecord record) {
  if (fOwn.empty() || fOwn.back().size() == fOwn.back().capacity()) {
    const std::size_t size = fOwn.empty() ? kFirstChunk : std::min(fOwn.back().capacity() * 2, kLargestChunk);
    fOwn.emplace_back().reserve(size);
  }
  fOwn.back().push_back(std::move(record));
  return &fOwn.back().back();
}

// Replaces only the pointer: children and error counts stay, and the earlier root record remains
// in storage until Clear.
void Results::SetRootRecord(const PreflightResultRecord& record) { fNodes[0].fRecord = Own(record); }

void Results::AddDetail(PreflightRecordID id, const ZmString& label, const ZmString& value) {
  if (!IsValidRecord(id)) return;
  PreflightResultRecord changed = *fNodes[id - 1].fRecord;
  changed.AddDetail(label, value);
  // The ID and place in the tree are unchanged. The record pointed to before is not freed here, so
  // a pointer from an earlier GetRecord still reads the old details.
  fNodes[id - 1].fRecord = Own(std::move(changed));
}

PreflightRecordID Results::GetParent(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fParent : 0;
}

int32 Results::GetChildCount(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fChildCount : 0;
}

PreflightRecordID Results::GetFirstChild(PreflightRecordID id) const { return GetNthChild(id, 0); }

PreflightRecordID Results::GetNextSibling(PreflightRecordID id) const {
  const Node* node = At(id);
  // The last child asks for an index equal to the count and gets 0. The root asks for a child of
  // record 0, which is not valid, and gets 0 too.
  return node ? GetNthChild(node->fParent, node->fIndex + 1) : 0;
}

PreflightRecordID Results::GetNthChild(PreflightRecordID parent, int32 index) const {
  const Node* node = At(parent);
  if (!node || index < 0 || index >= node->fChildCount) return 0;
  return fChildIDs[node->fChildOffset + static_cast<uint32>(index)];
}

int32 Results::GetChildIndex(PreflightRecordID parent, PreflightRecordID child) const {
  const Node* node = At(child);
  // Parent 0 is ruled out by hand: the root's own parent is 0 and its index 0, so asking for (0,
  // 1) would otherwise give 0 instead of -1.
  return node && parent != 0 && node->fParent == parent ? node->fIndex : -1;
}

const PreflightResultRecord* Results::GetRecord(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fRecord : nullptr;
}

bool Results::TakesIndent(PreflightRecordID id) const {
  const Node* node = At(id);
  return node && node->fRecord->TakesIndent();
}

// Error instances among all descendants; the record itself is not counted.
int32 Results::CountErrors(PreflightRecordID id) const {
  const Node* node = At(id);
  return node ? node->fErrorsBelow : 0;
}

PreflightRecordID Results::AddChild(PreflightRecordID parent, const PreflightResultRecord& record) {
  // Link needs complete child lists, so a layout under way is finished first, even when the parent
  // then turns out not to be valid.
  EndLayoutIfAny();
  if (!IsValidRecord(parent)) return 0;
  PreflightResultRecord stored = record;
  fTexts.ShareTexts(stored);
  return Link(parent, Own(std::move(stored)));
}

PreflightRecordID Results::Link(PreflightRecordID parent, const PreflightResultRecord* record) {
  Node& up = fNodes[parent - 1];
  if (up.fChildCount == up.fChildCapacity) {
    // A list can grow in place only if it ends where the table ends. Say the root has children 2,
    // 3, 4 at offset 0. A first child for record 2 starts a list at offset 3 with 4 slots, making
    // the table 7 long. The root's next child then finds 0 + 3 unequal to 7, and its list moves to
    // offset 7 with 6 slots. The old slots stay unused.
    if (up.fChildOffset + static_cast<uint32>(up.fChildCapacity) == fChildIDs.size()) {
      // The last list in the table grows in place.
      fChildIDs.push_back(0);
      ++up.fChildCapacity;
    } else {
      // Moved to the end with room to grow, so that children added in turns
      // to several records cost no more than once each on the whole.
      const auto offset = static_cast<uint32>(fChildIDs.size());
      const int32 capacity = std::max(4, up.fChildCount * 2);
      fChildIDs.resize(fChildIDs.size() + static_cast<std::size_t>(capacity));
      std::copy_n(fChildIDs.begin() + up.fChildOffset, up.fChildCount, fChildIDs.begin() + offset);
      up.fChildOffset = offset;
      up.fChildCapacity = capacity;
    }
  }
  const auto id = static_cast<PreflightRecordID>(fNodes.size() + 1);
  const int32 index = up.fChildCount++;
  fChildIDs[up.fChildOffset + static_cast<uint32>(index)] = id;
  // This may move the node table, so the reference to the parent must not be used after it.
  fNodes.push_back(Node{record, parent, index});
  // Kept up to date as records arrive, so that counting is free.
  if (record->IsErrorInstance())
    for (PreflightRecordID a = parent; a != 0; a = fNodes[a - 1].fParent) ++fNodes[a - 1].fErrorsBelow;
  return id;
}

void Results::BeginLayout(std::size_t records) {
  EndLayoutIfAny();
  // The number is only an estimate: with more records the vectors simply grow again.
  fNodes.reserve(fNodes.size() + records);
  fChildIDs.reserve(fChildIDs.size() + records);
  fLayoutFirst = static_cast<PreflightRecordID>(fNodes.size() + 1);
}

PreflightRecordID Results::Append(PreflightRecordID parent, PreflightResultRecord record) {
  return AppendShared(parent, Own(std::move(record)));
}

PreflightRecordID Results::AppendShared(PreflightRecordID parent, const PreflightResultRecord* record) {
  if (!record) return 0;
  return AppendShared(parent, record, 1, record->IsErrorInstance());
}

// The records get IDs in a row from the returned one, so a caller can work out the others. A bad
// parent, a null block or a count of 0 adds nothing and returns 0.
PreflightRecordID Results::AppendShared(PreflightRecordID parent, const PreflightResultRecord* records,
                                       std::size_t count, bool errors) {
  if (!IsValidRecord(parent) || !records || count == 0) return 0;
  const auto first = static_cast<PreflightRecordID>(fNodes.size() + 1);
  // Outside a layout, or under a parent older than it, the parent's list is already in the table
  // and is extended right away.
  if (fLayoutFirst == 0 || parent < fLayoutFirst) {
    for (std::size_t i = 0; i < count; ++i) Link(parent, &records[i]);
    return first;
  }
  // Under an appended record: counted now, its child list made by EndLayout.
  Node& up = fNodes[parent - 1];
  // Since the count rises by at least 1 below, each parent is listed here once.
  if (up.fChildCount == 0) fLayoutParents.push_back(parent);
  int32 index = up.fChildCount;
  AddRun(parent, index, first, static_cast<uint32>(count));
  up.fChildCount += static_cast<int32>(count);
  if (errors) up.fErrorsBelow += static_cast<int32>(count);
  // The parent's counts are written before this, as the resize can move the nodes and leave the
  // reference dangling.
  fNodes.resize(fNodes.size() + count);
  for (Node* node = &fNodes[first - 1]; node != fNodes.data() + fNodes.size(); ++node, ++records) {
    node->fRecord = records;
    node->fParent = parent;
    node->fIndex = index++;
  }
  return first;
}

void Results::AddRun(PreflightRecordID parent, int32 index, PreflightRecordID first, uint32 count) {
  if (!fLayoutRuns.empty()) {
    Run& last = fLayoutRuns.back();
    // Runs join only when IDs and indexes both carry on. If parent 5 gets records 6 and 7, then 9
    // after an 8 elsewhere, the runs are (index 0, ID 6, 2 records) and (index 2, ID 9, 1 record).
    if (last.fParent == parent && last.fFirst + last.fCount == first &&
        last.fIndex + static_cast<int32>(last.fCount) == index) {
      last.fCount += count;
      return;
    }
  }
  fLayoutRuns.push_back(Run{parent, index, first, count});
}

void Results::EndLayout() {
  if (fLayoutFirst == 0) return;
  const PreflightRecordID first = fLayoutFirst;
  fLayoutFirst = 0;
  // The child lists of the appended records with children, one after the
  // other at the end of the table, filled run by run.
  std::sort(fLayoutParents.begin(), fLayoutParents.end());
  std::size_t offset = fChildIDs.size();
  for (PreflightRecordID parent : fLayoutParents) {
    Node& node = fNodes[parent - 1];
    node.fChildOffset = static_cast<uint32>(offset);
    // No spare slots: a child added later either extends the last list or moves the list to the
    // end.
    node.fChildCapacity = node.fChildCount;
    offset += static_cast<std::size_t>(node.fChildCount);
  }
  fChildIDs.resize(offset);
  for (const Run& run : fLayoutRuns) {
    auto slot = fChildIDs.begin() + fNodes[run.fParent - 1].fChildOffset + run.fIndex;
    std::iota(slot, slot + run.fCount, run.fFirst);
  }
  // Errors below, children before their parents (whose IDs are lower). Each
  // appended record counted its own error instances already; a record under
  // one from before the layout counted itself in all its ancestors.
  for (auto it = fLayoutParents.rbegin(); it != fLayoutParents.rend(); ++it) {
    // Going from high IDs to low, a parent's total is complete before it is passed up. With a
    // layout starting at 2, record 3 under 2 and two errors under 3, record 3 passes 2 to record
    // 2, which passes 2 to the root.
    const Node& node = fNodes[*it - 1];
    if (node.fErrorsBelow == 0) continue;
    if (node.fParent >= first)
      fNodes[node.fParent - 1].fErrorsBelow += node.fErrorsBelow;
    else
      for (PreflightRecordID a = node.fParent; a != 0; a = fNodes[a - 1].fParent) fNodes[a - 1].fErrorsBelow += node.fErrorsBelow;
  }
  fLayoutRuns.clear();
  fLayoutParents.clear();
}

// False also when the record has no action or there is no current engine to navigate with.
bool Results::PerformAction(PreflightRecordID id) const {
  const Node* node = At(id);
  if (!node || node->fRecord->GetActionKind() == kPreflightNoAction) return false;
  PreflightEngine* engine = PreflightEngine::Current();
  return engine && engine->Navigate(node->fRecord->GetActionTarget());
}

}  // namespace layoria::preflight
