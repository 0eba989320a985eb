#include "layoria/core/Boss.h"

#include <algorithm>

#include "host/core/CoreIDs.h"
#include "layoria/core/BossLifecycle.h"

namespace layoria {

Boss::Boss(ClassID cls) : fClass(cls) {}

Boss::~Boss() {
  BossLifecycle::NotifyDying(this);
  // Destroy the parts in reverse order of creation. A destructor may still
  // query a sibling that has not been destroyed yet; destroyed parts are
  // taken out first so that nobody finds them.
  for (auto it = fParts.rbegin(); it != fParts.rend(); ++it) {
    IZmUnknown* object = std::exchange(it->fObject, nullptr);
    if (object && it->fDestroy) it->fDestroy(object);
  }
}

IZmUnknown* Boss::QueryInterface(InterfaceID iid) const {
  if (iid == IID_IUNKNOWN) {
    AddRef();
    return const_cast<Boss*>(this);
  }
  const Part* part = FindPartByInterface(iid);
  if (!part || !part->fObject) return nullptr;
  AddRef();
  return part->fObject;
}

void Boss::AddRef() const { fRefCount.fetch_add(1, std::memory_order_relaxed); }

void Boss::Release() const {
  if (fDying) {
    // References taken and given back by the parts' destructors.
    fRefCount.fetch_sub(1, std::memory_order_relaxed);
    return;
  }
  if (fRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    fDying = true;
    delete this;
  }
}

const Boss::Part* Boss::FindPart(const IZmUnknown* impl) const {
  for (const Part& part : fParts)
    if (part.fObject == impl) return &part;
  return nullptr;
}

const Boss::Part* Boss::FindPartByInterface(InterfaceID iid) const {
  for (const Part& part : fParts)
    if (part.fInterface == iid) return &part;
  return nullptr;
}

Boss* Boss::From(const IZmUnknown* object) {
  if (!object) return nullptr;
  IZmUnknown* unknown = object->QueryInterface(IID_IUNKNOWN);
  if (!unknown) return nullptr;
  Boss* boss = dynamic_cast<Boss*>(unknown);
  unknown->Release();
  return boss;
}

}  // namespace layoria
