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

PreflightUIRecordKeys::KeyHash PreflightUIRecordKeys::IndexHash(int32 index) {
  char16_t digits[12];
  char16_t* start = std::end(digits);
  auto n = static_cast<uint32>(index);
  do {
    *--start = static_cast<char16_t>(u'0' + n % 10);
    n /= 10;
  } while (n != 0);
  return HashOf({start, static_cast<std::size_t>(std::end(digits) - start)});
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
  enum Made : uint8_t { kOwn, kWithParent, kWithIndex };
  // A record as the walk met it, and what the keying made of its key.
  struct Visit {
    const char16_t* fOwn;  // its own key's units
    // The hash of its own key, then of the key it ends with.
    uint64 fSum;
    uint32 fLength;
    uint32 fParent;  // its parent's place in fOrder, kNoParent for the root
    int32 fIndex;    // among its siblings
    Made fMade;
  };
  KeyHash HashAt(uint32 at) const { return {fOrder[at].fSum, fOrder[at].fLength}; }
  static int32 DigitCount(int32 n) {
    int32 count = 1;
    for (; n >= 10; n /= 10) ++count;
    return count;
  }
  // The record's own key: what is left of a made key without the parent's
  // key and the index.
  std::u16string_view Own(uint32 at) const {
    const Visit& visit = fOrder[at];
    uint32 length = visit.fLength;
    if (visit.fMade != kOwn) {
      length -= fOrder[visit.fParent].fLength;
      if (visit.fMade == kWithIndex) length -= static_cast<uint32>(DigitCount(visit.fIndex));
    }
    return {visit.fOwn, length};
  }
  Part PartOf(uint32 at) const {
    const Visit& visit = fOrder[at];
    if (visit.fMade == kOwn) return Part{Own(at)};
    return Part{Own(at), true, visit.fParent, visit.fMade == kWithIndex ? visit.fIndex : -1};
  }
  // Whether the key of the record at |at| is |key|.
  bool KeyIs(uint32 at, std::u16string_view key) {
    const Visit& visit = fOrder[at];
    if (visit.fLength != key.size()) return false;
    if (visit.fMade == kOwn) return Own(at) == key;
    fOther.clear();
    AppendKey(fOther, at, [this](uint32 part) { return PartOf(part); });
    return fOther == key;
  }
  // The key the record at |at|, not yet keyed, tries as |kind|: its own,
  // with its parent's key appended, or with its index after that.
  std::u16string_view TriedKey(uint32 at, std::u16string_view own, Made kind) {
    if (kind == kOwn) return own;
    fTried.assign(own);
    AppendKey(fTried, fOrder[at].fParent, [this](uint32 part) { return PartOf(part); });
    if (kind == kWithIndex) AppendIndex(fTried, fOrder[at].fIndex);
    return fTried;
  }
  // The slot of the key the record at |at| tries as |kind|, hashed as
  // |hash|: the one holding it, or the free one where it goes. Trusting, a
  // slot of the same hash is taken to hold it, and the two are noted to be
  // compared some records later.
  std::size_t SlotOf(uint64 hash, uint32 at, Made kind);
  // Keys the records in walk order; false when, trusting, two keys of the
  // same hash turn out to differ.
  bool KeyInOrder();
  void Add(uint32 at);
  const Slot* OwnSlot(uint32 at) const { return &fKeys.fIndex[Mix(HashAt(at)) & (fKeys.fIndex.size() - 1)]; }
  // The hashes of the keys made for the record at |at| (whose parent is
  // keyed), as Add looks them up.
  struct MadeHashes {
    KeyHash fWithParent;
    KeyHash fWithIndex;
  };
  MadeHashes MadeHashesOf(uint32 at) const {
    const KeyHash withParent = Join(HashAt(at), HashAt(fOrder[at].fParent));
    return {withParent, Join(withParent, IndexHash(fOrder[at].fIndex))};
  }
  const Slot* SlotFor(KeyHash hash) const { return &fKeys.fIndex[Mix(hash) & (fKeys.fIndex.size() - 1)]; }
  // Made hashes worked out ahead, by place in fOrder modulo their count;
  // fFor is the place they are for.
  struct Ahead {
    uint32 fFor = kNoParent;
    MadeHashes fHashes;
  };
  static constexpr uint32 kAheadCount = 64;
  std::array<Ahead, kAheadCount> fAhead;
  // The slot of the record's own key where it holds a key of the same hash.
  const Slot* SameHashAt(uint32 at) const;

  // A slot names the place in fOrder plus one, so that 0 stays free.
  static constexpr uint32 kFree = 0;

  PreflightUIRecordKeys& fKeys;
  const IPreflightResults& fResults;
  std::vector<Visit> fOrder;
  // The records' IDs by place in fOrder, kept only once they stop being
  // the place plus one (the order in which the engine numbers them).
  std::vector<PreflightRecordID> fIDs;
  bool fIDsFollow = true;
  PreflightRecordID IDAt(uint32 at) const { return fIDsFollow ? at + 1 : fIDs[at]; }
  std::size_t fMadeCount = 0;
  PreflightRecordID fLargestID = 0;
  std::u16string fTried, fOther;  // texts of keys compared
  // A key tried by a record and the record holding a key of the same hash,
  // kept until they are compared: the last ones noted, by count modulo
  // their number.
  struct Trusted {
    uint32 fAt;
    uint32 fHolder;
    Made fKind;
  };
  // Whether the record holding the key held the key tried.
  bool Holds(const Trusted& trusted);
  bool fTrusting = true;
  static constexpr std::size_t kTrustedCount = 128;
  std::array<Trusted, kTrustedCount> fTrusted;
  std::size_t fTrustedEnd = 0, fTrustedFetched = 0, fTrustedCompared = 0;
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
    const KeyHash hash = HashOf(own);
    fOrder.push_back({own.data(), hash.fSum, static_cast<uint32>(hash.fLength), parent, index, kOwn});
    const auto at = static_cast<uint32>(fOrder.size() - 1);
    if (fIDsFollow && id != at + 1) {
      fIDsFollow = false;
      fIDs.reserve(fOrder.capacity());
      for (uint32 before = 0; before < at; ++before) fIDs.push_back(before + 1);
    }
    if (!fIDsFollow) fIDs.push_back(id);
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
  // Most records of a check are problems, which the tree counts (taken only
  // as a hint: a larger tree still grows the list).
  constexpr int32 kMostReserved = 1 << 22;
  const int32 problems = std::clamp(fResults.CountErrors(root), 0, kMostReserved);
  fOrder.reserve(static_cast<std::size_t>(problems) + 64);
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
    if (const int32 children = fResults.GetChildCount(child); children > 0)
      open.push_back({child, static_cast<uint32>(fOrder.size() - 1), children, 0});
  }
}

