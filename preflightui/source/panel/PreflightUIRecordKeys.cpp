#include "preflightui/source/panel/PreflightUIRecordKeys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_set>
#include <utility>

#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightResultRecord.h"

namespace {

constexpr uint64 kBase = 0x100000001B3ull * 0x9E37ull + 2;  // odd
static_assert(kBase % 2 == 1);
constexpr uint64 kBase2 = kBase * kBase, kBase3 = kBase2 * kBase, kBase4 = kBase3 * kBase;

// kBase to the power of |n|, from a table for the lengths keys mostly have.
uint64 Power(uint64 n) {
  static constexpr std::size_t kTable = 256;
  static constexpr std::array<uint64, kTable> table = [] {
    std::array<uint64, kTable> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < kTable; ++i) powers[i] = powers[i - 1] * kBase;
    return powers;
  }();
  if (n < kTable) return table[n];
  uint64 result = 1, base = kBase;
  for (; n != 0; n >>= 1, base *= base)
    if (n & 1) result *= base;
  return result;
}

constexpr uint32 kNoParent = UINT32_MAX;

}  // namespace

PreflightUIRecordKeys::KeyHash PreflightUIRecordKeys::HashOf(std::u16string_view key) {
  uint64 sum = 0;
  const char16_t* at = key.data();
  std::size_t left = key.size();
  // Four units a step: their products are independent of one another.
  for (; left >= 4; left -= 4, at += 4)
    sum = sum * kBase4 + (at[0] * kBase3 + at[1] * kBase2 + at[2] * kBase + at[3]);
  for (; left != 0; --left, ++at) sum = sum * kBase + *at;
  return {sum, key.size()};
}

PreflightUIRecordKeys::KeyHash PreflightUIRecordKeys::Join(KeyHash head, KeyHash tail) {
  return {head.fSum * Power(tail.fLength) + tail.fSum, head.fLength + tail.fLength};
}

uint64 PreflightUIRecordKeys::Mix(KeyHash hash) {
  uint64 x = hash.fSum ^ (hash.fLength * 0xC2B2AE3D27D4EB4Full);
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  x ^= x >> 33;
  return x;
}

void PreflightUIRecordKeys::AppendIndex(std::u16string& out, int32 index) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  out.append(digits, end);
}

template <class PartOf>
void PreflightUIRecordKeys::AppendKey(std::u16string& out, uint32 at, PartOf partOf) {
  // The own keys down the chain of made keys, then their indexes back up.
  int32 small[8];
  std::vector<int32> more;
  std::size_t count = 0;
  for (;;) {
    const Part part = partOf(at);
    out.append(part.fOwn);
    if (!part.fMade) break;
    if (count < std::size(small))
      small[count] = part.fIndex;
    else
      more.push_back(part.fIndex);
    ++count;
    at = part.fNext;
  }
  while (count > std::size(small)) {
    if (more.back() >= 0) AppendIndex(out, more.back());
    more.pop_back();
    --count;
  }
  while (count > 0)
    if (const int32 index = small[--count]; index >= 0) AppendIndex(out, index);
}

void PreflightUIRecordKeys::Clear() {
  fIndex.clear();
  fMade.clear();
  fEntries.clear();
  fOtherEntries.clear();
  if (const IPreflightResults* results = std::exchange(fResults, nullptr)) results->Release();
}

uint32 PreflightUIRecordKeys::EntryOf(PreflightRecordID id) const {
  if (id < fEntries.size()) return fEntries[id];
  const auto other = fOtherEntries.find(id);
  return other == fOtherEntries.end() ? 0 : other->second;
}

void PreflightUIRecordKeys::SetEntry(PreflightRecordID id, uint32 entry) {
  if (id < fEntries.size())
    fEntries[id] = entry;
  else
    fOtherEntries[id] = entry;
}

std::u16string_view PreflightUIRecordKeys::OwnKeyOf(PreflightRecordID id) const {
  const PreflightResultRecord* record = fResults ? fResults->GetRecord(id) : nullptr;
  return record ? std::u16string_view(record->GetKey().GetUTF16()) : std::u16string_view();
}

