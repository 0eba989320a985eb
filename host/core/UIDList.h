// An ordered list of UIDs of one database.
#pragma once

#include <algorithm>
#include <vector>

#include "host/core/DebugAssert.h"
#include "host/core/UIDRef.h"

class UIDList {
public:
  UIDList() = default;
  explicit UIDList(IDataBase* db) : fDataBase(db) {}
  UIDList(IDataBase* db, UID uid) : fDataBase(db) { fUIDs.push_back(uid); }
  explicit UIDList(const UIDRef& ref) : fDataBase(ref.GetDataBase()) {
    if (ref.GetUID() != kInvalidUID) fUIDs.push_back(ref.GetUID());
  }

  IDataBase* GetDataBase() const { return fDataBase; }
  // Only an empty list may move to another database.
  void SetDataBase(IDataBase* db) {
    ZmAssert(fUIDs.empty() || db == fDataBase, "UIDList::SetDataBase on a list that holds UIDs");
    if (fUIDs.empty()) fDataBase = db;
  }

  int32 Length() const { return static_cast<int32>(fUIDs.size()); }
  bool IsEmpty() const { return fUIDs.empty(); }

  // The UID at |index|; kInvalidUID (with an assertion) out of range.
  UID At(int32 index) const {
    if (!InRange(index)) {
      ZmAssertFail("UIDList::At index out of range");
      return kInvalidUID;
    }
    return fUIDs[static_cast<std::size_t>(index)];
  }
  UID operator[](int32 index) const { return At(index); }
  UIDRef GetRef(int32 index) const { return UIDRef(fDataBase, At(index)); }
  UID First() const { return fUIDs.empty() ? kInvalidUID : fUIDs.front(); }
  UID Last() const { return fUIDs.empty() ? kInvalidUID : fUIDs.back(); }

  // The index of the first |uid|, or -1.
  int32 Location(UID uid) const {
    auto it = std::find(fUIDs.begin(), fUIDs.end(), uid);
    return it == fUIDs.end() ? -1 : static_cast<int32>(it - fUIDs.begin());
  }
  bool Contains(UID uid) const { return Location(uid) >= 0; }
  bool Contains(const UIDRef& ref) const { return ref.GetDataBase() == fDataBase && Contains(ref.GetUID()); }

  void Append(UID uid) { fUIDs.push_back(uid); }
  // A reference of another database is refused (assertion); an empty list
  // without a database takes the reference's.
  void Append(const UIDRef& ref) {
    if (fDataBase == nullptr && fUIDs.empty()) fDataBase = ref.GetDataBase();
    if (ref.GetDataBase() != fDataBase) {
      ZmAssertFail("UIDList::Append of a UIDRef from another database");
      return;
    }
    fUIDs.push_back(ref.GetUID());
  }
  void Append(const UIDList& other) {
    if (fDataBase == nullptr && fUIDs.empty()) fDataBase = other.fDataBase;
    if (other.fDataBase != fDataBase && !other.IsEmpty()) {
      ZmAssertFail("UIDList::Append of a list from another database");
      return;
    }
    fUIDs.insert(fUIDs.end(), other.fUIDs.begin(), other.fUIDs.end());
  }
  // Inserts before |index|; an index at or past the end appends.
  void Insert(UID uid, int32 index) {
    if (index < 0 || index >= Length())
      fUIDs.push_back(uid);
    else
      fUIDs.insert(fUIDs.begin() + index, uid);
  }
  void Replace(int32 index, UID uid) {
    if (!InRange(index)) {
      ZmAssertFail("UIDList::Replace index out of range");
      return;
    }
    fUIDs[static_cast<std::size_t>(index)] = uid;
  }
  // Removes the entry at |index| (assertion out of range).
  void Remove(int32 index) {
    if (!InRange(index)) {
      ZmAssertFail("UIDList::Remove index out of range");
      return;
    }
    fUIDs.erase(fUIDs.begin() + index);
  }
  // Removes the first |uid|; false when it is not in the list.
  bool RemoveUID(UID uid) {
    int32 at = Location(uid);
    if (at < 0) return false;
    fUIDs.erase(fUIDs.begin() + at);
    return true;
  }
  void Clear() { fUIDs.clear(); }

  std::vector<UID>::const_iterator begin() const { return fUIDs.begin(); }
  std::vector<UID>::const_iterator end() const { return fUIDs.end(); }
  const std::vector<UID>& GetUIDs() const { return fUIDs; }

  bool operator==(const UIDList& other) const = default;

private:
  bool InRange(int32 index) const { return index >= 0 && index < Length(); }

  IDataBase* fDataBase = nullptr;
  std::vector<UID> fUIDs;
};
