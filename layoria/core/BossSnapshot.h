// The persistent state of one UID of a database at one moment: whether a
// boss exists there, its class, and the streamed data of each persistent
// implementation. Undo and redo put snapshots back.
#pragma once

#include <utility>
#include <vector>

#include "host/core/UID.h"

namespace layoria {

class DataBase;

struct BossSnapshot {
  bool fExists = false;
  ClassID fClass = kInvalidClass;
  std::vector<std::pair<ImplementationID, std::vector<uint8_t>>> fParts;

  static BossSnapshot Take(const DataBase& db, UID uid);
  // Makes the UID of |db| what the snapshot says: deletes or recreates the
  // boss as needed and streams the parts' data back in. Nothing of this is
  // recorded for undo.
  void Restore(DataBase& db, UID uid) const;
};

}  // namespace layoria
