#include "preflightui/source/panel/PreflightUIRecordKeys.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightResultRecord.h"

void PreflightUIRecordKeys::Clear() {
  fIndex.clear();
  fUsed = 0;
  fMadeChars.clear();
  fMadeSpans.clear();
  fMadeOf.clear();
  fOtherMadeOf.clear();
  fKeyed.clear();
  fOtherKeyed.clear();
  if (const IPreflightResults* results = std::exchange(fResults, nullptr)) results->Release();
}

bool PreflightUIRecordKeys::IsKeyed(PreflightRecordID id) const {
  if (id < fKeyed.size()) return fKeyed[id];
  return fOtherKeyed.contains(id);
}

void PreflightUIRecordKeys::SetKeyed(PreflightRecordID id) {
  if (id < fKeyed.size())
    fKeyed[id] = true;
  else
    fOtherKeyed[id] = true;
}

std::u16string_view PreflightUIRecordKeys::KeyOf(PreflightRecordID id) const {
  uint32 made = 0;
  if (id < fMadeOf.size()) {
    made = fMadeOf[id];
  } else if (auto other = fOtherMadeOf.find(id); other != fOtherMadeOf.end()) {
    made = other->second;
  }
  if (made != 0) {
    const auto [offset, length] = fMadeSpans[made - 1];
    return std::u16string_view(fMadeChars).substr(offset, length);
  }
  const PreflightResultRecord* record = fResults ? fResults->GetRecord(id) : nullptr;
  return record ? std::u16string_view(record->GetKey().GetUTF16()) : std::u16string_view();
}

void PreflightUIRecordKeys::SetMadeKey(PreflightRecordID id, const std::u16string& key) {
  fMadeSpans.emplace_back(static_cast<uint32>(fMadeChars.size()), static_cast<uint32>(key.size()));
  fMadeChars += key;
  const auto made = static_cast<uint32>(fMadeSpans.size());
  if (id < fMadeOf.size())
    fMadeOf[id] = made;
  else
    fOtherMadeOf[id] = made;
}

std::size_t PreflightUIRecordKeys::SlotOf(std::u16string_view key, std::size_t hash) const {
  const std::size_t mask = fIndex.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& at = fIndex[slot];
    if (at.fRecord == kInvalidPreflightRecordID) return slot;
    if (at.fHash == static_cast<uint32>(hash) && KeyOf(at.fRecord) == key) return slot;
  }
}

void PreflightUIRecordKeys::Grow() {
  std::vector<Slot> old = std::move(fIndex);
  fIndex.assign(std::max<std::size_t>(16, old.size() * 2), Slot{});
  const std::size_t mask = fIndex.size() - 1;
  for (const Slot& slot : old) {
    if (slot.fRecord == kInvalidPreflightRecordID) continue;
    std::size_t at = slot.fHash & mask;
    while (fIndex[at].fRecord != kInvalidPreflightRecordID) at = (at + 1) & mask;
    fIndex[at] = slot;
  }
}

void PreflightUIRecordKeys::Rebuild(const IPreflightResults& results) {
  Clear();
  const PreflightRecordID root = results.GetRootRecordID();
  if (!results.IsValidRecord(root)) return;
  results.AddRef();
  fResults = &results;

  const auto expected = static_cast<size_t>(CountRecords(results));
  std::size_t size = 16;
  while (size < expected * 2) size *= 2;
  fIndex.assign(size, Slot{});
  fKeyed.assign(expected + 1, false);
  fMadeOf.assign(expected + 1, 0);

  // The records depth first, without recursion: each open record and the
  // next of its children to visit.
  struct Open {
    PreflightRecordID fID;
    PreflightRecordID fNextChild;
    int32 fNextIndex;
  };
  std::vector<Visit> order;
  order.reserve(expected);
  std::vector<Open> open;
  order.push_back({root, kInvalidPreflightRecordID, 0, 0});
  SetKeyed(root);
  open.push_back({root, results.GetFirstChild(root), 0});
  while (!open.empty()) {
    Open& top = open.back();
    const PreflightRecordID child = top.fNextChild;
    // A record seen before would mean the tree loops back on itself.
    if (!results.IsValidRecord(child) || IsKeyed(child)) {
      open.pop_back();
      continue;
    }
    SetKeyed(child);
    order.push_back({child, top.fID, top.fNextIndex++, 0});
    top.fNextChild = results.GetNextSibling(child);
    open.push_back({child, results.GetFirstChild(child), 0});
  }
  // Keyed in that order; each record's slot is fetched a few records ahead.
  for (Visit& visit : order) visit.fHash = HashOf(KeyOf(visit.fID));
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i + kAhead < order.size()) __builtin_prefetch(&fIndex[order[i + kAhead].fHash & (fIndex.size() - 1)]);
    Add(order[i]);
  }
}

void PreflightUIRecordKeys::Add(const Visit& visit) {
  if (fUsed * 2 >= fIndex.size()) Grow();
  const PreflightRecordID id = visit.fID, parent = visit.fParent;
  const int32 index = visit.fIndex;
  const std::u16string_view own = KeyOf(id);
  const std::size_t hash = visit.fHash;
  std::size_t slot = SlotOf(own, hash);
  if (fIndex[slot].fRecord == kInvalidPreflightRecordID) {
    fIndex[slot] = {static_cast<uint32>(hash), id};
    ++fUsed;
    return;
  }
  std::u16string key(own);
  if (parent != kInvalidPreflightRecordID && IsKeyed(parent)) key += KeyOf(parent);
  std::size_t made = HashOf(key);
  if (fIndex[SlotOf(key, made)].fRecord == kInvalidPreflightRecordID) {
    key += WideString::FromNumber(index).GetUTF16();
    made = HashOf(key);
  }
  // A key still taken after both steps now names the later record.
  slot = SlotOf(key, made);
  SetMadeKey(id, key);
  if (fIndex[slot].fRecord == kInvalidPreflightRecordID) ++fUsed;
  fIndex[slot] = {static_cast<uint32>(made), id};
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
  if (fIndex.empty()) return kInvalidPreflightRecordID;
  return fIndex[SlotOf(key.GetUTF16(), HashOf(key.GetUTF16()))].fRecord;
}

WideString PreflightUIRecordKeys::GetKey(PreflightRecordID recordID) const {
  return IsKeyed(recordID) ? WideString(std::u16string(KeyOf(recordID))) : WideString();
}
