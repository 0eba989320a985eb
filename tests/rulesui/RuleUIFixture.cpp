/*
 * Gives the rule UI tests their rule objects, made in one of two ways. CreateRule goes through the
 * preflight registry, which makes the rule in the database that SetUp opened, and then fetches
 * both interfaces by the UID it got back. CreateObjectOfClass asks the object model directly and
 * needs neither registry nor database. A step that fails in CreateRule leaves the RuleObject
 * empty, so a caller has to test it before using it.
 */
#include "tests/rulesui/RuleUIFixture.h"

#include "host/core/DebugAssert.h"
#include "host/core/IDataBase.h"
#include "host/core/IObjectModel.h"
#include "host/preflight/IPreflightManager.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/StringTables.h"

namespace rulesui_test {

void RuleUITest::SetUp() {
  HostTest::SetUp();
  // A fatal assertion in the base SetUp only returns from that function; without this check the
  // lines below would run on a host that did not start.
  if (HasFatalFailure()) return;
  fDataBase = std::make_unique<layoria::DataBase>(WideString("rule UI tests"));
  DebugAssertions::Clear();
}

// Asks the manager again on each call and gives a null pointer when there is no manager, so
// callers test the result.
InterfacePtr<IPreflightRuleRegistry> RuleUITest::Registry() const {
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  return InterfacePtr<IPreflightRuleRegistry>(manager ? manager->QueryRuleRegistry() : nullptr);
}

std::string RuleUITest::RuleIDOfClass(ClassID cls) const {
  auto registry = Registry();
  std::vector<PreflightRuleID> ruleIDs;
  if (registry) registry->GetRuleIDs(ruleIDs);
  // Without a registry the list is empty, so the loop body never touches the null pointer. When
  // several rules share a class, the first one listed wins.
  for (const PreflightRuleID& ruleID : ruleIDs)
    if (registry->GetRuleClass(ruleID) == cls) return ruleID.GetUTF8String();
  return std::string();
}

RuleObject RuleUITest::CreateRule(const std::string& ruleID) {
  RuleObject rule;
  auto registry = Registry();
  if (!registry) return rule;
  const UID uid = registry->CreateRule(WideString(ruleID), fDataBase.get());
  if (uid == kInvalidUID) return rule;
  rule.fUI.reset(fDataBase->InstantiateAs<IPreflightRuleUI>(uid));
  rule.fData.reset(fDataBase->InstantiateAs<IPreflightRuleData>(uid));
  return rule;
}

RuleObject RuleUITest::CreateObjectOfClass(ClassID cls) {
  RuleObject rule;
  InterfacePtr<IZmUnknown> boss(::CreateObject(cls, IID_IUNKNOWN));
  rule.fUI = InterfacePtr<IPreflightRuleUI>(boss, IID_IPREFLIGHTRULEUI);
  rule.fData = InterfacePtr<IPreflightRuleData>(boss, IID_IPREFLIGHTRULEDATA);
  return rule;
}

ClassID RuleUITest::DefineTestClass(const std::string& name,
                                    const std::vector<std::pair<InterfaceID, ImplementationID>>& bindings) {
  layoria::ClassDefinition definition;
  // The first class of a test gets 0x7D00, the next 0x7D01; gtest makes a new fixture for each
  // test, so the count starts again there.
  definition.fID = fNextTestClass++;
  definition.fName = name;
  for (const auto& [iid, impl] : bindings) definition.fInterfaces.push_back({iid, impl});
  std::string error;
  // A refused definition is reported with its error but does not stop the test: the ID is returned
  // all the same.
  EXPECT_TRUE(fApplication->GetObjectModel().GetClasses().Define(definition, &error)) << error;
  return definition.fID;
}

bool RuleUITest::HasTranslation(const std::string& locale, const std::string& key) {
  return layoria::StringTables::Instance().Lookup(locale, WideString(key)).has_value();
}

}  // namespace rulesui_test
