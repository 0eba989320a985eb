// The host's database: persistent bosses by UID, each held with one
// reference while it exists in the database. Owned by one owner (a
// document, the session, a dialog); counting is a no-op. Creations,
// deletions and PreDirty inside a command are recorded for undo.
#pragma once

#include <map>

#include "host/core/IDataBase.h"
#include "layoria/core/LayoriaAPI.h"

class IObjectModel;

namespace layoria {

class Boss;

class LAYORIA_API DataBase final : public IDataBase {
public:
  // |model| null: the running object model.
  explicit DataBase(const WideString& name, IObjectModel* model = nullptr);
  ~DataBase() override;
  DataBase(const DataBase&) = delete;
  DataBase& operator=(const DataBase&) = delete;

  IZmUnknown* QueryInterface(InterfaceID iid) const override;
  void AddRef() const override {}
  void Release() const override {}

  UID NewUID(ClassID cls) override;
  IZmUnknown* Instantiate(UID uid, InterfaceID iid) const override;
  ErrorCode DeleteUID(UID uid) override;
  bool IsValidUID(UID uid) const override { return fBosses.count(uid) != 0; }
  ClassID GetClass(UID uid) const override;
  std::vector<UID> GetAllUIDs() const override;
  UID GetRootUID() const override { return fRootUID; }
  void SetRootUID(UID uid) override { fRootUID = uid; }
  bool IsModified() const override { return fModified; }
  void SetModified(bool modified) override { fModified = modified; }
  WideString GetName() const override { return fName; }
  void SetName(const WideString& name) override { fName = name; }

  // The boss under |uid| (not counted), or null.
  Boss* FindBoss(UID uid) const;
  // Without recording for undo: removes a boss, or makes one again under a
  // UID it had (undo and redo use these).
  void RemoveBoss(UID uid);
  Boss* RecreateBoss(UID uid, ClassID cls);
  // A boss of |cls| under a UID the database has never used, neither
  // recorded for undo nor marking the database modified: for objects the
  // host derives from what the database holds and never stores (remove
  // them with RemoveBoss). kInvalidUID for a class that is not defined.
  UID NewDerivedUID(ClassID cls);

  // A number no other database of this process has had; records of undo
  // steps name databases by it, so that a database that has gone is seen
  // as gone.
  uint64 GetSerial() const { return fSerial; }
  static DataBase* FromSerial(uint64 serial);
  // The host database behind |db|, or null.
  static DataBase* From(IDataBase* db);

private:
  Boss* MakeBoss(UID uid, ClassID cls);

  WideString fName;
  IObjectModel* fModel;
  std::map<UID, Boss*> fBosses;  // one reference each
  UID fNextUID = 1;
  UID fRootUID = kInvalidUID;
  bool fModified = false;
  uint64 fSerial;
};

}  // namespace layoria
