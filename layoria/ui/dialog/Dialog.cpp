/*
 * Runs a dialog from opening to dismissal. Open attaches the observers and initializes the
 * controllers of the visible panels before the window opens; PanelShown does the same for panels
 * that appear later. OK, Cancel and the close box take different paths through the controllers but
 * end in Finish, which detaches the observers, records the dismissal and closes the window.
 * WaitForDialog loops over queued actions and driver input until fOpen is false. The fFinishing
 * flag keeps the closing steps from starting a second time.
 */
#include "layoria/ui/dialog/Dialog.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "host/core/DebugAssert.h"
#include "host/core/ISubject.h"
#include "host/doc/IActiveContext.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/ISelectableDialogSwitcher.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WindowList.h"
#include "layoria/ui/dialog/DialogDriverState.h"
#include "layoria/ui/dialog/DialogMgr.h"
#include "layoria/ui/dialog/DialogTree.h"

namespace layoria {

LAYORIA_REGISTER_IMPL(Dialog, kDialogImpl);

namespace {
std::string Describe(const Dialog& dialog) {
  std::ostringstream out;
  out << "dialog " << dialog.GetRsrcID();
  if (dialog.GetRsrcPluginID()) out << " of plug-in 0x" << std::hex << std::uppercase << dialog.GetRsrcPluginID();
  if (IWindow* window = dialog.GetWindow()) {
    ZmString title = window->GetTitle();
    title.Translate();
    if (!title.empty()) out << " (\"" << title.GetUTF8String() << "\")";
  }
  return out.str();
}
}  // namespace

Dialog::Dialog(IZmUnknown* boss) : CZmUnknown<IDialog>(boss) {}

Dialog::~Dialog() {
  // A dialog that goes while open (its window was closed behind its back)
  // lets its observers go.
  for (auto& observer : fAttached) observer->AutoDetach();
  OpenDialogs::Remove(this);
}

Dialog* Dialog::From(const IZmUnknown* dialog) {
  InterfacePtr<IDialog> d(dialog, IID_IDIALOG);
  // Gives a plain pointer that holds no reference, so the caller must keep the dialog alive while
  // using it.
  return dynamic_cast<Dialog*>(d.get());
}

void Dialog::Setup(IControlView* panel, DialogType type, PluginID plugin, RsrcID rsrcID) {
  fPanel.reset(panel, true);
  fType = type;
  fPlugin = plugin;
  fRsrcID = rsrcID;
}

IWindow* Dialog::GetWindow() const {
  InterfacePtr<IWindow> window(this, IID_IWINDOW);
  return window.get();  // a part of this boss: alive as long as the dialog
}

bool Dialog::IsOpen() const {
  IWindow* window = GetWindow();
  // fOpen alone is not enough, since the window may have been closed without the dialog.
  // WaitForDialog relies on that difference to notice it.
  return fOpen && window && window->IsOpen();
}

void Dialog::SetKeyButtons(WidgetID defaultButton, WidgetID cancelButton) {
  fDefaultButton = defaultButton;
  fCancelButton = cancelButton;
}

void Dialog::AttachAndInitialize(IControlView* root) {
  // Observers first, then the controllers: the observers see what the
  // controllers set with notification.
  for (auto& observer : DialogTree::CollectObservers(root, true)) {
    // A panel that is shown a second time has its observers in the list already, and must not
    // attach them twice.
    if (std::find(fAttached.begin(), fAttached.end(), observer) != fAttached.end()) continue;
    fAttached.push_back(observer);
    observer->AutoAttach();
  }
  InterfacePtr<IActiveContext> context(QueryActiveContext());
  // Initializing once keeps what the user entered on a panel when they switch away and come back.
  for (auto& controller : DialogTree::CollectControllers(root, true))
    if (!controller->IsInitialized()) controller->InitializeDialog(context.get());
}

void Dialog::Open() {
  IWindow* window = GetWindow();
  if (!window || !fPanel) return;
  // Opening an open dialog brings it to the front and leaves its contents as they are.
  if (IsOpen()) {
    window->BringToFront();
    return;
  }
  // Must be set before the controllers run: PanelShown and Close do nothing while it is false, and
  // a controller may switch panels or close the dialog during initialization.
  fOpen = true;
  fDismissal = kStillOpen;
  if (DialogDriverState* state = DialogDriverState::Current()) state->NoteDialogOpened(fRsrcID);
  AttachAndInitialize(fPanel.get());
  if (!fOpen) return;  // a controller closed it while it opened
  window->Open();
  OpenDialogs::Add(this);
  if (fInitialFocus) FocusWidget(fInitialFocus);
  else FocusFirst();
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  if (subject) subject->Change(kDialogOpenedMessage, IID_IDIALOG, this);
  WindowList::UpdateAll();
}

void Dialog::PanelShown(IControlView* panel) {
  if (!fOpen || !panel) return;
  AttachAndInitialize(panel);
}

std::vector<InterfacePtr<IDialogController>> Dialog::InitializedControllers() const {
  std::vector<InterfacePtr<IDialogController>> controllers;
  for (auto& controller : DialogTree::CollectControllers(fPanel.get(), false))
    if (controller->IsInitialized()) controllers.push_back(controller);
  return controllers;
}

bool Dialog::AttemptOK(WidgetID button) {
  // fFinishing turns away an OK that comes from a callback while Finish is still at work.
  if (!IsOpen() || fFinishing) return false;
  // Holds the dialog alive, since the callbacks below may release the last other reference to it.
  InterfacePtr<IDialog> keep(this, IID_IDIALOG);
  const auto controllers = InitializedControllers();
  // Every controller validates before the first one applies. If the first of two accepts and the
  // second refuses, nothing has been applied and the dialog stays open with the refused widget in
  // focus.
  for (const auto& controller : controllers) {
    const WidgetID refused = controller->ValidateDialog();
    if (refused != kInvalidWidgetID) {
      if (IsOpen()) FocusWidget(refused);
      WindowList::UpdateAll();
      return false;
    }
    if (!IsOpen()) return false;  // validation closed it
  }
  InterfacePtr<IActiveContext> context(QueryActiveContext());
  for (const auto& controller : controllers) controller->ApplyDialog(context.get(), button);
  Finish(kDismissedByOK);
  return true;
}

bool Dialog::AttemptCancel() {
  if (!IsOpen() || fFinishing) return false;
  // With close on cancel switched off, the controllers are not even told of the Cancel.
  if (!fCloseOnCancel) return false;
  InterfacePtr<IDialog> keep(this, IID_IDIALOG);
  for (const auto& controller : InitializedControllers()) controller->CancelDialog();
  Finish(fClosingByBox ? kDismissedByCloseBox : kDismissedByCancel);
  return true;
}

bool Dialog::CloseBox() {
  if (!IsOpen() || fFinishing) return false;
  InterfacePtr<IDialog> keep(this, IID_IDIALOG);
  // Lets AttemptCancel, when the button press leads to it, record the close box instead of Cancel
  // as the dismissal.
  fClosingByBox = true;
  const bool pressed = PressButton(fCancelButton);
  fClosingByBox = false;
  if (!IsOpen()) return true;
  if (pressed && !fCloseOnCancel) return false;  // an observer keeps it open
  // Reached when the button could not be pressed, or when the press left open a dialog that closes
  // on Cancel. Close does not look at fCloseOnCancel.
  Close();
  return true;
}

Dialog* Dialog::OfWindow(const IWindow* window) {
  if (!window) return nullptr;
  for (IDialog* dialog : OpenDialogs::All())
    if (dialog->GetWindow() == window) return From(dialog);
  return nullptr;
}

bool OpenDialogs::CloseBox(const IWindow* window) {
  Dialog* dialog = Dialog::OfWindow(window);
  if (!dialog) return false;
  // The result is dropped: true tells the caller that the window belongs to a dialog, even if that
  // dialog stayed open.
  dialog->CloseBox();
  return true;
}

void Dialog::Close() {
  // Tests fOpen and not IsOpen, so that a dialog whose window is already gone still cancels its
  // controllers and finishes.
  if (!fOpen || fFinishing) return;
  InterfacePtr<IDialog> keep(this, IID_IDIALOG);
  for (const auto& controller : InitializedControllers()) controller->CancelDialog();
  Finish(kDismissedByCloseBox);
}

void Dialog::Finish(Dismissal how) {
  fFinishing = true;
  InterfacePtr<IBoolData> okFlag(fPanel, IID_IDIALOGOKFLAG);
  // Set before ClosingDialog, so that controllers can already read there whether OK ended the
  // dialog.
  if (okFlag) okFlag->Set(how == kDismissedByOK);
  for (const auto& controller : InitializedControllers()) controller->ClosingDialog();
  // The list is moved out first, so that an observer's detaching cannot change the list being
  // walked. Observers detach in the reverse of the order in which they attached.
  std::vector<InterfacePtr<IObserver>> attached = std::move(fAttached);
  fAttached.clear();
  for (auto it = attached.rbegin(); it != attached.rend(); ++it) (*it)->AutoDetach();
  fDismissal = how;
  // The dismissal and the closed state are in place before the window closes and the message goes
  // out, so receivers read the final result.
  fOpen = false;
  OpenDialogs::Remove(this);
  if (IWindow* window = GetWindow(); window && window->IsOpen()) window->Close();
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  if (subject) subject->Change(kDialogClosedMessage, IID_IDIALOG, this);
  fFinishing = false;
  WindowList::UpdateAll();
}

void Dialog::WaitForDialog() {
  InterfacePtr<IDialog> keep(this, IID_IDIALOG);
  DialogDriverState* running = DialogDriverState::Current();
  if (!running) {
    ZmAssertFail(Describe(*this) + " cannot wait: no host runs; it was closed as cancelled");
    Close();
    return;
  }
  DialogDriverState& state = *running;
  // While this is above zero, ServiceOpenDialogs leaves the dialog's actions to the loop below. A
  // counter allows for nested waits.
  ++fWaiting;
  while (fOpen) {
    if (!IsOpen()) {  // the window was closed behind the dialog's back
      Close();
      break;
    }
    // Queued actions come before driver input, and each success returns to the top, because either
    // may have closed the dialog.
    if (state.RunDialogActionFor(this)) continue;
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    if (driver && driver->GetInputSource() && driver->RunNextInput()) continue;
    if (!fOpen) break;
    // With no action and no input left, nothing could end the loop, so the failure is recorded and
    // the dialog is cancelled.
    state.Fail((fNoInputMessage.empty() ? Describe(*this) + " waited for input that never came" : fNoInputMessage) +
               "; it was closed as cancelled");
    Close();
  }
  --fWaiting;
}

bool Dialog::PressButton(WidgetID button) {
  if (!fPanel || button == kInvalidWidgetID) return false;
  InterfacePtr<IPanelControlData> panel(fPanel, IID_IPANELCONTROLDATA);
  IControlView* view = panel ? panel->FindWidget(button) : nullptr;
  if (!view || !WidgetUtils::IsShown(view)) return false;
  if (fButtonsMustBeEnabled && !WidgetUtils::IsEnabledInHierarchy(view)) return false;
  InterfacePtr<IBooleanControlData> data(view, IID_IBOOLEANCONTROLDATA);
  if (!data) return false;
  // Going to true and back to false leaves the button ready for another press. The result says
  // that the press was made, not what it led to.
  data->Set(true, false, true);
  data->Set(false, false, false);
  return true;
}

void Dialog::FocusWidget(WidgetID widgetID) {
  InterfacePtr<IPanelControlData> panel(fPanel, IID_IPANELCONTROLDATA);
  IControlView* widget = panel ? panel->FindWidget(widgetID) : nullptr;
  if (!widget) {
    ZmAssertFail(Describe(*this) + ": no widget " + std::to_string(widgetID) + " to focus");
    return;
  }
  if (!DialogTree::IsShownWithin(widget, fPanel.get())) {
    // The widget is on a panel of a selectable dialog that is not shown.
    InterfacePtr<ISelectableDialogSwitcher> switcher(fPanel, IID_ISELECTABLEDIALOGSWITCHER);
    for (int32 i = 0; switcher && i < switcher->GetPanelCount(); ++i)
      if (DialogTree::IsInside(widget, switcher->GetNthPanel(i))) switcher->SwitchDialogPanelByIndex(i);
  }
  InterfacePtr<IEventHandler> handler(widget, IID_IEVENTHANDLER);
  // A widget that cannot take the key focus leaves the focus where it was.
  if (handler && handler->CanHaveKeyFocus()) EventUtils::SetKeyFocus(handler.get());
}

void Dialog::FocusFirst() {
  IWindow* window = GetWindow();
  // A focus that was set while the dialog opened is kept.
  if (!window || window->GetKeyFocus()) return;
  std::vector<IControlView*> order;
  std::function<void(IControlView*)> walk = [&](IControlView* view) {
    // A hidden or disabled view shuts out everything inside it as well.
    if (!view->IsVisible() || !view->IsEnabled()) return;
    // Parents come before their children, and children in panel order: a group with boxes A and B
    // followed by box C gives group, A, B, C, so A gets the focus.
    order.push_back(view);
    InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
    for (int32 i = 0; panel && i < panel->Length(); ++i) walk(panel->GetWidget(i));
  };
  walk(fPanel.get());
  for (IControlView* view : order) {
    // A dialog starts in its first edit box when it has one.
    InterfacePtr<IZmUnknown> editBox(view, IID_IEDITBOXATTRIBUTES);
    InterfacePtr<IEventHandler> handler(view, IID_IEVENTHANDLER);
    if (editBox && handler && handler->CanHaveKeyFocus()) {
      window->SetKeyFocus(handler.get());
      return;
    }
  }
}

}  // namespace layoria