std::u16string_view PreflightUIRecordKeys::KeyOf(PreflightRecordID id, std::u16string& scratch) const {
  if (EntryOf(id) <= 1) return OwnKeyOf(id);
  scratch.clear();
  AppendKey(scratch, id, [this](uint32 at) {
    const uint32 entry = EntryOf(at);
    if (entry <= 1) return Part{OwnKeyOf(at)};
    const Made& made = fMade[entry - 2];
    return Part{OwnKeyOf(at), true, made.fParent, made.fIndex};
  });
  return scratch;
}

// One rebuild: the records in depth-first order, then keyed in that order.
// While it runs, the index names records by their place in that order.
class PreflightUIRecordKeys::Builder {
public:
  Builder(PreflightUIRecordKeys& keys, const IPreflightResults& results) : fKeys(keys), fResults(results) {}

  void Walk();
  void KeyAll();
  void Publish();

private:
  // A record as the walk met it, and what the keying made of its key.
  struct Visit {
    PreflightRecordID fID;
    uint32 fParent;  // its parent's place in fOrder, kNoParent for the root
    int32 fIndex;    // among its siblings
    uint32 fOwnLength;
    const char16_t* fOwn;
    KeyHash fHash;  // of its own key, then of the key it ends with
    enum Made : uint8_t { kOwn, kWithParent, kWithIndex } fMade;
  };

  std::u16string_view Own(uint32 at) const { return {fOrder[at].fOwn, fOrder[at].fOwnLength}; }
  Part PartOf(uint32 at) const {
    const Visit& visit = fOrder[at];
    if (visit.fMade == Visit::kOwn) return Part{Own(at)};
    return Part{Own(at), true, visit.fParent, visit.fMade == Visit::kWithIndex ? visit.fIndex : -1};
  }
  // Whether the key of the record at |at| is |key|.
  bool KeyIs(uint32 at, std::u16string_view key) {
    const Visit& visit = fOrder[at];
    if (visit.fHash.fLength != key.size()) return false;
    if (visit.fMade == Visit::kOwn) return Own(at) == key;
    fOther.clear();
    AppendKey(fOther, at, [this](uint32 part) { return PartOf(part); });
    return fOther == key;
  }
  // The slot of the key |key| gives when it is first asked (hashed as
  // |hash|): the one holding it, or the free one where it goes.
  template <class Key>
  std::size_t SlotOf(uint64 hash, Key key) {
    const std::size_t mask = fKeys.fIndex.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const Slot& at = fKeys.fIndex[slot];
      if (at.fRecord == kFree) return slot;
      if (at.fHash == static_cast<uint32>(hash >> 32) && KeyIs(at.fRecord - 1, key())) return slot;
    }
  }
  void Add(uint32 at);
  const Slot* OwnSlot(uint32 at) const { return &fKeys.fIndex[Mix(fOrder[at].fHash) & (fKeys.fIndex.size() - 1)]; }
  // The first slots the keys made for a record would look at.
  struct MadeSlots {
    const Slot* fWithParent = nullptr;
    const Slot* fWithIndex = nullptr;
  };
  MadeSlots MadeSlotsOf(uint32 at) const;
  const Slot* SameHashAt(uint32 at) const;

  // A slot names the place in fOrder plus one, so that 0 stays free.
  static constexpr uint32 kFree = 0;

  PreflightUIRecordKeys& fKeys;
  const IPreflightResults& fResults;
  std::vector<Visit> fOrder;
  std::size_t fMadeCount = 0;
  PreflightRecordID fLargestID = 0;
  std::u16string fTried, fOther, fIndexText;  // texts of keys compared
};

