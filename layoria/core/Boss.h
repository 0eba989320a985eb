// A boss: one instance of a class ID, made of one implementation per
// (interface, implementation) pair of its class, sharing one reference count.
#pragma once

#include <atomic>
#include <utility>
#include <vector>

#include "host/core/ImplementationFactory.h"
#include "layoria/core/LayoriaAPI.h"

class IDataBase;

namespace layoria {

class LAYORIA_API Boss final : public IZmUnknown {
public:
  struct Part {
    InterfaceID fInterface = 0;
    ImplementationID fImplementation = 0;
    IZmUnknown* fObject = nullptr;  // the implementation, owned by the boss
    ImplDestroyFn fDestroy = nullptr;
    ImplPersistFn fPersist = nullptr;
  };

  explicit Boss(ClassID cls);
  Boss(const Boss&) = delete;
  Boss& operator=(const Boss&) = delete;

  IZmUnknown* QueryInterface(InterfaceID iid) const override;
  void AddRef() const override;
  void Release() const override;

  ClassID GetClass() const { return fClass; }
  int32 GetRefCount() const { return fRefCount.load(); }
  const std::vector<Part>& GetParts() const { return fParts; }
  // The part that |impl| is, or null when |impl| is not one of this boss's.
  const Part* FindPart(const IZmUnknown* impl) const;
  const Part* FindPartByInterface(InterfaceID iid) const;

  // Where the boss lives when it is persistent (null and 0 otherwise).
  IDataBase* GetDataBase() const { return fDataBase; }
  uint32 GetUID() const { return fUID; }
  void SetDataBaseAndUID(IDataBase* db, uint32 uid) {
    fDataBase = db;
    fUID = uid;
  }

  // Called once by the object model while it builds the boss.
  void AddPart(const Part& part) { fParts.push_back(part); }
  void SetPartObject(std::size_t index, IZmUnknown* object) { fParts[index].fObject = object; }

  // The boss of any implementation or boss pointer (null if it is neither).
  static Boss* From(const IZmUnknown* object);

private:
  ~Boss() override;

  ClassID fClass;
  mutable std::atomic<int32> fRefCount{1};
  mutable bool fDying = false;
  std::vector<Part> fParts;  // in creation order
  IDataBase* fDataBase = nullptr;
  uint32 fUID = 0;
};

}  // namespace layoria
