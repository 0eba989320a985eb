// The rows of the rules tree: the General row and its description row, a
// row per category with its tri-state box, a row per rule with its on/off
// box and, beneath a rule with parameters, the row of its parameter panel
// (built by RuleParamRowBuilder). Rule data rows are each of a widget type
// of their own, so that no row is ever reused for another rule.
#pragma once

#include <map>

#include "host/ui/tree/CTreeViewWidgetMgr.h"

class IProfileDlgUtils;
class ProfileDlgRuleNodeID;

class ProfileDlgRulesTreeViewWidgetMgr : public CTreeViewWidgetMgr {
 public:
  static constexpr ZmReal kCategoryIndent = 10.0;  // the General and category rows
  static constexpr ZmReal kRowIndent = 20.0;       // every other row

  explicit ProfileDlgRulesTreeViewWidgetMgr(IZmUnknown* boss);

  IControlView* CreateWidgetForNode(const NodeID& node) const override;
  WidgetID GetWidgetTypeForNode(const NodeID& node) const override;
  ZmReal GetNodeWidgetHeight(const NodeID& node) const override;
  ZmReal GetIndentForNode(const NodeID& node) const override;
  bool FillNodeWidget(const NodeID& node, IControlView* widget) override;
  void RegisterStyles() override;

 private:
  void FillRuleData(const ProfileDlgRuleNodeID& node, IControlView* row, IProfileDlgUtils* dlg) const;

  // Heights by widget type and the width they were measured at.
  mutable std::map<WidgetID, std::pair<ZmReal, ZmReal>> fHeights;
};
