// CSelectableDialogObserver: the observer of a selectable dialog's panel.
// Besides OK and Cancel (CDialogObserver) it follows the selection list and
// switches to the panel the user picks.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/dialog/CDialogObserver.h"

class HOST_API CSelectableDialogObserver : public CDialogObserver {
public:
  explicit CSelectableDialogObserver(IZmUnknown* boss, InterfaceID attachID = IID_IOBSERVER);
  ~CSelectableDialogObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

private:
  WidgetID fListID = kInvalidWidgetID;
};
