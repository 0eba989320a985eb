// IInLineEditController: in-line editing of a field (a panel whose static
// text, widget 1577, shows a value): BeginEditing puts an editing widget
// (1578, made as the field's IInLineEditWidgetAttributes say) over the
// static text with the keyboard focus; StopEditing takes it away again,
// keeping the edited text or not. The field's event handler (an
// InLineEditEventMonitorEH) ends the edit on Return, Enter and Tab (kept)
// and Escape (dropped); the focus going elsewhere keeps it.
//
//   InterfacePtr<IInLineEditController> field(fieldView, IID_IINLINEEDITCONTROLLER);
//   if (!field->IsBeingEdited()) field->BeginEditing();
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IControlView;

class IInLineEditController : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IINLINEEDITCONTROLLER };

  // False when the field has no static text or the editor cannot be made.
  virtual bool BeginEditing() = 0;
  virtual void StopEditing(bool keepText) = 0;
  virtual bool IsBeingEdited() const = 0;
  // Ending an edit that is kept: the edited text goes from |editor| into
  // |staticText| and the field's own text data (with notification).
  virtual void StopEditing_SyncToWidget(IControlView* staticText, IControlView* editor) = 0;

 protected:
  ~IInLineEditController() override = default;
};
