// The rule data node of a rule in the profiles dialog's rules tree: which
// rule its parameter panel belongs to, whether that panel is the rule's own
// (custom) panel or generated rows, and switching the parameters on and off
// with the rule.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/preflight/PreflightTypes.h"
#include "preflightui/source/rulesui/RuleDataWidgetIDs.h"

class IProfileDlgUtils;

class IProfileDlgRuleDataNodeHandler : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPROFILEDLGRULEDATANODEHANDLER };

  // |dlg| is not counted: the row lives inside the dialog.
  virtual void Init(const PreflightRuleID& ruleID, WidgetID panelWidgetID, IProfileDlgUtils* dlg) = 0;
  virtual void SetHasCustomPanel(bool hasCustomPanel) = 0;
  virtual bool HasCustomPanel() const = 0;
  virtual PreflightRuleID GetRuleID() const = 0;
  virtual WidgetID GetPanelWidgetID() const = 0;
  // Whether the node's row is enabled.
  virtual bool IsEnabled() const = 0;
  // Enables or disables the node and, for generated rows, every row.
  virtual void EnableParams(bool enable) = 0;
  // Lets every top-level row indent its children.
  virtual void AdjustParamLayout() = 0;

 protected:
  ~IProfileDlgRuleDataNodeHandler() override = default;
};