void PreflightUIRecordKeys::Builder::Walk() {
  // Which records the walk has met, so that a tree that loops back on itself
  // ends: most IDs in a table of bits, any far larger one in a set.
  constexpr PreflightRecordID kTableLimit = 1u << 26;
  std::vector<uint64> seenTable;
  std::unordered_set<PreflightRecordID> seenOther;
  auto firstTime = [&](PreflightRecordID id) {
    if (id >= kTableLimit) return seenOther.insert(id).second;
    const std::size_t word = id / 64;
    if (word >= seenTable.size()) seenTable.resize(std::max<std::size_t>(word + 1, seenTable.size() * 2));
    const uint64 bit = uint64{1} << (id % 64);
    if (seenTable[word] & bit) return false;
    seenTable[word] |= bit;
    return true;
  };
  auto visit = [&](PreflightRecordID id, const PreflightResultRecord* record, uint32 parent, int32 index) {
    const std::u16string_view own = record ? std::u16string_view(record->GetKey().GetUTF16()) : std::u16string_view();
    fOrder.push_back({id, parent, index, static_cast<uint32>(own.size()), own.data(), HashOf(own), Visit::kOwn});
    if (id < kTableLimit) fLargestID = std::max(fLargestID, id);
  };

  // Each open record, its place in fOrder, its child count and the next of
  // its children to visit.
  struct Open {
    PreflightRecordID fID;
    uint32 fAt;
    int32 fCount;
    int32 fNext;
  };
  std::vector<Open> open;
  const PreflightRecordID root = fResults.GetRootRecordID();
  firstTime(root);
  visit(root, fResults.GetRecord(root), kNoParent, 0);
  open.push_back({root, 0, fResults.GetChildCount(root), 0});
  while (!open.empty()) {
    Open& top = open.back();
    if (top.fNext >= top.fCount) {
      open.pop_back();
      continue;
    }
    const PreflightRecordID child = fResults.GetNthChild(top.fID, top.fNext);
    const PreflightResultRecord* record = fResults.GetRecord(child);
    // A record seen before would mean the tree loops back on itself.
    if ((!record && !fResults.IsValidRecord(child)) || !firstTime(child)) {
      open.pop_back();
      continue;
    }
    const int32 index = top.fNext++;
    visit(child, record, top.fAt, index);
    open.push_back({child, static_cast<uint32>(fOrder.size() - 1), fResults.GetChildCount(child), 0});
  }
}

void PreflightUIRecordKeys::Builder::KeyAll() {
  std::size_t size = 16;
  while (size < fOrder.size() * 2) size *= 2;
  fKeys.fIndex.assign(size, Slot{});
  // Keyed in walk order. What a record's keying will read is fetched ahead
  // in steps: its own key's slot; then, where that holds a key of the same
  // hash, the record there and the slots of the keys made for it; then that
  // record's key. (The fetches are made here: a helper that only fetches
  // would count as doing nothing and be left out.)
  constexpr uint32 kSlotAhead = 64, kMadeAhead = 32, kKeyAhead = 12;
  const auto count = static_cast<uint32>(fOrder.size());
  for (uint32 at = 0; at < std::min(kSlotAhead, count); ++at) __builtin_prefetch(OwnSlot(at));
  for (uint32 at = 0; at < count; ++at) {
    if (at + kSlotAhead < count) __builtin_prefetch(OwnSlot(at + kSlotAhead));
    if (at + kMadeAhead < count) {
      if (const Slot* same = SameHashAt(at + kMadeAhead)) {
        __builtin_prefetch(&fOrder[same->fRecord - 1]);
        const MadeSlots made = MadeSlotsOf(at + kMadeAhead);
        __builtin_prefetch(made.fWithParent);
        __builtin_prefetch(made.fWithIndex);
      }
    }
    if (at + kKeyAhead < count) {
      if (const Slot* same = SameHashAt(at + kKeyAhead)) {
        __builtin_prefetch(fOrder[same->fRecord - 1].fOwn);
        __builtin_prefetch(fOrder[at + kKeyAhead].fOwn);
      }
    }
    Add(at);
  }
}

const PreflightUIRecordKeys::Slot* PreflightUIRecordKeys::Builder::SameHashAt(uint32 at) const {
  const uint64 hash = Mix(fOrder[at].fHash);
  const Slot& slot = fKeys.fIndex[hash & (fKeys.fIndex.size() - 1)];
  return slot.fRecord != kFree && slot.fHash == static_cast<uint32>(hash >> 32) ? &slot : nullptr;
}

PreflightUIRecordKeys::Builder::MadeSlots PreflightUIRecordKeys::Builder::MadeSlotsOf(uint32 at) const {
  const Visit& visit = fOrder[at];
  if (visit.fParent == kNoParent) return {};
  const std::size_t mask = fKeys.fIndex.size() - 1;
  const KeyHash made = Join(visit.fHash, fOrder[visit.fParent].fHash);
  std::u16string index;
  AppendIndex(index, visit.fIndex);
  return {&fKeys.fIndex[Mix(made) & mask], &fKeys.fIndex[Mix(Join(made, HashOf(index))) & mask]};
}

