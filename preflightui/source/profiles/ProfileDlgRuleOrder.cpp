/*
 * Turns the registry's categories and rules into the stable positions that the rules tree counts
 * and looks up by. Rebuild runs first: it fixes the category order and gives each category an
 * empty, unsorted entry in the map. The count, nth and index calls for rules all go through
 * RulesOf, which fills an entry on first use, so a category that is not asked for costs no name
 * lookups. Positions hold until the next Rebuild.
 */
#include "preflightui/source/profiles/ProfileDlgRuleOrder.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightRuleRegistry.h"

namespace {
// The array order is the display order; Rebuild walks it from front to back.
const char* const kFixedCategoryOrder[] = {PreflightCategory::kLinks, PreflightCategory::kColor,
                                           PreflightCategory::kObjects, PreflightCategory::kText,
                                           PreflightCategory::kDocument};

// What the user reads for a rule: its display name, translated.
ZmString ShownName(const IPreflightRuleRegistry* registry, const PreflightRuleID& ruleID) {
  // Sorting by the translated name makes the order depend on the language in use when a category
  // is first sorted.
  ZmString name = registry->GetRuleDisplayName(ruleID);
  name.Translate();
  return name;
}
}  // namespace

void ProfileDlgRuleOrder::Rebuild(const IPreflightRuleRegistry* registry) {
  fCategoriesSorted.clear();
  fRulesSortedMap.clear();
  // Without a registry both containers stay empty, so no category is known.
  if (!registry) return;
  std::vector<ZmString> remaining;
  registry->GetCategories(remaining);
  for (const char* fixed : kFixedCategoryOrder) {
    auto known = std::find(remaining.begin(), remaining.end(), ZmString(fixed));
    // A built-in category that the registry does not report gets no place. With Text, X and Links
    // reported, the result is Links, Text, X.
    if (known == remaining.end()) continue;
    fCategoriesSorted.push_back(*known);
    // Erasing comes after the copy because it invalidates the iterator; what is left over is
    // appended below.
    remaining.erase(known);
  }
  fCategoriesSorted.insert(fCategoriesSorted.end(), remaining.begin(), remaining.end());
  // The empty entries let RulesOf tell a known category from an unknown one.
  for (const ZmString& category : fCategoriesSorted) fRulesSortedMap[category] = CategoryRules();
}

int32 ProfileDlgRuleOrder::GetCategoryCount() const {
  ZmAssert(!fCategoriesSorted.empty(), "fCategoriesSorted.size () > 0");
  return static_cast<int32>(fCategoriesSorted.size());
}

ZmString ProfileDlgRuleOrder::GetNthCategory(int32 n) const {
  // The range is tested before the cast, which would turn a negative n into a huge index.
  if (n < 0 || n >= static_cast<int32>(fCategoriesSorted.size())) {
    ZmAssertFail("n >= 0 && n < fCategoriesSorted.size ()");
    return ZmString();
  }
  return fCategoriesSorted[static_cast<std::size_t>(n)];
}

int32 ProfileDlgRuleOrder::GetCategoryIndex(const ZmString& category) const {
  auto it = std::find(fCategoriesSorted.begin(), fCategoriesSorted.end(), category);
  if (it == fCategoriesSorted.end()) {
    ZmAssertFail("ProfileDlgUtils::GetCategoryIndexSorted, can't find category.");
    return -1;
  }
  return static_cast<int32>(it - fCategoriesSorted.begin());
}

const std::vector<PreflightRuleID>& ProfileDlgRuleOrder::RulesOf(const IPreflightRuleRegistry* registry,
                                                                 const ZmString& category) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<PreflightRuleID> kNone;
  auto item = fRulesSortedMap.find(category);
  if (item == fRulesSortedMap.end()) {
    ZmAssertFail("item != fRulesSortedMap.end ()");
    return kNone;
  }
  CategoryRules& entry = item->second;
  // An unsorted entry asked for without a registry is returned empty and stays unmarked, so a
  // later call with a registry still fills it.
  if (entry.fSorted || !registry) return entry.fRules;
  // Marked before the fetch, so a category without rules is not fetched again until Rebuild.
  entry.fSorted = true;
  std::vector<PreflightRuleID> rules;
  registry->GetCategoryRuleIDs(category, rules);
  ZmAssert(!rules.empty(), "rules.size () > 0");
  // Insertion by display name: a rule goes before the first placed rule
  // whose name is greater, so that equal names keep the registry's order.
  std::vector<ZmString> names;
  for (const PreflightRuleID& rule : rules) {
    const ZmString name = ShownName(registry, rule);
    // With Bleed and Fonts placed, a second Bleed lands at position 1, behind its equal.
    auto at = std::upper_bound(names.begin(), names.end(), name);
    // The offset must be taken before the insertion into names, which invalidates the iterator.
    // Both vectors grow at the same position, so names[i] stays the name of fRules[i].
    entry.fRules.insert(entry.fRules.begin() + (at - names.begin()), rule);
    names.insert(at, name);
  }
  return entry.fRules;
}

int32 ProfileDlgRuleOrder::GetRuleCount(const IPreflightRuleRegistry* registry, const ZmString& category) {
  return static_cast<int32>(RulesOf(registry, category).size());
}

PreflightRuleID ProfileDlgRuleOrder::GetNthRule(const IPreflightRuleRegistry* registry, const ZmString& category,
                                                int32 n) {
  const std::vector<PreflightRuleID>& rules = RulesOf(registry, category);
  if (n < 0 || n >= static_cast<int32>(rules.size())) {
    ZmAssertFail("nth >= 0 && nth < rules.size ()");
    return PreflightRuleID();
  }
  return rules[static_cast<std::size_t>(n)];
}

int32 ProfileDlgRuleOrder::GetRuleIndex(const IPreflightRuleRegistry* registry, const ZmString& category,
                                        const PreflightRuleID& ruleID) {
  const std::vector<PreflightRuleID>& rules = RulesOf(registry, category);
  auto it = std::find(rules.begin(), rules.end(), ruleID);
  // A missing rule gives -1 without an assertion, unlike a missing category.
  return it == rules.end() ? -1 : static_cast<int32>(it - rules.begin());
}
