/*
 * Answers the tree's questions about parents, children and positions by asking the dialog's
 * utilities each time; it stores no tree of its own. The child, parent and index methods must
 * agree with one another: General sits at root position 0, so a category's position is one more
 * than its index in the dialog. CategoryNode and RuleNode compute the same number for a node
 * whether it is reached from above or from below.
 */
#include "preflightui/source/profiles/ProfileDlgRulesTreeViewAdapter.h"

#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"

CREATE_ZMINTERFACE(ProfileDlgRulesTreeViewAdapter, kProfileDlgRulesTreeViewAdapterImpl)

namespace {
// Gives null, after an assertion, for a node of another type, so callers still have to test the
// result.
const ProfileDlgRuleNodeID* RulesNode(const NodeID& node) {
  const ProfileDlgRuleNodeID* ruleNode = ProfileDlgRuleNodeID::FromNode(node);
  if (!ruleNode) ZmAssertFail("About to use nil TreeNodePtr!");
  return ruleNode;
}

// How many rules the categories before |category| hold, and whether it was found.
int32 RulesBefore(IProfileDlgUtils* dlg, const ZmString& category, int32* total) {
  int32 before = -1, count = 0;
  for (int32 k = 0; k < dlg->GetCategoryCount(); ++k) {
    const ZmString name = dlg->GetNthCategorySorted(k);
    // Taken before the category's own rules are added. With counts of 4, 3 and 2, the second
    // category has 4 before it and the total is 9.
    if (name == category) before = count;
    count += dlg->GetRuleCount(name);
  }
  *total = count;
  // Still -1 when no category matched; the total is complete either way.
  return before;
}
}  // namespace

ProfileDlgRulesTreeViewAdapter::ProfileDlgRulesTreeViewAdapter(IZmUnknown* boss) : CTreeViewHierarchyAdapter(boss) {}

bool ProfileDlgRulesTreeViewAdapter::HasParameters(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID) {
  InterfacePtr<IPreflightRuleInfo> rule(dlg ? dlg->QueryRuleInfo(ruleID) : nullptr);
  if (!rule) return false;
  // A rule UI has the last word: if it says no, the rule data is not consulted.
  if (InterfacePtr<IPreflightRuleUI> ui(rule.get(), IID_IPREFLIGHTRULEUI); ui) return ui->HasDataParameters();
  InterfacePtr<IPreflightRuleData> data(rule->QueryRuleData());
  return data && data->GetDataCount() > 0;
}

NodeID_rv ProfileDlgRulesTreeViewAdapter::CategoryNode(IProfileDlgUtils* dlg, const ZmString& category) const {
  // Number 0 goes with an empty category, which has no index to look up.
  if (category.empty()) return ProfileDlgRuleNodeID::Category(category, 0);
  return ProfileDlgRuleNodeID::Category(category, 2 + dlg->GetCategoryIndexSorted(category));
}

NodeID_rv ProfileDlgRulesTreeViewAdapter::RuleNode(IProfileDlgUtils* dlg, const ZmString& category,
                                                   const PreflightRuleID& ruleID, bool data) const {
  // Stays 0 when the category or rule is empty or cannot be found, so the node then carries no
  // position.
  int32 number = 0;
  if (!category.empty() && !ruleID.empty()) {
    const int32 categories = dlg->GetCategoryCount();
    int32 rules = 0;
    const int32 before = RulesBefore(dlg, category, &rules);
    // With 5 categories, 10 rules in all and 4 before this category, the rule at index 1 gets 5 +
    // 3 + 4 + 1 = 13 and its data row 5 + 10 + 5 + 4 + 1 = 25. Rules thus take 8 to 17 and data
    // rows 20 to 29, without overlap.
    const int32 index = dlg->GetRuleIndexSorted(category, ruleID);
    // Rules follow the categories and the General data node; rule data
    // nodes follow every rule.
    if (before >= 0 && index >= 0)
      number = data ? categories + rules + 5 + before + index : categories + 3 + before + index;
  }
  return data ? ProfileDlgRuleNodeID::RuleData(category, ruleID, number)
              : ProfileDlgRuleNodeID::Rule(category, ruleID, number);
}

NodeID_rv ProfileDlgRulesTreeViewAdapter::GetRootNode() const { return ProfileDlgRuleNodeID::Root(); }

// Works upwards from the category and rule ID held in the node; the root has no parent and gives
// an empty node.
NodeID_rv ProfileDlgRulesTreeViewAdapter::GetParentNode(const NodeID& node) const {
  const ProfileDlgRuleNodeID* n = RulesNode(node);
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  if (!n || !dlg) return NodeID();
  if (n->IsRootNode()) return NodeID();
  if (n->IsCategoryNode() || n->IsBaseCategoryNode()) return GetRootNode();
  if (n->IsRuleNode()) return CategoryNode(dlg.get(), n->GetCategory());
  if (n->IsRuleDataNode()) return RuleNode(dlg.get(), n->GetCategory(), n->GetRuleID(), false);
  if (n->IsGeneralDataNode()) return ProfileDlgRuleNodeID::BaseCategory();
  ZmAssertFail("ProfileDlgRulesTreeViewAdapter::GetParentNode, unexpected child node.");
  return NodeID();
}

