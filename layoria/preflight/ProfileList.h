// IPreflightProfileList (kPreflightProfileListImpl): the UIDs of the stored
// profiles of one database, persistent on the database's preflight data boss.
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightProfileList.h"

namespace layoria::preflight {

class ProfileList final : public CZmUnknown<IPreflightProfileList> {
public:
  explicit ProfileList(IZmUnknown* boss) : CZmUnknown<IPreflightProfileList>(boss) {}

  int32 GetProfileCount() const override { return static_cast<int32>(fProfiles.size()); }
  IPreflightProfile* QueryNthProfile(int32 n) const override;
  UID GetNthProfileUID(int32 n) const override;
  int32 GetProfileIndex(const WideString& name) const override;
  int32 GetProfileIndexByUID(UID uid) const override;
  IPreflightProfile* QueryProfileByName(const WideString& name) const override;
  IDataBase* GetProfileDataBase() const override { return ::GetDataBase(this); }

  // Engine side: the list's membership (the profile bosses are made and
  // deleted by the caller). |index| out of range appends.
  void InsertProfile(UID uid, int32 index = -1);
  void RemoveProfile(UID uid);

  void ReadWrite(IZmStream* stream, ImplementationID implementation);

private:
  std::vector<UID> fProfiles;
};

}  // namespace layoria::preflight