void PreflightUIRecordKeys::Builder::KeyAll() {
  std::size_t size = 16;
  while (size < fOrder.size() * 2) size *= 2;
  fKeys.fIndex.assign(size, Slot{});
  // First trusting hashes, so that two keys are compared some records after
  // their slot was taken, once both have been fetched, rather than each
  // record waiting for the memory of two; should two that were trusted
  // differ, all again comparing each at once.
  fTrusting = true;
  if (KeyInOrder()) return;
  std::fill(fKeys.fIndex.begin(), fKeys.fIndex.end(), Slot{});
  // Children first, as a made key's own part is found from its parent's.
  for (auto at = static_cast<uint32>(fOrder.size()); at-- > 0;) {
    const KeyHash own = HashOf(Own(at));
    Visit& visit = fOrder[at];
    visit.fSum = own.fSum;
    visit.fLength = static_cast<uint32>(own.fLength);
    visit.fMade = kOwn;
  }
  fMadeCount = 0;
  fTrusting = false;
  KeyInOrder();
}

bool PreflightUIRecordKeys::Builder::KeyInOrder() {
  // What a record's keying will read is fetched ahead: its own key's slot;
  // then, where that holds a key of the same hash, the slots of the keys
  // made for it. A slot trusted is compared some records later, once the
  // two keys have been fetched. (The fetches are made here: a helper that
  // only fetches would count as doing nothing and be left out.)
  constexpr uint32 kSlotAhead = 64, kMadeAhead = 32, kFetchAfter = 8, kCompareAfter = 24;
  const auto count = static_cast<uint32>(fOrder.size());
  for (uint32 at = 0; at < std::min(kSlotAhead, count); ++at) __builtin_prefetch(OwnSlot(at));
  static_assert(kMadeAhead < kAheadCount);
  static_assert(3 * (kCompareAfter + 1) < kTrustedCount);
  fAhead.fill(Ahead{});
  fTrustedEnd = fTrustedFetched = fTrustedCompared = 0;
  for (uint32 at = 0; at < count; ++at) {
    if (at + kSlotAhead < count) __builtin_prefetch(OwnSlot(at + kSlotAhead));
    // Made hashes are worked out only from a parent already keyed.
    const uint32 next = at + kMadeAhead;
    if (next < count && fOrder[next].fParent < at && SameHashAt(next)) {
      Ahead& ahead = fAhead[next % kAheadCount];
      ahead = {next, MadeHashesOf(next)};
      __builtin_prefetch(SlotFor(ahead.fHashes.fWithParent));
      __builtin_prefetch(SlotFor(ahead.fHashes.fWithIndex));
    }
    Add(at);
    if (!fTrusting) continue;
    for (; fTrustedFetched < fTrustedEnd; ++fTrustedFetched) {
      const Trusted& trusted = fTrusted[fTrustedFetched % kTrustedCount];
      if (trusted.fAt + kFetchAfter > at) break;
      __builtin_prefetch(fOrder[trusted.fHolder].fOwn);
      __builtin_prefetch(fOrder[trusted.fAt].fOwn);
    }
    for (; fTrustedCompared < fTrustedEnd; ++fTrustedCompared) {
      const Trusted& trusted = fTrusted[fTrustedCompared % kTrustedCount];
      if (trusted.fAt + kCompareAfter > at) break;
      if (!Holds(trusted)) return false;
    }
  }
  for (; fTrustedCompared < fTrustedEnd; ++fTrustedCompared)
    if (!Holds(fTrusted[fTrustedCompared % kTrustedCount])) return false;
  return true;
}

