// A running host with the Prelumen plug-in loaded from the build's plug-ins
// folder, a database for rule objects, and the ways to get a rule's UI: the
// engine's registry (the real path), or a bare object of a rule class.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "layoria/core/DataBase.h"
#include "tests/support/HostTest.h"

namespace rulesui_test {

struct RuleObject {
  InterfacePtr<IPreflightRuleUI> fUI;
  InterfacePtr<IPreflightRuleData> fData;
  explicit operator bool() const { return fUI && fData; }
};

class RuleUITest : public testsupport::HostTest {
protected:
  RuleUITest() : HostTest({.fWithPlugIn = true}) {}
  void SetUp() override;
  void HostStopping() override { fDataBase.reset(); }

  InterfacePtr<IPreflightRuleRegistry> Registry() const;
  // The engine's rule of |cls|; empty when no registered rule has that class.
  std::string RuleIDOfClass(ClassID cls) const;
  // A rule created through the registry in the test database.
  RuleObject CreateRule(const std::string& ruleID);
  // A bare object of |cls| (no engine defaults): for what does not depend on the rule data.
  static RuleObject CreateObjectOfClass(ClassID cls);

  // Defines a class of the test's own (bindings given) and returns it.
  ClassID DefineTestClass(const std::string& name, const std::vector<std::pair<InterfaceID, ImplementationID>>& bindings);

  // Whether the string table of |locale| itself has |key| (no fallback).
  static bool HasTranslation(const std::string& locale, const std::string& key);

  std::unique_ptr<layoria::DataBase> fDataBase;
  ClassID fNextTestClass = 0x7D00;
};

}  // namespace rulesui_test
