#include "preflightui/source/panel/PreflightUIRecordKeys.h"

#include <tuple>
#include <vector>

#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightResultRecord.h"

void PreflightUIRecordKeys::Clear() {
  fKeyToRecord.clear();
  fKeyByRecord.clear();
  fKeyByOtherRecord.clear();
}

const WideString* PreflightUIRecordKeys::KeyOf(PreflightRecordID id) const {
  if (id < fKeyByRecord.size()) return fKeyByRecord[id];
  const auto found = fKeyByOtherRecord.find(id);
  return found == fKeyByOtherRecord.end() ? nullptr : found->second;
}

void PreflightUIRecordKeys::SetKeyOf(PreflightRecordID id, const WideString* key) {
  if (id < fKeyByRecord.size())
    fKeyByRecord[id] = key;
  else
    fKeyByOtherRecord[id] = key;
}

void PreflightUIRecordKeys::Rebuild(const IPreflightResults& results) {
  Clear();
  const PreflightRecordID root = results.GetRootRecordID();
  if (!results.IsValidRecord(root)) return;

  const auto expected = static_cast<size_t>(CountRecords(results));
  fKeyToRecord.reserve(expected);
  fKeyByRecord.assign(expected + 1, nullptr);

  // Depth first without recursion: each open record and the next of its
  // children to visit.
  struct Open {
    PreflightRecordID fID;
    PreflightRecordID fNextChild;
    int32 fNextIndex;
  };
  std::vector<Open> open;
  Add(results, root, kInvalidPreflightRecordID, 0);
  open.push_back({root, results.GetFirstChild(root), 0});
  while (!open.empty()) {
    Open& top = open.back();
    const PreflightRecordID child = top.fNextChild;
    // A record seen before would mean the tree loops back on itself.
    if (!results.IsValidRecord(child) || KeyOf(child)) {
      open.pop_back();
      continue;
    }
    const PreflightRecordID parent = top.fID;
    const int32 index = top.fNextIndex++;
    top.fNextChild = results.GetNextSibling(child);
    Add(results, child, parent, index);
    open.push_back({child, results.GetFirstChild(child), 0});
  }
}

void PreflightUIRecordKeys::Add(const IPreflightResults& results, PreflightRecordID id, PreflightRecordID parent,
                                int32 index) {
  const PreflightResultRecord* record = results.GetRecord(id);
  WideString key = record ? record->GetKey() : WideString();
  auto [entry, added] = fKeyToRecord.try_emplace(key, id);
  if (!added) {
    if (const WideString* parentKey = KeyOf(parent)) key += *parentKey;
    if (!fKeyToRecord.contains(key)) key.AppendNumber(index);
    // A key still taken after both steps now names the later record.
    std::tie(entry, added) = fKeyToRecord.try_emplace(std::move(key), id);
    if (!added) entry->second = id;
  }
  SetKeyOf(id, &entry->first);
}

int32 PreflightUIRecordKeys::CountRecords(const IPreflightResults& results) {
  int32 count = 0;
  std::vector<PreflightRecordID> pending{results.GetRootRecordID()};
  while (!pending.empty() && count < kMaxRecords) {
    const PreflightRecordID id = pending.back();
    pending.pop_back();
    ++count;
    for (PreflightRecordID child = results.GetFirstChild(id); results.IsValidRecord(child);
         child = results.GetNextSibling(child))
      pending.push_back(child);
  }
  return count;
}

PreflightRecordID PreflightUIRecordKeys::GetRecordID(const WideString& key) const {
  const auto found = fKeyToRecord.find(key);
  return found == fKeyToRecord.end() ? kInvalidPreflightRecordID : found->second;
}

WideString PreflightUIRecordKeys::GetKey(PreflightRecordID recordID) const {
  const WideString* key = KeyOf(recordID);
  return key ? *key : WideString();
}
