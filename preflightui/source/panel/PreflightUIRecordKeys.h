// The errors tree's keys for the records of one results tree: each record's
// own key, made unique where two records share one (the record's parent's key
// is appended and, where that is free, its index among its siblings too; a
// key still taken then names the later record). Records are visited depth
// first, parent before children, children in sibling order, so a repeated key
// resolves the same way on every rebuild.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <vector>

#include "host/core/WideString.h"
#include "host/preflight/PreflightTypes.h"

class IPreflightResults;

class PreflightUIRecordKeys {
public:
  PreflightUIRecordKeys() = default;
  ~PreflightUIRecordKeys() { Clear(); }
  PreflightUIRecordKeys(const PreflightUIRecordKeys&) = delete;
  PreflightUIRecordKeys& operator=(const PreflightUIRecordKeys&) = delete;

  // Forgets every key, then keys every record of |results| (which it holds
  // on to: the keys are the records' own, not copies).
  void Rebuild(const IPreflightResults& results);
  void Clear();

  // The record of |key|, or kInvalidPreflightRecordID.
  PreflightRecordID GetRecordID(const WideString& key) const;
  // The key of |recordID|, or an empty key.
  WideString GetKey(PreflightRecordID recordID) const;

private:
  // The records below the root and the root, for sizing the index; no more
  // than kMaxRecords, so that a tree that loops back on itself ends.
  static int32 CountRecords(const IPreflightResults& results);
  static constexpr int32 kMaxRecords = 1 << 24;
  // A record as the walk met it: its parent, its index among its siblings
  // and the hash of its own key.
  struct Visit {
    PreflightRecordID fID;
    PreflightRecordID fParent;
    int32 fIndex;
    std::size_t fHash;
  };
  void Add(const Visit& visit);

  bool IsKeyed(PreflightRecordID id) const;
  void SetKeyed(PreflightRecordID id);
  // The key of a keyed record: the one made for it, else its own.
  std::u16string_view KeyOf(PreflightRecordID id) const;
  static std::size_t HashOf(std::u16string_view key) { return std::hash<std::u16string_view>()(key); }
  // The slot of |key| in the index: the one holding it, or the free one
  // where it goes.
  std::size_t SlotOf(std::u16string_view key, std::size_t hash) const;
  void Grow();

  const IPreflightResults* fResults = nullptr;  // held while keyed
  // Open addressing by the key's hash; a slot names its record (0: free),
  // whose key is looked up when the hashes match.
  struct Slot {
    uint32 fHash = 0;
    PreflightRecordID fRecord = kInvalidPreflightRecordID;
  };
  std::vector<Slot> fIndex;
  std::size_t fUsed = 0;
  // The keys made for records whose own key was taken, one after another in
  // one buffer; a record's is found by its ID (index + 1 into fMadeSpans).
  std::u16string fMadeChars;
  std::vector<std::pair<uint32, uint32>> fMadeSpans;  // offset and length in fMadeChars
  std::vector<uint32> fMadeOf;                        // by record ID, as fKeyed
  std::unordered_map<PreflightRecordID, uint32> fOtherMadeOf;
  void SetMadeKey(PreflightRecordID id, const std::u16string& key);
  // Which records have a key: the engine numbers its records from 1, so
  // most are marked in a table; any other ID goes to a map.
  std::vector<bool> fKeyed;
  std::unordered_map<PreflightRecordID, bool> fOtherKeyed;
};
