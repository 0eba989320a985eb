// The errors tree's keys for the records of one results tree: each record's
// own key, made unique where two records share one (the record's parent's key
// is appended and, where that is free, its index among its siblings too; a
// key still taken then names the later record). Records are visited depth
// first, parent before children, children in sibling order, so a repeated key
// resolves the same way on every rebuild.
#pragma once

#include <unordered_map>
#include <vector>

#include "host/core/WideString.h"
#include "host/preflight/PreflightTypes.h"

class IPreflightResults;

class PreflightUIRecordKeys {
public:
  // Forgets every key, then keys every record of |results|.
  void Rebuild(const IPreflightResults& results);
  void Clear();

  // The record of |key|, or kInvalidPreflightRecordID.
  PreflightRecordID GetRecordID(const WideString& key) const;
  // The key of |recordID|, or an empty key.
  WideString GetKey(PreflightRecordID recordID) const;

private:
  // The records below the root and the root, for sizing the maps; no more
  // than kMaxRecords, so that a tree that loops back on itself ends.
  static int32 CountRecords(const IPreflightResults& results);
  static constexpr int32 kMaxRecords = 1 << 24;
  void Add(const IPreflightResults& results, PreflightRecordID id, PreflightRecordID parent, int32 index);

  const WideString* KeyOf(PreflightRecordID id) const;
  void SetKeyOf(PreflightRecordID id, const WideString* key);

  // Each key string is held once, by the key index; the record index points
  // at it (an unordered map's elements stay where they are as it grows).
  // Record IDs below the tree's record count (the engine numbers its records
  // from 1) index a table; any other ID goes to a map.
  std::unordered_map<WideString, PreflightRecordID> fKeyToRecord;
  std::vector<const WideString*> fKeyByRecord;
  std::unordered_map<PreflightRecordID, const WideString*> fKeyByOtherRecord;
};
