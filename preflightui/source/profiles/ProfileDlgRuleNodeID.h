// The identity of a node of the rules tree. The node number alone is the
// node's identity (two nodes with one number are the same node); the other
// fields say what kind of node it is and what it stands for:
//
//   kind          hierarchy  category            rule ID   number
//   root          true       empty               empty     0
//   General       true       "kGeneralCategory"  empty     1
//   category      true       its name            empty     2 + sorted index
//   General data  false      "kGeneralCategory"  empty     category count + 2
//   rule          true       its category        its ID    after all categories
//   rule data     false      its category        its ID    after all rules
#pragma once

#include "host/core/ZmString.h"
#include "host/preflight/PreflightTypes.h"
#include "host/ui/tree/NodeID.h"
#include "preflightui/source/profiles/RulesTreeIDs.h"

class ProfileDlgRuleNodeID : public NodeIDClass {
 public:
  ProfileDlgRuleNodeID() = default;
  ProfileDlgRuleNodeID(bool hierarchy, const PreflightRuleID& ruleID, int32 number, const ZmString& category);
  ~ProfileDlgRuleNodeID() override;

  // Nodes of each kind, in handles.
  static NodeID_rv Root();
  static NodeID_rv BaseCategory();
  static NodeID_rv Category(const ZmString& category, int32 number);
  static NodeID_rv GeneralData(int32 number);
  static NodeID_rv Rule(const ZmString& category, const PreflightRuleID& ruleID, int32 number);
  static NodeID_rv RuleData(const ZmString& category, const PreflightRuleID& ruleID, int32 number);

  // The node when it is a rules-tree node, else null.
  static const ProfileDlgRuleNodeID* FromNode(const NodeID& node) {
    return TreeNodePtr<ProfileDlgRuleNodeID>(node).get();
  }

  NodeType GetNodeType() const override { return kProfileDlgRuleNodeType; }
  int32 Compare(const NodeIDClass* other) const override;
  std::size_t Hash() const override { return static_cast<std::size_t>(fNumber); }
  NodeIDClass* Clone() const override;
  void Read(IZmStream* stream) override;
  void Write(IZmStream* stream) const override;
  WideString GetDescription() const override;

  bool IsHierarchyNode() const { return fHierarchy; }
  const PreflightRuleID& GetRuleID() const { return fRuleID; }
  // The node number ("widget index" in messages).
  int32 GetWidgetIndex() const { return fNumber; }
  const ZmString& GetCategory() const { return fCategory; }

  bool IsRootNode() const;
  bool IsBaseCategoryNode() const;  // the General node
  bool IsCategoryNode() const;      // a rule category (not General)
  bool IsGeneralDataNode() const;
  bool IsRuleNode() const;
  bool IsRuleDataNode() const;

 private:
  bool HasBaseCategory() const;

  bool fHierarchy = true;
  PreflightRuleID fRuleID;
  int32 fNumber = 0;
  ZmString fCategory;
};
