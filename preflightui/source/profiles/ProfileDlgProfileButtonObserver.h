// The New and Delete buttons under the profile list. New copies the
// selected profile (with the edits made to it so far) under a unique name
// and lets the user name it at once; Delete asks (unless Alt is held) and
// removes the selected profile from the working set. Delete is off while
// the built-in profile is selected.
#pragma once

#include "host/core/CObserver.h"

class IControlView;
class IPreflightDlgProfileManager;
class IProfileDlgUtils;

class ProfileDlgProfileButtonObserver : public CObserver {
 public:
  explicit ProfileDlgProfileButtonObserver(IZmUnknown* boss) : CObserver(boss) {}

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

 private:
  void AttachToList(bool attach);
  // |index|: the selected list item's.
  void NewProfile(IProfileDlgUtils* dlg, IPreflightDlgProfileManager* manager, IControlView* list, int32 index);
  void DeleteProfile(IProfileDlgUtils* dlg, IPreflightDlgProfileManager* manager, IControlView* list, int32 index);
  void UpdateDeleteButton(IProfileDlgUtils* dlg);
};
