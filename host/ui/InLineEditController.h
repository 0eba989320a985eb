// InLineEditController: the host's in-line editing (IInLineEditController)
// and the base of plug-in controllers, which override what they need and
// call the base for the rest.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/IInLineEditController.h"

class HOST_API InLineEditController : public CZmUnknown<IInLineEditController> {
 public:
  explicit InLineEditController(IZmUnknown* boss);
  ~InLineEditController() override;

  bool BeginEditing() override;
  void StopEditing(bool keepText) override;
  bool IsBeingEdited() const override { return fEditing; }
  void StopEditing_SyncToWidget(IControlView* staticText, IControlView* editor) override;
  // What kind of field this controller edits, for plug-ins that tell their
  // own fields from the host's (0 for the host's).
  virtual uint32 GetFieldKind() const { return 0; }

  // The field being edited when |editor| is its editing widget; null else.
  static IInLineEditController* FieldOfEditor(const IZmUnknown* editor);

 private:
  bool fEditing = false;
};
