// The order in which the rules tree shows categories and rules: the five
// built-in categories in a fixed order, then the registry's others in its
// order; within a category the rules by display name (as shown), equal names
// in registry order. A category's rules are sorted when first asked for and
// kept until the next Rebuild.
#pragma once

#include <map>
#include <vector>

#include "host/core/ZmString.h"
#include "host/preflight/PreflightTypes.h"

class IPreflightRuleRegistry;

class ProfileDlgRuleOrder {
public:
  // Takes the categories from |registry| and forgets every rule order.
  void Rebuild(const IPreflightRuleRegistry* registry);

  int32 GetCategoryCount() const;
  // Empty (with an assertion) out of range.
  ZmString GetNthCategory(int32 n) const;
  // -1 (with an assertion) for a category that is not shown.
  int32 GetCategoryIndex(const ZmString& category) const;

  int32 GetRuleCount(const IPreflightRuleRegistry* registry, const ZmString& category);
  // An empty ID (with an assertion) out of range.
  PreflightRuleID GetNthRule(const IPreflightRuleRegistry* registry, const ZmString& category, int32 n);
  int32 GetRuleIndex(const IPreflightRuleRegistry* registry, const ZmString& category, const PreflightRuleID& ruleID);

private:
  struct CategoryRules {
    bool fSorted = false;
    std::vector<PreflightRuleID> fRules;
  };
  // The category's rules in display order (sorted now if not yet); an
  // unknown category (with an assertion) has none.
  const std::vector<PreflightRuleID>& RulesOf(const IPreflightRuleRegistry* registry, const ZmString& category);

  std::map<ZmString, CategoryRules> fRulesSortedMap;
  std::vector<ZmString> fCategoriesSorted;
};
