// The preflight options dialog's observer: moves each control's change into
// the dialog's own options and keeps the related controls in step.
#pragma once

#include "host/ui/dialog/CDialogObserver.h"

class IPreflightOptions;
class IPreflightOptionsDlgUtils;

class PreflightOptionsDlgObserver : public CDialogObserver {
 public:
  explicit PreflightOptionsDlgObserver(IZmUnknown* boss);
  ~PreflightOptionsDlgObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

 private:
  void AttachAll(bool attach);
  void HandleCheckboxUpdate(WidgetID widgetID, bool selected);
  void HandleTriStateDataUpdate(WidgetID widgetID);
  void HandlePageRangeUpdate(ISubject* theSubject);
  void HandleDropDownUpdate(WidgetID widgetID);

  IPreflightOptions* QueryDialogOptions() const;        // new reference
  IPreflightOptionsDlgUtils* QueryDialogUtils() const;  // new reference
};