bool PreflightUIRecordKeys::Builder::Holds(const Trusted& trusted) {
  // The record's own key as it was when it tried.
  const std::u16string_view own = Own(trusted.fAt);
  if (trusted.fKind == kOwn && fOrder[trusted.fHolder].fMade == kOwn) return own == Own(trusted.fHolder);
  return KeyIs(trusted.fHolder, TriedKey(trusted.fAt, own, trusted.fKind));
}

std::size_t PreflightUIRecordKeys::Builder::SlotOf(uint64 hash, uint32 at, Made kind) {
  const std::size_t mask = fKeys.fIndex.size() - 1;
  std::u16string_view tried;
  bool made = false;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& in = fKeys.fIndex[slot];
    if (in.fRecord == kFree) return slot;
    if (in.fHash != static_cast<uint32>(hash >> 32)) continue;
    if (fTrusting) {
      fTrusted[fTrustedEnd++ % kTrustedCount] = {at, in.fRecord - 1, kind};
      __builtin_prefetch(&fOrder[in.fRecord - 1]);
      return slot;
    }
    if (!made) {
      tried = TriedKey(at, Own(at), kind);
      made = true;
    }
    if (KeyIs(in.fRecord - 1, tried)) return slot;
  }
}

const PreflightUIRecordKeys::Slot* PreflightUIRecordKeys::Builder::SameHashAt(uint32 at) const {
  const uint64 hash = Mix(HashAt(at));
  const Slot& slot = fKeys.fIndex[hash & (fKeys.fIndex.size() - 1)];
  return slot.fRecord != kFree && slot.fHash == static_cast<uint32>(hash >> 32) ? &slot : nullptr;
}

void PreflightUIRecordKeys::Builder::Add(uint32 at) {
  uint64 hash = Mix(HashAt(at));
  std::size_t slot = SlotOf(hash, at, kOwn);
  std::vector<Slot>& index = fKeys.fIndex;
  Visit& visit = fOrder[at];
  if (index[slot].fRecord != kFree && visit.fParent != kNoParent) {
    // The own key with the parent's appended and, where that is free, the
    // index too; hashed from the parts.
    const Ahead& ahead = fAhead[at % kAheadCount];
    const MadeHashes hashes = ahead.fFor == at ? ahead.fHashes : MadeHashesOf(at);
    KeyHash made = hashes.fWithParent;
    hash = Mix(made);
    slot = SlotOf(hash, at, kWithParent);
    Made kind = kWithParent;
    if (index[slot].fRecord == kFree) {
      made = hashes.fWithIndex;
      hash = Mix(made);
      slot = SlotOf(hash, at, kWithIndex);
      kind = kWithIndex;
    }
    visit.fSum = made.fSum;
    visit.fLength = static_cast<uint32>(made.fLength);
    visit.fMade = kind;
    ++fMadeCount;
  }
  // A key still taken now names the later record.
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
    if (visit.fMade != kOwn) {
      fKeys.fMade.push_back({IDAt(visit.fParent), visit.fMade == kWithIndex ? visit.fIndex : -1});
      entry = static_cast<uint32>(fKeys.fMade.size() + 1);
    }
    fKeys.SetEntry(IDAt(at), entry);
  }
  if (fIDsFollow) return;  // each slot's place is its record's ID already
  for (Slot& slot : fKeys.fIndex)
    if (slot.fRecord != kFree) slot.fRecord = fIDs[slot.fRecord - 1];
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
