// The address of a persistent boss: its database and its UID.
#pragma once

#include <compare>
#include <functional>

#include "host/core/HostAPI.h"
#include "host/core/IDataBase.h"

class UIDRef {
public:
  UIDRef() = default;
  UIDRef(IDataBase* db, UID uid) : fDataBase(db), fUID(uid) {}

  IDataBase* GetDataBase() const { return fDataBase; }
  UID GetUID() const { return fUID; }
  // True when the database holds a boss under the UID.
  bool ExistsInDB() const { return fDataBase && fUID != kInvalidUID && fDataBase->IsValidUID(fUID); }
  bool IsNull() const { return fDataBase == nullptr && fUID == kInvalidUID; }

  // The boss's |iid| with a new reference, or null.
  IZmUnknown* Instantiate(InterfaceID iid) const {
    return fDataBase && fUID != kInvalidUID ? fDataBase->Instantiate(fUID, iid) : nullptr;
  }

  bool operator==(const UIDRef& other) const = default;
  // Orders by database, then UID, so that references can key a map.
  std::strong_ordering operator<=>(const UIDRef& other) const {
    if (fDataBase != other.fDataBase)
      return std::less<const IDataBase*>()(fDataBase, other.fDataBase) ? std::strong_ordering::less
                                                                       : std::strong_ordering::greater;
    return fUID <=> other.fUID;
  }

  static UIDRef Null() { return {}; }

private:
  IDataBase* fDataBase = nullptr;
  UID fUID = kInvalidUID;
};

// Where |object| (any interface of a boss) lives: null database and
// kInvalidUID for bosses outside every database. Implemented by the host.
HOST_API UIDRef GetUIDRef(const IZmUnknown* object);
HOST_API IDataBase* GetDataBase(const IZmUnknown* object);
HOST_API UID GetUID(const IZmUnknown* object);
