// The shared controls of the preflight options dialogs, on the dialog's panel.
#pragma once

#include "host/core/CZmUnknown.h"
#include "preflightui/source/options/IPreflightOptionsDlgUtils.h"

class IControlView;
class ITriStateControlData;

class PreflightOptionsDlgUtils : public CZmUnknown<IPreflightOptionsDlgUtils> {
 public:
  explicit PreflightOptionsDlgUtils(IZmUnknown* boss);
  ~PreflightOptionsDlgUtils() override;

  void EnableChoicePair(bool entire, bool notify) override;
  void SetChoicePairUI(bool entire, bool notify) override;
  bool GetChoicePairFromUI() const override;
  void ClearExtraCheckBox() override;
  bool GetExtraCheckBoxFromUI() const override;
  void SetPreflightScopeUI(int32 scope, const ZmString& pageRange, bool notify) override;
  bool GetScopeFromUI() const override;
  ZmString GetPageRangeFromUI() const override;
  void SetDocumentChoiceUI(int32 index, bool notify) override;
  int32 GetDocumentChoiceFromUI() const override;
  void SetCheckBoxUI(bool selected, WidgetID checkBox, bool notify) override;
  bool GetFirstSwitchFromUI() const override;
  bool GetSecondSwitchFromUI() const override;
  void BuildProfileList(bool decorate) override;
  void SelectProfileWithPolicy(int32 policy, const ZmString& name, bool notify) override;
  int32 GetPolicyFromUI() const override;
  ZmString GetSelectedProfileFromUI() const override;
  void SelectProfile(const ZmString& name, bool notify) override;
  void SetAppSwitchUI(bool selected, bool notify) override;
  bool GetAppSwitchFromUI() const override;
  void SetPolicyUI(int32 policy, bool notify) override;
  bool IsWorkingProfileName(const ZmString& name) const override;

 private:
  // The widget of the dialog's panel (not counted), null when missing.
  IControlView* Widget(WidgetID widgetID) const;
  // Its tri-state data (a new reference), null when missing.
  ITriStateControlData* QueryTriState(WidgetID widgetID) const;
  bool IsSelected(WidgetID widgetID) const;

  bool fDecorate = false;  // the drop-down shows the working profile decorated
};
