// The errors tree's keys for the records of one results tree: each record's
// own key, made unique where two records share one (the record's parent's key
// is appended and, where that is free, its index among its siblings too; a
// key still taken then names the later record). Records are visited depth
// first, parent before children, children in sibling order, so a repeated key
// resolves the same way on every rebuild.
//
// A made key is kept as how it was made (its parent and index), not as text:
// its hash follows from the hashes of its parts, and its text is put together
// only when it is asked for or compared.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
  // A key's hash as a polynomial over its UTF-16 units, with its length: the
  // hash of two keys one after the other follows from theirs.
  struct KeyHash {
    uint64 fSum = 0;
    uint64 fLength = 0;
  };
  static KeyHash HashOf(std::u16string_view key);
  static KeyHash Join(KeyHash head, KeyHash tail);
  // The hash the index places a key by: its low bits pick the slot, its high
  // half is kept in the slot.
  static uint64 Mix(KeyHash hash);

  // One part of a key as the chain of made keys takes it apart: a record's
  // own key, and, for a made key, the record whose key follows it and the
  // index after that (-1: none).
  struct Part {
    std::u16string_view fOwn;
    bool fMade = false;
    uint32 fNext = 0;
    int32 fIndex = -1;
  };
  // Appends the key that starts at |at|, |partOf| taking each record apart.
  template <class PartOf>
  static void AppendKey(std::u16string& out, uint32 at, PartOf partOf);
  static void AppendIndex(std::u16string& out, int32 index);
  // The hash of a sibling index as AppendIndex writes it.
  static KeyHash IndexHash(int32 index);

  class Builder;

  // The key of a keyed record, put together in |scratch| when it was made.
  std::u16string_view KeyOf(PreflightRecordID id, std::u16string& scratch) const;
  std::u16string_view OwnKeyOf(PreflightRecordID id) const;
  // What a record's key is: 0 not keyed, 1 its own, n >= 2 the made key
  // fMade[n - 2].
  uint32 EntryOf(PreflightRecordID id) const;
  void SetEntry(PreflightRecordID id, uint32 entry);

  const IPreflightResults* fResults = nullptr;  // held while keyed
  // Open addressing by the key's hash, never more than half full; a slot
  // names its record (0: free), whose key is looked up when the hashes match.
  struct Slot {
    uint32 fHash = 0;
    PreflightRecordID fRecord = kInvalidPreflightRecordID;
  };
  std::vector<Slot> fIndex;
  // How each made key was made: the record whose key follows the own one,
  // and the index after it (-1: none).
  struct Made {
    PreflightRecordID fParent;
    int32 fIndex;
  };
  std::vector<Made> fMade;
  // The entries by record ID: the engine numbers its records from 1, so most
  // are in a table; any other ID goes to a map.
  std::vector<uint32> fEntries;
  std::unordered_map<PreflightRecordID, uint32> fOtherEntries;
};
