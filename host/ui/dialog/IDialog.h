// IDialog: a dialog window. Its content is the dialog's panel, the root of
// the 'VIEW' resource it was made from; the panel carries the dialog's parts
// (the OK flag IID_IDIALOGOKFLAG, its IDialogController and its observers).
//
//   InterfacePtr<IDialogMgr> mgr(...);  // on the application boss
//   IDialog* dialog = mgr->CreateNewDialog(RsrcSpec::View(kMyPluginID, 5000), IDialog::kMovableModal);
//   dialog->Open();
//   dialog->WaitForDialog();   // a modal loop: events come from the UI driver until it closes
//   InterfacePtr<IBoolData> ok(dialog->GetDialogPanel(), IID_IDIALOGOKFLAG);
//
// Opening attaches the observers of the panel's tree (AutoAttach) and then
// initialises every controller of the shown panels (InitializeDialog). OK
// asks every initialised controller to validate; the first that names a
// widget keeps the dialog open with that widget focused; otherwise every
// controller applies, every controller is told the dialog is closing, the
// observers are detached and the window closes. Cancel (or the window's
// close box) tells the controllers that the user cancelled, then closes the
// same way. The OK flag ends true after OK and false after anything else.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/dialog/DialogIDs.h"

class IControlView;
class IDialogCreator;
class IWindow;

class IDialog : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDIALOG };

  enum DialogType : int32 {
    kModeless = 0,      // stays open beside the other windows
    kModal = 1,         // the user answers it before anything else
    kMovableModal = 2,  // modal, and the user may move it
  };
  // How the dialog was dismissed.
  enum Dismissal : int32 { kStillOpen = 0, kDismissedByOK = 1, kDismissedByCancel = 2, kDismissedByCloseBox = 3 };

  // Called by the creator before the dialog opens: the widget that gets the
  // keyboard focus when it opens (0: the first widget that can have it).
  virtual void InitDialog(WidgetID initialFocus) = 0;
  virtual void Open() = 0;
  // Cancels and closes the dialog at once, without asking anyone (the
  // window's close box acts as Cancel does instead: it presses Cancel).
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Runs a modal loop until the dialog closes: the UI driver's dialog
  // actions for this dialog, then its input source (IUIDriver::RunNextInput).
  // When no input can come the dialog is closed as cancelled, and the
  // driver records the failure (IDialogDriver::GetFailures).
  virtual void WaitForDialog() = 0;

  // The dialog's panel and window (not counted; alive while the dialog is).
  virtual IControlView* GetDialogPanel() const = 0;
  virtual IWindow* GetWindow() const = 0;
  virtual DialogType GetDialogType() const = 0;
  // The resource it was made from.
  virtual PluginID GetRsrcPluginID() const = 0;
  virtual RsrcID GetRsrcID() const = 0;

  // Dismissal. OK validates first; false when a controller refused (the
  // dialog stays open). |button| is the widget that asked (1538, or the
  // default button for the Return key).
  virtual bool AttemptOK(WidgetID button = kOKButtonWidgetID) = 0;
  // Cancels unless the close-on-cancel setting is off (false then).
  virtual bool AttemptCancel() = 0;
  virtual Dismissal GetDismissal() const = 0;

  // Whether Cancel closes the dialog; an observer that asks the user first
  // turns it off to keep the dialog open. On at creation.
  virtual void SetCloseOnCancel(bool close) = 0;
  virtual bool GetCloseOnCancel() const = 0;
  // Whether Return and Escape act only while the OK and Cancel buttons are
  // enabled. Off at creation (the keys act whatever the buttons show).
  virtual void SetButtonsMustBeEnabled(bool mustBeEnabled) = 0;
  virtual bool GetButtonsMustBeEnabled() const = 0;

  // Tells the dialog that a panel of it was just shown (a selectable
  // dialog's switcher calls it): its observers attach and its controller is
  // initialised the first time.
  virtual void PanelShown(IControlView* panel) = 0;

  // The creator that made the dialog (not counted; null when it was made
  // without one). A selectable dialog's switcher takes the panel order from it.
  virtual IDialogCreator* GetCreator() const = 0;
  virtual void SetCreator(IDialogCreator* creator) = 0;

protected:
  ~IDialog() override = default;
};
