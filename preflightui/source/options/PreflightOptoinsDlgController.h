// The preflight options dialog's controller: fills the controls from the
// dialog's own copy of the options and, on OK, writes the application's and
// the document's values back through the engine's commands.
#pragma once

#include "host/ui/dialog/CDialogController.h"

class IDataBase;
class IPreflightOptions;

class PreflightOptoinsDlgController : public CDialogController {
 public:
  explicit PreflightOptoinsDlgController(IZmUnknown* boss);
  ~PreflightOptoinsDlgController() override;

  void InitializeDialogFields(IActiveContext* context) override;
  void ApplyDialogFields(IActiveContext* context, WidgetID widgetID) override;

 private:
  // The document the dialog works on (its database), null without one.
  static IDataBase* TargetDocument(IActiveContext* context);
  // The dialog's own options (a new reference).
  IPreflightOptions* QueryDialogOptions() const;
};
