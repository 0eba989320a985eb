/*
 * Keeps bosses in a map by UID and ties their creation and deletion to undo. NewUID and DeleteUID
 * tell the current command processor before they touch the map, while NewDerivedUID, RecreateBoss
 * and RemoveBoss bypass it; all creation ends in MakeBoss. A database made during a run also
 * enters itself in the run context under its serial, where FromSerial finds it until the
 * destructor takes it out.
 */
#include "layoria/core/DataBase.h"

#include <map>

#include "host/core/CoreIDs.h"
#include "host/core/DebugAssert.h"
#include "layoria/core/Boss.h"
#include "layoria/core/CommandProcessor.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/RunContext.h"

namespace layoria {

namespace {
// Serials count over the whole process, so that a record naming a database
// of an earlier run never finds a database of this one.
uint64 gNextSerial = 1;

void WillChange(const DataBase& db, UID uid) {
  if (CommandProcessor* processor = CommandProcessor::Current()) processor->WillChange(db, uid);
}
}  // namespace

DataBase::DataBase(const WideString& name, IObjectModel* model) : fName(name), fModel(model), fSerial(gNextSerial++) {
  if (RunContext* context = RunContext::Current()) context->GetDataBases()[fSerial] = this;
}

// The history is dropped before the bosses, and RemoveBoss announces nothing, so the teardown
// itself leaves no undo records.
DataBase::~DataBase() {
  if (RunContext* context = RunContext::Current()) {
    context->GetCommands().ForgetDataBase(this);
    context->GetDataBases().erase(fSerial);
  }
  // Newest first, so that bosses made later (which may refer to older ones)
  // go first.
  while (!fBosses.empty()) RemoveBoss(fBosses.rbegin()->first);
}

DataBase* DataBase::FromSerial(uint64 serial) {
  RunContext* context = RunContext::Current();
  if (!context) return nullptr;
  auto it = context->GetDataBases().find(serial);
  return it == context->GetDataBases().end() ? nullptr : it->second;
}

DataBase* DataBase::From(IDataBase* db) { return dynamic_cast<DataBase*>(db); }

IZmUnknown* DataBase::QueryInterface(InterfaceID iid) const {
  if (iid == IID_IDATABASE || iid == IID_IUNKNOWN) return const_cast<DataBase*>(this);
  return nullptr;
}

Boss* DataBase::MakeBoss(UID uid, ClassID cls) {
  IObjectModel* model = fModel ? fModel : ObjectModel::Current();
  if (!model) {
    ZmAssertFail("DataBase: no object model is running");
    return nullptr;
  }
  // The reference that comes with the new object becomes the map's own, given up in RemoveBoss. An
  // object that is not a Boss is released at once and nothing is stored.
  IZmUnknown* unknown = model->CreateObject(cls, IID_IUNKNOWN);
  Boss* boss = dynamic_cast<Boss*>(unknown);
  if (!boss) {
    if (unknown) unknown->Release();
    return nullptr;
  }
  boss->SetDataBaseAndUID(this, uid);
  fBosses[uid] = boss;
  // Keeps fNextUID above every UID used so far. With 5 as the next, recreating UID 7 moves it to 8
  // and recreating UID 3 leaves it at 5. Deletion does not lower it, so a deleted UID is not
  // handed out again.
  if (uid >= fNextUID) fNextUID = uid + 1;
  return boss;
}

UID DataBase::NewUID(ClassID cls) {
  UID uid = fNextUID;
  IObjectModel* model = fModel ? fModel : ObjectModel::Current();
  if (!model || !model->IsClassDefined(cls)) {
    ZmAssertFail("DataBase::NewUID: the class is not defined");
    return kInvalidUID;
  }
  // Announced while the UID is still empty, so that the recorded state is "no boss here" and undo
  // can remove the new one. The class is checked first, so an undefined one records nothing.
  WillChange(*this, uid);
  if (!MakeBoss(uid, cls)) return kInvalidUID;
  fModified = true;
  return uid;
}

UID DataBase::NewDerivedUID(ClassID cls) {
  IObjectModel* model = fModel ? fModel : ObjectModel::Current();
  if (!model || !model->IsClassDefined(cls)) {
    ZmAssertFail("DataBase::NewDerivedUID: the class is not defined");
    return kInvalidUID;
  }
  const UID uid = fNextUID;
  return MakeBoss(uid, cls) ? uid : kInvalidUID;
}

IZmUnknown* DataBase::Instantiate(UID uid, InterfaceID iid) const {
  Boss* boss = FindBoss(uid);
  return boss ? boss->QueryInterface(iid) : nullptr;
}

ErrorCode DataBase::DeleteUID(UID uid) {
  if (!FindBoss(uid)) return kNotFoundError;
  // Must come before RemoveBoss, as the snapshot needs the boss still in place.
  WillChange(*this, uid);
  RemoveBoss(uid);
  fModified = true;
  return kSuccess;
}

ClassID DataBase::GetClass(UID uid) const {
  Boss* boss = FindBoss(uid);
  return boss ? boss->GetClass() : kInvalidClass;
}

std::vector<UID> DataBase::GetAllUIDs() const {
  std::vector<UID> uids;
  uids.reserve(fBosses.size());
  for (const auto& [uid, boss] : fBosses) uids.push_back(uid);
  return uids;
}

Boss* DataBase::FindBoss(UID uid) const {
  auto it = fBosses.find(uid);
  return it == fBosses.end() ? nullptr : it->second;
}

void DataBase::RemoveBoss(UID uid) {
  auto it = fBosses.find(uid);
  if (it == fBosses.end()) return;
  Boss* boss = it->second;
  // Out of the map before the release, so code run by the boss's destruction no longer finds it
  // under its UID.
  fBosses.erase(it);
  // Whoever still holds the boss holds an object outside every database.
  boss->SetDataBaseAndUID(nullptr, kInvalidUID);
  boss->Release();
}

Boss* DataBase::RecreateBoss(UID uid, ClassID cls) {
  // An occupied UID is refused because MakeBoss would overwrite the map's pointer and lose the
  // reference it holds.
  if (uid == kInvalidUID || FindBoss(uid)) return nullptr;
  return MakeBoss(uid, cls);
}

}  // namespace layoria