int32 ProfileDlgRulesTreeViewAdapter::GetNumChildren(const NodeID& node) const {
  const ProfileDlgRuleNodeID* n = RulesNode(node);
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  if (!n || !dlg) return 0;
  // The extra child is the General node.
  if (n->IsRootNode()) return dlg->GetCategoryCount() + 1;
  if (n->IsBaseCategoryNode()) return 1;
  if (n->IsCategoryNode()) return dlg->GetRuleCount(n->GetCategory());
  // Must use the same test as GetChildIndex, or the tree would count a parameter row that it
  // cannot locate.
  if (n->IsRuleNode()) return HasParameters(dlg.get(), n->GetRuleID()) ? 1 : 0;
  return 0;
}

NodeID_rv ProfileDlgRulesTreeViewAdapter::GetNthChild(const NodeID& parent, int32 nth) const {
  const ProfileDlgRuleNodeID* n = RulesNode(parent);
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  if (!n || !dlg || nth < 0) return NodeID();
  if (n->IsRootNode()) {
    if (nth == 0) return ProfileDlgRuleNodeID::BaseCategory();
    // Positions 1 to the category count are categories, so nth equal to the count is still valid.
    if (nth > dlg->GetCategoryCount()) return NodeID();
    // The same number as CategoryNode gives, without searching for the index: child 3 is category
    // index 2 and gets number 4.
    return ProfileDlgRuleNodeID::Category(dlg->GetNthCategorySorted(nth - 1), 2 + nth - 1);
  }
  if (n->IsBaseCategoryNode()) {
    ZmAssert(nth == 0, "n==0");
    // The first number after the categories: with 5 of them they take 2 to 6, and the description
    // row gets 7.
    return nth == 0 ? ProfileDlgRuleNodeID::GeneralData(dlg->GetCategoryCount() + 2) : NodeID();
  }
  if (n->IsCategoryNode()) {
    const PreflightRuleID ruleID = dlg->GetNthRuleSorted(n->GetCategory(), nth);
    // An empty ID means that there is no nth rule, so no node is made for it.
    return ruleID.empty() ? NodeID() : RuleNode(dlg.get(), n->GetCategory(), ruleID, false);
  }
  if (n->IsRuleNode() && nth == 0) return RuleNode(dlg.get(), n->GetCategory(), n->GetRuleID(), true);
  return NodeID();
}

// The inverse of GetNthChild, with -1 for a node that is not a child of the given parent.
int32 ProfileDlgRulesTreeViewAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
  const ProfileDlgRuleNodeID* p = RulesNode(parent);
  const ProfileDlgRuleNodeID* c = RulesNode(child);
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  if (!p || !c || !dlg) return -1;
  if (p->IsRootNode()) {
    if (c->IsBaseCategoryNode()) return 0;
    if (!c->IsCategoryNode()) return -1;
    const int32 index = dlg->GetCategoryIndexSorted(c->GetCategory());
    // Shifted by one for the General node, while a failed lookup must stay -1 and not become 0,
    // which is General's position.
    return index < 0 ? -1 : index + 1;
  }
  if (p->IsCategoryNode()) {
    if (c->GetCategory() != p->GetCategory()) return -1;
    const int32 index = dlg->GetRuleIndexSorted(p->GetCategory(), c->GetRuleID());
    ZmAssert(index >= 0, "ProfileDlgRulesTreeViewAdapter::GetChildIndex, can't find rule in category.");
    return index;
  }
  if (p->IsBaseCategoryNode()) {
    ZmAssert(p->IsBaseCategoryNode(), "parentNode->IsBaseCategoryNode()");
    // The description row is recognised by its category together with an empty rule ID.
    const bool isData = c->GetCategory() == WideString(kBaseCategoryNode) && c->GetRuleID() == PreflightRuleID();
    ZmAssert(isData, "childNode->GetCategory () == kBaseCategoryNode && childNode->GetRuleID () == PreflightRuleID ()");
    return isData ? 0 : -1;
  }
  // A rule has at most one child, so a matching rule ID is enough to place it at 0.
  if (p->IsRuleNode()) return HasParameters(dlg.get(), p->GetRuleID()) && c->GetRuleID() == p->GetRuleID() ? 0 : -1;
  ZmAssertFail("Why are we being asked to find the child of a non-hierarchy node?");
  return -1;
}
