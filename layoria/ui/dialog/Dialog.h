// The host's dialog (kDialogImpl, the IDialog of kDialogBoss; the same boss
// is the dialog's window). See host/ui/dialog/IDialog.h.
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/IObserver.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogController.h"
#include "host/ui/dialog/IDialogCreator.h"

namespace layoria {

class Dialog final : public CZmUnknown<IDialog> {
public:
  explicit Dialog(IZmUnknown* boss);
  ~Dialog() override;

  // Called once by the dialog manager: the panel is already the window's
  // content.
  void Setup(IControlView* panel, DialogType type, PluginID plugin, RsrcID rsrcID);
  // The host implementation behind |dialog| (null for another one).
  static Dialog* From(const IZmUnknown* dialog);

  void InitDialog(WidgetID initialFocus) override { fInitialFocus = initialFocus; }
  void Open() override;
  void Close() override;
  bool IsOpen() const override;
  void WaitForDialog() override;
  IControlView* GetDialogPanel() const override { return fPanel.get(); }
  IWindow* GetWindow() const override;
  DialogType GetDialogType() const override { return fType; }
  PluginID GetRsrcPluginID() const override { return fPlugin; }
  RsrcID GetRsrcID() const override { return fRsrcID; }
  bool AttemptOK(WidgetID button = kOKButtonWidgetID) override;
  bool AttemptCancel() override;
  Dismissal GetDismissal() const override { return fDismissal; }
  void SetCloseOnCancel(bool close) override { fCloseOnCancel = close; }
  bool GetCloseOnCancel() const override { return fCloseOnCancel; }
  void SetButtonsMustBeEnabled(bool mustBeEnabled) override { fButtonsMustBeEnabled = mustBeEnabled; }
  bool GetButtonsMustBeEnabled() const override { return fButtonsMustBeEnabled; }
  void PanelShown(IControlView* panel) override;
  IDialogCreator* GetCreator() const override { return fCreator.get(); }
  void SetCreator(IDialogCreator* creator) override { fCreator.reset(creator, true); }

  // The buttons that Return and Escape press (OK 1538 and Cancel 1539 by
  // default; alerts set theirs).
  void SetKeyButtons(WidgetID defaultButton, WidgetID cancelButton);
  WidgetID GetDefaultButton() const { return fDefaultButton; }
  WidgetID GetCancelButton() const { return fCancelButton; }
  // Presses |button| as a click would (false when it is missing, or disabled
  // while the buttons must be enabled to act).
  bool PressButton(WidgetID button);
  // The window's close box: it acts as the Cancel button does, so that an
  // observer that asks before throwing changes away may keep the dialog
  // open; a dialog whose Cancel cannot be pressed is cancelled at once.
  // True when the dialog closed.
  bool CloseBox();
  // The open dialog whose window |window| is (null for another window).
  static Dialog* OfWindow(const IWindow* window);
  // Whether a modal loop waits on the dialog now.
  bool IsWaiting() const { return fWaiting > 0; }
  // What the modal loop says when no input can come (alerts say more).
  void SetNoInputMessage(const std::string& text) { fNoInputMessage = text; }

private:
  void AttachAndInitialize(IControlView* root);
  void Finish(Dismissal how);
  void FocusWidget(WidgetID widgetID);
  void FocusFirst();
  std::vector<InterfacePtr<IDialogController>> InitializedControllers() const;

  InterfacePtr<IControlView> fPanel;
  InterfacePtr<IDialogCreator> fCreator;
  DialogType fType = kMovableModal;
  PluginID fPlugin = 0;
  RsrcID fRsrcID = 0;
  WidgetID fInitialFocus = kInvalidWidgetID;
  WidgetID fDefaultButton = kOKButtonWidgetID;
  WidgetID fCancelButton = kCancelButtonWidgetID;
  bool fOpen = false;
  bool fFinishing = false;
  bool fCloseOnCancel = true;
  bool fButtonsMustBeEnabled = false;
  bool fClosingByBox = false;  // a Cancel pressed for the close box
  int32 fWaiting = 0;
  Dismissal fDismissal = kStillOpen;
  std::vector<InterfacePtr<IObserver>> fAttached;
  std::string fNoInputMessage;
};

}  // namespace layoria
