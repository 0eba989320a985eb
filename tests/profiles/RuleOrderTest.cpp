// The order of the rules tree: categories in their fixed order, then the
// registry's others; rules by the name the user reads, equal names in
// registry order.
#include <gtest/gtest.h>

#include <functional>

#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "preflightui/source/profiles/ProfileDlgRuleOrder.h"
#include "tests/profiles/RefusedCalls.h"

namespace profilestest {
namespace {

using Names = std::vector<std::string>;

// A registry of a few rules: categories in the order given, and for each
// rule its category and display name.
class TableRegistry final : public IPreflightRuleRegistry {
public:
  // The ID is what Find looks up; names may repeat, which the test of equal names depends on.
  struct Rule {
    const char* fID;
    const char* fCategory;
    const char* fName;
  };
  TableRegistry(Names categories, std::vector<Rule> rules)
      : fCategories(std::move(categories)), fRules(std::move(rules)) {}

  IZmUnknown* QueryInterface(InterfaceID) const override { return nullptr; }
  // The registries are local variables of the tests, so counting references does nothing and a
  // release can't delete them.
  void AddRef() const override {}
  void Release() const override {}

  int32 GetRuleCount() const override { return static_cast<int32>(fRules.size()); }
  void GetRuleIDs(std::vector<PreflightRuleID>& ids) const override {
    for (const Rule& rule : fRules) ids.emplace_back(rule.fID);
  }
  bool IsRegistered(const PreflightRuleID& id) const override { return Find(id) != nullptr; }
  IPreflightRuleInfo* QueryRuleInfo(const PreflightRuleID&) const override { return nullptr; }
  ZmString GetRuleDisplayName(const PreflightRuleID& id) const override {
    const Rule* rule = Find(id);
    // The name is marked as not to be translated, so the sort works on the text written in the
    // table. An unknown ID gives an empty name.
    return rule ? ZmString(rule->fName, ZmString::kNoTranslate) : ZmString();
  }
  ZmString GetRuleCategory(const PreflightRuleID& id) const override {
    const Rule* rule = Find(id);
    return rule ? ZmString(rule->fCategory) : ZmString();
  }
  ClassID GetRuleClass(const PreflightRuleID&) const override { return kInvalidClass; }
  void GetRuleDefaultData(const PreflightRuleID&, std::vector<std::pair<WideString, ScriptData>>&) const override {}
  void GetCategories(std::vector<ZmString>& categories) const override {
    for (const std::string& category : fCategories) categories.emplace_back(category);
  }
  // Appends to |ids| in table order. That is the registry order which has to survive among rules
  // of equal name.
  void GetCategoryRuleIDs(const ZmString& category, std::vector<PreflightRuleID>& ids) const override {
    for (const Rule& rule : fRules)
      if (category == WideString(rule.fCategory)) ids.emplace_back(rule.fID);
  }
  UID CreateRule(const PreflightRuleID&, IDataBase*, int32) const override { return kInvalidUID; }

private:
  // The result points into fRules, which does not change after construction, so it holds as long
  // as the registry does. If an ID stood in the table twice, the first row would win.
  const Rule* Find(const PreflightRuleID& id) const {
    for (const Rule& rule : fRules)
      if (id == WideString(rule.fID)) return &rule;
    return nullptr;
  }
  Names fCategories;
  std::vector<Rule> fRules;
};

// Meant for an order that has been rebuilt: before that the count is 0 and raises an assertion.
Names CategoriesOf(const ProfileDlgRuleOrder& order) {
  Names names;
  for (int32 n = 0; n < order.GetCategoryCount(); ++n) names.push_back(order.GetNthCategory(n).GetUTF8String());
  return names;
}

// Reads the count and then the rules by position, so the result shows the order as the tree would
// walk it. A category that is unknown or has no rules raises an assertion on the count, so callers
// name one that has rules.
Names RulesOf(ProfileDlgRuleOrder& order, const IPreflightRuleRegistry* registry, const char* category) {
  Names rules;
  for (int32 n = 0; n < order.GetRuleCount(registry, ZmString(category)); ++n)
    rules.push_back(order.GetNthRule(registry, ZmString(category), n).GetUTF8String());
  return rules;
}

TEST(RuleOrderTest, CategoriesComeInTheFixedOrderThenTheRegistrysOthers) {
  struct Case {
    const char* fWhat;
    Names fRegistry;
    Names fShown;
  };
  // In the second case colour is absent and leaves no gap: links, objects, text and document take
  // 0 to 3, then Zeta and Alpha take 4 and 5, as the registry has them and not by alphabet.
  const Case cases[] = {
      {"all five, in another order",
       {"kTextRuleCategory", "kDocumentRuleCategory", "kLinksRuleCategory", "kObjectsRuleCategory",
        "kColorRuleCategory"},
       {"kLinksRuleCategory", "kColorRuleCategory", "kObjectsRuleCategory", "kTextRuleCategory",
        "kDocumentRuleCategory"}},
      {"without colour, with a plug-in's categories",
       {"kZetaCategory", "kDocumentRuleCategory", "kAlphaCategory", "kTextRuleCategory", "kLinksRuleCategory",
        "kObjectsRuleCategory"},
       {"kLinksRuleCategory", "kObjectsRuleCategory", "kTextRuleCategory", "kDocumentRuleCategory", "kZetaCategory",
        "kAlphaCategory"}},
      {"only others", {"kB", "kA"}, {"kB", "kA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    // No rules are needed here, because a category is listed even when it has none.
    TableRegistry registry(c.fRegistry, {});
    ProfileDlgRuleOrder order;
    order.Rebuild(&registry);
    EXPECT_EQ(CategoriesOf(order), c.fShown);
    // Looking up a category must give back the position it was listed at, for the fixed categories
    // and the added ones alike.
    for (int32 n = 0; n < static_cast<int32>(c.fShown.size()); ++n)
      EXPECT_EQ(order.GetCategoryIndex(ZmString(c.fShown[static_cast<std::size_t>(n)])), n);
  }
}

TEST(RuleOrderTest, RulesAreSortedByNameWithEqualNamesInRegistryOrder) {
  // The text rules sort to Apostrophes (r5), Fonts (r2, r6), Overset (r1, r4). Each pair of equal
  // names stands apart in the table, so a sort that did not keep registry order could swap them.
  TableRegistry registry({"kTextRuleCategory", "kLinksRuleCategory"}, {{"r1", "kTextRuleCategory", "Overset"},
                                                                       {"r2", "kTextRuleCategory", "Fonts"},
                                                                       {"r3", "kLinksRuleCategory", "Links"},
                                                                       {"r4", "kTextRuleCategory", "Overset"},
                                                                       {"r5", "kTextRuleCategory", "Apostrophes"},
                                                                       {"r6", "kTextRuleCategory", "Fonts"}});
  ProfileDlgRuleOrder order;
  order.Rebuild(&registry);
  EXPECT_EQ(RulesOf(order, &registry, "kTextRuleCategory"), (Names{"r5", "r2", "r6", "r1", "r4"}));
  EXPECT_EQ(RulesOf(order, &registry, "kLinksRuleCategory"), (Names{"r3"}));
  // Behind r5 and r2, r6 is at index 2. The rule r3 is registered, but under links, so within the
  // text category it gives -1.
  EXPECT_EQ(order.GetRuleIndex(&registry, ZmString("kTextRuleCategory"), PreflightRuleID("r6")), 2);
  EXPECT_EQ(order.GetRuleIndex(&registry, ZmString("kTextRuleCategory"), PreflightRuleID("r3")), -1);
}

TEST(RuleOrderTest, WhatIsNotThereIsRefusedWithItsAssertion) {
  // One category has a rule and one has none, so that an empty category can be told from an
  // unknown one: they raise different assertions.
  TableRegistry registry({"kTextRuleCategory", "kEmptyCategory"}, {{"r1", "kTextRuleCategory", "Overset"}});
  ProfileDlgRuleOrder order;
  // The calls share one |order| and run from top to bottom. The first needs it not yet built, the
  // second rebuilds it, and those after it work on that rebuild, so moving an entry changes what
  // it tests.
  ExpectRefused({
      {"no categories before the first rebuild", [&] { return order.GetCategoryCount() == 0; },
       "fCategoriesSorted.size () > 0"},
      {"an unknown category's index",
       [&] {
         order.Rebuild(&registry);
         return order.GetCategoryIndex(ZmString("kColorRuleCategory")) == -1;
       },
       "ProfileDlgUtils::GetCategoryIndexSorted, can't find category."},
      {"the rules of an unknown category", [&] { return order.GetRuleCount(&registry, ZmString("kNoCategory")) == 0; },
       "item != fRulesSortedMap.end ()"},
      {"a category without rules", [&] { return order.GetRuleCount(&registry, ZmString("kEmptyCategory")) == 0; },
       "rules.size () > 0"},
      {"a rule past the end", [&] { return order.GetNthRule(&registry, ZmString("kTextRuleCategory"), 1).empty(); },
       "nth >= 0 && nth < rules.size ()"},
  });
}

TEST(RuleOrderTest, ARebuildTakesTheRegistryAgain) {
  TableRegistry before({"kTextRuleCategory"}, {{"r1", "kTextRuleCategory", "B"}, {"r2", "kTextRuleCategory", "A"}});
  TableRegistry after(
      {"kLinksRuleCategory", "kTextRuleCategory"},
      {{"r1", "kTextRuleCategory", "B"}, {"r3", "kTextRuleCategory", "C"}, {"r4", "kLinksRuleCategory", "D"}});
  ProfileDlgRuleOrder order;
  order.Rebuild(&before);
  // A belongs to r2 and B to r1, so sorting turns the registry's order round.
  EXPECT_EQ(RulesOf(order, &before, "kTextRuleCategory"), (Names{"r2", "r1"}));
  // Kept until the next rebuild, whatever is asked.
  EXPECT_EQ(RulesOf(order, &after, "kTextRuleCategory"), (Names{"r2", "r1"}));
  // With the new registry r2 is gone and r3 has come: B and C give r1, r3. The rule r4 goes under
  // links, a category the first registry did not have.
  order.Rebuild(&after);
  EXPECT_EQ(CategoriesOf(order), (Names{"kLinksRuleCategory", "kTextRuleCategory"}));
  EXPECT_EQ(RulesOf(order, &after, "kTextRuleCategory"), (Names{"r1", "r3"}));
}

}  // namespace
}  // namespace profilestest
