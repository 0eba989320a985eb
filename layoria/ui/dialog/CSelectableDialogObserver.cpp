/*
 * Ties a selectable dialog's selection list to its switcher: a new selection in the list shows the
 * panel at that index. Other changes go to CDialogObserver.
 */
#include "host/ui/dialog/CSelectableDialogObserver.h"

#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/dialog/ISelectableDialogSwitcher.h"

CSelectableDialogObserver::CSelectableDialogObserver(IZmUnknown* boss, InterfaceID attachID)
    : CDialogObserver(boss, attachID) {}
CSelectableDialogObserver::~CSelectableDialogObserver() = default;

void CSelectableDialogObserver::AutoAttach() {
  CDialogObserver::AutoAttach();
  InterfacePtr<ISelectableDialogSwitcher> switcher(this, IID_ISELECTABLEDIALOGSWITCHER);
  // The ID is kept so that Update and AutoDetach use the widget that was attached here. Without a
  // switcher, or with one that has no list ID, the standard list widget is used.
  fListID = switcher ? switcher->GetSelectionListWidgetID() : kInvalidWidgetID;
  if (fListID == kInvalidWidgetID) fListID = kSelectableDialogListWidgetID;
  AttachToWidget(fListID, IID_ISTRINGLISTCONTROLDATA);
}

void CSelectableDialogObserver::AutoDetach() {
  DetachFromWidget(fListID, IID_ISTRINGLISTCONTROLDATA);
  CDialogObserver::AutoDetach();
}

void CSelectableDialogObserver::Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) {
  if (protocol == IID_ISTRINGLISTCONTROLDATA && WidgetIDOf(theSubject) == fListID) {
    if (theChange != kListSelectionChangedMessage) return;
    InterfacePtr<IDropDownListController> list(theSubject, IID_IDROPDOWNLISTCONTROLLER);
    InterfacePtr<ISelectableDialogSwitcher> switcher(this, IID_ISELECTABLEDIALOGSWITCHER);
    if (list && switcher) switcher->SwitchDialogPanelByIndex(list->GetSelected());
    // Messages from the list end here, including those that are not selection changes, and do not
    // reach the base class.
    return;
  }
  CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
}
