/*
 * Copies the persistent data of one UID's boss into byte buffers and plays it back later. Take and
 * Restore go through the same persist function of a part, once with an empty stream that it fills
 * and once with a stream over the saved bytes, so a single routine per implementation serves both
 * directions.
 */
#include "layoria/core/BossSnapshot.h"

#include "host/core/DebugAssert.h"
#include "host/core/MemoryStream.h"
#include "layoria/core/Boss.h"
#include "layoria/core/DataBase.h"

namespace layoria {

BossSnapshot BossSnapshot::Take(const DataBase& db, UID uid) {
  BossSnapshot snapshot;
  Boss* boss = db.FindBoss(uid);
  if (!boss) return snapshot;
  snapshot.fExists = true;
  snapshot.fClass = boss->GetClass();
  for (const Boss::Part& part : boss->GetParts()) {
    if (!part.fPersist || !part.fObject) continue;
    MemoryStream out;
    part.fPersist(part.fObject, &out, part.fImplementation);
    ZmAssert(!out.HasError(), "BossSnapshot::Take: an implementation failed to write its data");
    snapshot.fParts.emplace_back(part.fImplementation, out.TakeBuffer());
  }
  return snapshot;
}

void BossSnapshot::Restore(DataBase& db, UID uid) const {
  Boss* boss = db.FindBoss(uid);
  // A boss of another class cannot stand for this snapshot, so it goes and is made anew below.
  // When the snapshot has no boss, the removal is the whole restore.
  if (boss && (!fExists || boss->GetClass() != fClass)) {
    db.RemoveBoss(uid);
    boss = nullptr;
  }
  if (!fExists) return;
  if (!boss) boss = db.RecreateBoss(uid, fClass);
  if (!boss) {
    ZmAssertFail("BossSnapshot::Restore: the boss cannot be made again");
    return;
  }
  for (const auto& [implementation, bytes] : fParts) {
    for (const Boss::Part& part : boss->GetParts()) {
      if (part.fImplementation != implementation || !part.fPersist || !part.fObject) continue;
      MemoryStream in(bytes);
      part.fPersist(part.fObject, &in, implementation);
      ZmAssert(!in.HasError(), "BossSnapshot::Restore: an implementation failed to read its data back");
    }
  }
}

}  // namespace layoria
