// IDialogController: what a dialog panel does when the dialog opens, when the
// user presses OK or Cancel and when it closes. Controllers derive from
// CDialogController and override the ...Fields operations.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/dialog/DialogIDs.h"

class IActiveContext;

class IDialogController : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDIALOGCONTROLLER };

  // The context is the session's active context (front document and view),
  // null when the host has none.
  virtual void InitializeDialog(IActiveContext* context) = 0;
  // The widget whose value is not acceptable (the dialog focuses it and stays
  // open), or kInvalidWidgetID when everything is.
  virtual WidgetID ValidateDialog() = 0;
  // |widgetID| is the button that applied (kOKButtonWidgetID for OK).
  virtual void ApplyDialog(IActiveContext* context, WidgetID widgetID) = 0;
  virtual void CancelDialog() = 0;
  // After OK or Cancel, before the window closes.
  virtual void ClosingDialog() = 0;
  virtual bool IsInitialized() const = 0;

protected:
  ~IDialogController() override = default;
};
