// The shape of the rules tree: the root, the General node with its
// description row, one node per rule category in display order, one per
// rule of each category in display order, and beneath a rule with
// parameters the row of its parameter panel. Node numbers are computed from
// the dialog's category and rule orders (ProfileDlgRuleNodeID).
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/ui/tree/CTreeViewHierarchyAdapter.h"
#include "preflightui/source/profiles/ProfileDlgRuleNodeID.h"

class IProfileDlgUtils;

class ProfileDlgRulesTreeViewAdapter : public CTreeViewHierarchyAdapter {
 public:
  explicit ProfileDlgRulesTreeViewAdapter(IZmUnknown* boss);

  NodeID_rv GetRootNode() const override;
  NodeID_rv GetParentNode(const NodeID& node) const override;
  int32 GetNumChildren(const NodeID& node) const override;
  NodeID_rv GetNthChild(const NodeID& parent, int32 nth) const override;
  int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;

  // Whether |ruleID|'s rule shows a parameter row: its rule UI says it has
  // parameters or, without a rule UI, its rule data holds a value.
  static bool HasParameters(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID);

 private:
  // The node of a rule category or rule, numbered as the tree numbers it.
  NodeID_rv CategoryNode(IProfileDlgUtils* dlg, const ZmString& category) const;
  NodeID_rv RuleNode(IProfileDlgUtils* dlg, const ZmString& category, const PreflightRuleID& ruleID, bool data) const;
};
