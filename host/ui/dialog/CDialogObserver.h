// CDialogObserver: the base of a dialog panel's observer. AutoAttach
// attaches it to the OK (1538) and Cancel (1539) buttons of its panel for
// their button presses; Update dismisses the dialog on a press: OK through
// validation, Cancel unless the dialog's close-on-cancel setting is off.
// Derived observers attach to more widgets and call the base for the rest:
//
//   void MyObserver::Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* data) {
//     if (protocol == IID_IBOOLEANCONTROLDATA && WidgetIDOf(subject) == kCancelButtonWidgetID)
//       GetDialog()->SetCloseOnCancel(ConfirmDiscard());
//     CDialogObserver::Update(change, subject, protocol, data);
//   }
#pragma once

#include "host/core/CObserver.h"
#include "host/core/HostAPI.h"
#include "host/ui/UIIDs.h"

class IControlView;
class IDialog;

class HOST_API CDialogObserver : public CObserver {
public:
  explicit CDialogObserver(IZmUnknown* boss, InterfaceID attachID = IID_IOBSERVER);
  ~CDialogObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

protected:
  // Attaches to (or detaches from) the widget |widgetID| of the panel for
  // |protocol|; an assertion names a missing widget.
  void AttachToWidget(WidgetID widgetID, ProtocolID protocol, IControlView* panel = nullptr);
  void DetachFromWidget(WidgetID widgetID, ProtocolID protocol, IControlView* panel = nullptr);
  // The widget ID of a subject (kInvalidWidgetID when it is no widget).
  static WidgetID WidgetIDOf(const ISubject* subject);
  IControlView* GetPanel() const;  // the observer's own panel, not counted
  IDialog* GetDialog() const;      // not counted; null before it is in a dialog
};
