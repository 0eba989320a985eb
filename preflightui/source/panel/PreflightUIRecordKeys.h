// The errors tree's keys for the records of one results tree: each record's
// own key, made unique where two records share one (the record's parent's key
// is appended and, where that is free, its index among its siblings too; a
// key still taken then names the later record). Records are visited depth
// first, parent before children, children in sibling order, so a repeated key
// resolves the same way on every rebuild.
#pragma once

#include <map>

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
  std::map<WideString, PreflightRecordID> fKeyToRecord;
  std::map<PreflightRecordID, WideString> fRecordToKey;
};
