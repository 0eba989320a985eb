// Where a boss lives, and PreDirty: the host side of UIDRef.h and
// CZmUnknown.h.
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "layoria/core/Boss.h"
#include "layoria/core/CommandProcessor.h"
#include "layoria/core/DataBase.h"
#include "layoria/core/UnstoredDirty.h"

using namespace layoria;

UIDRef GetUIDRef(const IZmUnknown* object) {
  Boss* boss = Boss::From(object);
  return boss ? UIDRef(boss->GetDataBase(), boss->GetUID()) : UIDRef();
}

IDataBase* GetDataBase(const IZmUnknown* object) { return GetUIDRef(object).GetDataBase(); }

UID GetUID(const IZmUnknown* object) { return GetUIDRef(object).GetUID(); }

void ObjectModelUtils::PreDirty(const IZmUnknown* boss, const IZmUnknown* impl) {
  // The whole boss is recorded: restoring it puts every part back together.
  Boss* owner = Boss::From(boss);
  if (!owner) return;
  DataBase* db = DataBase::From(owner->GetDataBase());
  if (!db) {  // not persistent: nothing to record for undo
    UnstoredDirty::Note(boss, impl);
    return;
  }
  if (CommandProcessor* processor = CommandProcessor::Current()) processor->WillChange(*db, owner->GetUID());
  db->SetModified(true);
}
