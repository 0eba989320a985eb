// The profiles dialog's controller: fills the working set and the controls
// when the dialog opens (selecting the profile in use), commits the working
// set on OK, and throws it away when the dialog closes, telling the
// Preflight panel.
#pragma once

#include "host/ui/dialog/CDialogController.h"

class ProfileDlgController : public CDialogController {
 public:
  explicit ProfileDlgController(IZmUnknown* boss) : CDialogController(boss) {}

  void InitializeDialogFields(IActiveContext* context) override;
  // Commits a dirty working set; when the commit fails (the user has been
  // told) the dialog stays open with the edits, on the profile list.
  WidgetID ValidateDialogFields(IActiveContext* context) override;
  void ApplyDialogFields(IActiveContext* context, WidgetID widgetID) override;
  void ClosingDialog() override;
};