void PreflightUIRecordKeys::Builder::Add(uint32 at) {
  Visit& visit = fOrder[at];
  const std::u16string_view own = Own(at);
  uint64 hash = Mix(visit.fHash);
  std::size_t slot = SlotOf(hash, [own] { return own; });
  std::vector<Slot>& index = fKeys.fIndex;
  if (index[slot].fRecord != kFree) {
    if (visit.fParent != kNoParent) {
      // The own key with the parent's appended, its text put together only
      // when a slot's hash matches.
      bool tried = false;
      auto triedKey = [&] {
        if (!tried) {
          fTried.assign(own);
          AppendKey(fTried, visit.fParent, [this](uint32 part) { return PartOf(part); });
          tried = true;
        }
        return std::u16string_view(fTried);
      };
      KeyHash made = Join(visit.fHash, fOrder[visit.fParent].fHash);
      hash = Mix(made);
      slot = SlotOf(hash, triedKey);
      visit.fMade = Visit::kWithParent;
      if (index[slot].fRecord == kFree) {
        fIndexText.clear();
        AppendIndex(fIndexText, visit.fIndex);
        made = Join(made, HashOf(fIndexText));
        hash = Mix(made);
        bool extended = false;
        slot = SlotOf(hash, [&] {
          if (!extended) {
            triedKey();
            fTried += fIndexText;
            extended = true;
          }
          return std::u16string_view(fTried);
        });
        visit.fMade = Visit::kWithIndex;
      }
      visit.fHash = made;
      ++fMadeCount;
    }
    // A key still taken now names the later record.
  }
  index[slot] = {static_cast<uint32>(hash >> 32), at + 1};
}

void PreflightUIRecordKeys::Builder::Publish() {
  const auto count = static_cast<uint32>(fOrder.size());
  const std::size_t table = std::min<std::size_t>(fLargestID, std::size_t{4} * count + 1024) + 1;
  fKeys.fEntries.assign(table, 0);
  fKeys.fMade.reserve(fMadeCount);
  for (uint32 at = 0; at < count; ++at) {
    const Visit& visit = fOrder[at];
    uint32 entry = 1;
    if (visit.fMade != Visit::kOwn) {
      fKeys.fMade.push_back({fOrder[visit.fParent].fID, visit.fMade == Visit::kWithIndex ? visit.fIndex : -1});
      entry = static_cast<uint32>(fKeys.fMade.size() + 1);
    }
    fKeys.SetEntry(visit.fID, entry);
  }
  for (Slot& slot : fKeys.fIndex)
    if (slot.fRecord != kFree) slot.fRecord = fOrder[slot.fRecord - 1].fID;
}

void PreflightUIRecordKeys::Rebuild(const IPreflightResults& results) {
  Clear();
  if (!results.IsValidRecord(results.GetRootRecordID())) return;
  results.AddRef();
  fResults = &results;
  Builder builder(*this, results);
  builder.Walk();
  builder.KeyAll();
  builder.Publish();
}

PreflightRecordID PreflightUIRecordKeys::GetRecordID(const WideString& key) const {
  if (fIndex.empty()) return kInvalidPreflightRecordID;
  const std::u16string_view text = key.GetUTF16();
  const uint64 hash = Mix(HashOf(text));
  const std::size_t mask = fIndex.size() - 1;
  std::u16string scratch;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& at = fIndex[slot];
    if (at.fRecord == kInvalidPreflightRecordID) return kInvalidPreflightRecordID;
    if (at.fHash == static_cast<uint32>(hash >> 32) && KeyOf(at.fRecord, scratch) == text) return at.fRecord;
  }
}

WideString PreflightUIRecordKeys::GetKey(PreflightRecordID recordID) const {
  if (EntryOf(recordID) == 0) return WideString();
  std::u16string scratch;
  const std::u16string_view key = KeyOf(recordID, scratch);
  return WideString(key.data() == scratch.data() ? std::move(scratch) : std::u16string(key));
}
