#include "preflightui/source/panel/PreflightUIRecordKeys.h"

#include <functional>

#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightResultRecord.h"

void PreflightUIRecordKeys::Clear() {
  fKeyToRecord.clear();
  fRecordToKey.clear();
}

void PreflightUIRecordKeys::Rebuild(const IPreflightResults& results) {
  Clear();
  std::function<void(PreflightRecordID, PreflightRecordID, int32)> visit = [&](PreflightRecordID id,
                                                                             PreflightRecordID parent, int32 index) {
    const PreflightResultRecord* record = results.GetRecord(id);
    WideString key = record ? record->GetKey() : WideString();
    if (fKeyToRecord.contains(key)) {
      const auto parentKey = fRecordToKey.find(parent);
      if (parentKey != fRecordToKey.end()) key += parentKey->second;
      if (!fKeyToRecord.contains(key)) key.AppendNumber(index);
    }
    fRecordToKey[id] = key;
    fKeyToRecord[key] = id;
    int32 childIndex = 0;
    for (PreflightRecordID child = results.GetFirstChild(id); results.IsValidRecord(child);
         child = results.GetNextSibling(child))
      visit(child, id, childIndex++);
  };
  const PreflightRecordID root = results.GetRootRecordID();
  if (results.IsValidRecord(root)) visit(root, kInvalidPreflightRecordID, 0);
}

PreflightRecordID PreflightUIRecordKeys::GetRecordID(const WideString& key) const {
  const auto found = fKeyToRecord.find(key);
  return found == fKeyToRecord.end() ? kInvalidPreflightRecordID : found->second;
}

WideString PreflightUIRecordKeys::GetKey(PreflightRecordID recordID) const {
  const auto found = fRecordToKey.find(recordID);
  return found == fRecordToKey.end() ? WideString() : found->second;
}
