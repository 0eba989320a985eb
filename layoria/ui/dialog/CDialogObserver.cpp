/*
 * Passes presses of a dialog's OK and Cancel buttons on to the dialog. AutoAttach subscribes to
 * those buttons, Update tells them apart by widget ID, and AttachToWidget and DetachFromWidget do
 * the same for further widgets. Each attachment needs a detachment with the same widget and
 * protocol.
 */
#include "host/ui/dialog/CDialogObserver.h"

#include <sstream>

#include "host/core/DebugAssert.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/dialog/IDialog.h"

CDialogObserver::CDialogObserver(IZmUnknown* boss, InterfaceID attachID) : CObserver(boss, attachID) {}
CDialogObserver::~CDialogObserver() = default;

IControlView* CDialogObserver::GetPanel() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  return view.get();
}

IDialog* CDialogObserver::GetDialog() const {
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  InterfacePtr<IDialog> dialog(window, IID_IDIALOG);
  return dialog.get();
}

WidgetID CDialogObserver::WidgetIDOf(const ISubject* subject) {
  InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
  return view ? view->GetWidgetID() : kInvalidWidgetID;
}

namespace {
// The panel itself can be the widget sought. A miss is silent here, because AutoAttach looks for
// buttons a dialog may not have; AttachToWidget raises its own assertion.
IControlView* Find(IControlView* panel, WidgetID widgetID) {
  if (!panel) return nullptr;
  if (panel->GetWidgetID() == widgetID) return panel;
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  return children ? children->FindWidget(widgetID) : nullptr;
}
}  // namespace

void CDialogObserver::AttachToWidget(WidgetID widgetID, ProtocolID protocol, IControlView* panel) {
  IControlView* widget = Find(panel ? panel : GetPanel(), widgetID);
  if (!widget) {
    std::ostringstream text;
    text << "CDialogObserver::AttachToWidget: no widget " << widgetID << " to attach to";
    ZmAssertFail(text.str());
    return;
  }
  AttachTo(widget, protocol);
}

// A missing widget is passed over, unlike when attaching.
void CDialogObserver::DetachFromWidget(WidgetID widgetID, ProtocolID protocol, IControlView* panel) {
  if (IControlView* widget = Find(panel ? panel : GetPanel(), widgetID)) DetachFrom(widget, protocol);
}

void CDialogObserver::AutoAttach() {
  // A dialog without an OK or a Cancel button is fine: only those it has.
  for (WidgetID button : {kOKButtonWidgetID, kCancelButtonWidgetID})
    if (IControlView* widget = Find(GetPanel(), button)) AttachTo(widget, IID_IBOOLEANCONTROLDATA);
}

void CDialogObserver::AutoDetach() {
  for (WidgetID button : {kOKButtonWidgetID, kCancelButtonWidgetID})
    if (IControlView* widget = Find(GetPanel(), button)) DetachFrom(widget, IID_IBOOLEANCONTROLDATA);
}

void CDialogObserver::Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void*) {
  if (protocol != IID_IBOOLEANCONTROLDATA || theChange != kTrueStateMessage) return;
  IDialog* dialog = GetDialog();
  if (!dialog) return;
  // GetDialog has already let go of its own reference. This one keeps the dialog through AttemptOK
  // or AttemptCancel, which may close it while this method is still running.
  InterfacePtr<IDialog> keep(dialog, IID_IDIALOG);
  // A press from any other widget matches neither ID and has no effect here.
  const WidgetID button = WidgetIDOf(theSubject);
  if (button == kOKButtonWidgetID) dialog->AttemptOK(button);
  else if (button == kCancelButtonWidgetID) dialog->AttemptCancel();
}
