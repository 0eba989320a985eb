// The small dialog (view 5600) that names a copy of the built-in profile:
// it proposes a free name, checks the one typed as the profiles dialog's
// name box does, and leaves the name in the dialog's string data on OK (an
// empty one on Cancel). Its opener hands it the working set (object data).
#pragma once

#include "host/ui/dialog/CDialogController.h"

class ProfileDlgDupBasicDlgController : public CDialogController {
 public:
  explicit ProfileDlgDupBasicDlgController(IZmUnknown* boss) : CDialogController(boss) {}

  void InitializeDialogFields(IActiveContext* context) override;
  // The name box when its name is refused (it has said why).
  WidgetID ValidateDialogFields(IActiveContext* context) override;
  void ApplyDialogFields(IActiveContext* context, WidgetID widgetID) override;
  void UserCancelled() override;

 private:
  void SetResult(const WideString& name);
};
