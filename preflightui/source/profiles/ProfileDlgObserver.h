// The profiles dialog's observer: follows the profile list (switching the
// profile shown), the name box (renaming the selected profile as the user
// types), the Save and Cancel buttons, the dialog's own change messages and
// the front document's embedded profile, and keeps Save and Cancel enabled
// exactly while the dialog has unsaved changes.
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/ui/dialog/CDialogObserver.h"

class IDocument;
class IProfileDlgUtils;

class ProfileDlgObserver : public CDialogObserver {
 public:
  explicit ProfileDlgObserver(IZmUnknown* boss);
  ~ProfileDlgObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

 private:
  void AttachToWidgets(bool attach);
  // Whether Cancel may close the dialog (the user may be asked first).
  bool HandleButton(WidgetID button);
  void HandleDialogMessage(ChangeID message, void* changedBy);
  void HandleCustomPanelChange(void* changedBy);
  void HandleListSelection();
  void RefreshListSelection();
  void RefreshEmbeddedName();
  // The selected list item takes the edit profile's name when it differs.
  void SyncListItem();
  void EnableSaveAndCancel(bool enable);
  InterfacePtr<IProfileDlgUtils> QueryUtils() const;

  int32 fLastSelection = -1;
  InterfacePtr<IDocument> fDocument;  // the front document at attach time
};
