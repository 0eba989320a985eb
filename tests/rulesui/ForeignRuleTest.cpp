// Rule objects that are not native rules with a handler: one whose class
// binds no handler, a script-based rule, and a rule whose plug-in supplies
// its table through IPreflightRuleUIParamTable.
#include <cmath>
#include <functional>
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/preflight/ui/IPreflightRuleUIParamTable.h"
#include "host/ui/IControlView.h"
#include "layoria/core/ObjectModel.h"
#include "plugin/PrelumenImplIDs.h"
#include "tests/rulesui/RuleUIFixture.h"
#include "tests/support/Install.h"

namespace rulesui_test {
namespace {

// A string is a value that a numeric bound cannot equal, so a call that writes to its output
// arguments when it should not is noticed.
const ScriptData kUntouched("untouched");

// What a call answered, in words, and whether it raised |assertion|.
struct Call {
  const char* fName;
  std::function<std::string(const IPreflightRuleUI&)> fRun;
  std::string fAnswer;
  const char* fAssertion;  // null: none
};

std::string Text(bool b) { return b ? "true" : "false"; }

// Clears the recorded assertions before each call, so a count belongs to that call alone, and
// expects exactly one or none. Assertions raised while the rule object was created are lost here,
// so a test that cares about them has to check them first.
void RunCalls(const IPreflightRuleUI& ui, const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    SCOPED_TRACE(call.fName);
    DebugAssertions::Clear();
    EXPECT_EQ(call.fRun(ui), call.fAnswer);
    if (call.fAssertion) {
      EXPECT_EQ(DebugAssertions::Count(), 1u);
      EXPECT_TRUE(DebugAssertions::WasRaised(call.fAssertion));
    } else {
      EXPECT_EQ(DebugAssertions::Count(), 0u);
    }
  }
}

// Pairs answers with operations by position: answers[0] belongs to HasDataParameters, answers[1]
// to CreateCustomPanel, and so on. Adding or moving an operation means changing the lists in the
// tests alike. A shorter list tests just the first operations and surplus answers are dropped,
// without a failure in either case.
std::vector<Call> EveryOperation(const std::vector<std::pair<std::string, const char*>>& answers) {
  // Each function turns its result into text, so one runner can compare bools, strings, numbers
  // and pointers. Strings are put in single quotes, which makes an empty one show as ''.
  static const std::vector<std::pair<const char*, std::function<std::string(const IPreflightRuleUI&)>>> kOperations = {
      {"HasDataParameters", [](const IPreflightRuleUI& ui) { return Text(ui.HasDataParameters()); }},
      {"CreateCustomPanel",
       [](const IPreflightRuleUI& ui) {
         InterfacePtr<IControlView> panel(ui.CreateCustomPanel(nullptr));
         return std::string(panel ? "panel" : "nil");
       }},
      {"UpdateCustomPanel", [](const IPreflightRuleUI& ui) { return Text(ui.UpdateCustomPanel(nullptr, nullptr)); }},
      {"ApplyCustomPanel", [](const IPreflightRuleUI& ui) { return Text(ui.ApplyCustomPanel(nullptr, nullptr)); }},
      {"GetDataParemeterDescription",
       [](const IPreflightRuleUI& ui) { return "'" + ui.GetDataParemeterDescription(ZmString("a")).GetUTF8String() + "'"; }},
      {"GetDataParemeterUnitType",
       [](const IPreflightRuleUI& ui) { return std::to_string(ui.GetDataParemeterUnitType(ZmString("a"))); }},
      {"GetDataParemeterRange",
       [](const IPreflightRuleUI& ui) {
         ScriptData maxData = kUntouched, minData = kUntouched;
         return Text(ui.GetDataParemeterRange(ZmString("a"), maxData, minData));
       }},
      {"ValidateParameterData",
       [](const IPreflightRuleUI& ui) {
         ZmString message;
         return Text(ui.ValidateParameterData(ZmString("a"), ScriptData(int32{1}), message));
       }},
      {"GetDataParemeterMapping",
       [](const IPreflightRuleUI& ui) {
         std::vector<ScriptData> values, labels;
         return Text(ui.GetDataParemeterMapping(ZmString("a"), values, labels));
       }},
      {"GetDataParamRoot", [](const IPreflightRuleUI& ui) { return "'" + ui.GetDataParamRoot().GetUTF8String() + "'"; }},
      {"GetDataParamParent",
       [](const IPreflightRuleUI& ui) {
         ZmString parent;
         return Text(ui.GetDataParamParent(ZmString("a"), parent));
       }},
      {"GetDataParamDirectChildren",
       [](const IPreflightRuleUI& ui) {
         std::vector<ZmString> children;
         return Text(ui.GetDataParamDirectChildren(ZmString(), children));
       }},
  };
  std::vector<Call> calls;
  for (std::size_t i = 0; i < kOperations.size() && i < answers.size(); ++i)
    calls.push_back({kOperations[i].first, kOperations[i].second, answers[i].first, answers[i].second});
  return calls;
}

TEST_F(RuleUITest, RuleObjectWithoutHandlerAssertsAndAnswersNeutrally) {
  // The base rule class carries the forwarder but no handler.
  const RuleObject rule = CreateObjectOfClass(kPreflightRuleBoss);
  // Has to be fatal, since the code below dereferences rule.fUI.
  ASSERT_TRUE(rule);
  // The text announces a crash, yet the call has to return: the answers below are false, nil, an
  // empty string or -1, and each call raises this assertion exactly once.
  const char* kNoHandler = "Must have a IPreflightNativeRuleUIHandler interface on the boss! I shall now crash.";
  RunCalls(*rule.fUI, EveryOperation({{"false", kNoHandler},
                                      {"nil", kNoHandler},
                                      {"false", kNoHandler},
                                      {"false", kNoHandler},
                                      {"''", kNoHandler},
                                      {"-1", kNoHandler},
                                      {"false", kNoHandler},
                                      {"false", kNoHandler},
                                      {"false", kNoHandler},
                                      {"''", kNoHandler},
                                      {"false", kNoHandler},
                                      {"false", kNoHandler}}));
}

TEST_F(RuleUITest, ScriptRuleUIShowsNoParameters) {
  const ClassID cls = DefineTestClass("kScriptRuleTestBoss", {{IID_IPREFLIGHTRULEINFO, kPreflightRuleInfoImpl},
                                                              {IID_IPREFLIGHTRULEDATA, kPreflightRuleDataImpl},
                                                              {IID_IPREFLIGHTRULEUI, kPreflightScriptRuleUIImpl}});
  const RuleObject rule = CreateObjectOfClass(cls);
  ASSERT_TRUE(rule);
  // Raised by the constructor, and checked here because RunCalls clears it before its first call.
  EXPECT_TRUE(DebugAssertions::WasRaised(
      "PreflightScriptRuleUI::PreflightScriptRuleUI, Not implemented for Script-based rules."));
  // ValidateParameterData answers true where the rest answer false or nothing: a value is
  // accepted, though no parameter is shown. The calls with nullptr are expected to stay silent.
  std::vector<std::pair<std::string, const char*>> answers = {
      {"false", nullptr},
      {"nil", nullptr},
      {"false", nullptr},
      {"false", nullptr},
      {"''", "PreflightScriptRuleUI::GetDataParemeterDescription, Not supported for Script-based rules."},
      {"-1", "PreflightScriptRuleUI::GetDataParemeterUnitType, Not supported for Script-based rules."},
      {"false", "PreflightScriptRuleUI::GetDataParemeterRange, Not supported for Script-based rules."},
      {"true", nullptr},
      {"false", "PreflightScriptRuleUI::GetDataParemeterMapping, Not supported for Script-based rules."},
      {"''", nullptr},
      {"false", "PreflightScriptRuleUI::GetDataParamParent, Not supported for Script-based rules."},
      {"false", "PreflightScriptRuleUI::GetDataParamDirectChildren, Not supported for Script-based rules."}};
  RunCalls(*rule.fUI, EveryOperation(answers));
}

// A table that another plug-in supplies, and the implementation that offers it.
const PreflightRuleUIParamEntry* gSuppliedTable = nullptr;
// Goes with gSuppliedTable, and the two must change together, since a count that is too large
// would let a reader run past the table's end. They are globals because the implementation's
// constructor takes just the boss and has no way to receive a table.
int32 gSuppliedCount = 0;

// Hands out whatever table the two globals hold when it is called. The table stays the test's own,
// and outside the fixture the answer is a null pointer and a count of 0.
class SuppliedParamTable final : public CZmUnknown<IPreflightRuleUIParamTable> {
public:
  explicit SuppliedParamTable(IZmUnknown* boss) : CZmUnknown<IPreflightRuleUIParamTable>(boss) {}
  ~SuppliedParamTable() override = default;
  const PreflightRuleUIParamEntry* GetParamTable(int32* count) const override {
    *count = gSuppliedCount;
    return gSuppliedTable;
  }
};

constexpr PluginID kSupplierPlugIn = 0x7D00;
constexpr ImplementationID kSuppliedParamTableImpl = 0x7D10;

// The order of the rows is the order expected among children: weight comes last here, yet is the
// second top-level key after check_enabled. The bounds of big32, small32 and big16 go beyond the
// integer types that CreateSuppliedRule stores under those keys, so asking for their ranges
// exercises the conversion.
const PreflightRuleUIParamEntry kSuppliedTable[] = {
    {"check_enabled", "kSupplierCheckLabel", kParamUnitNone, 0, 0, ""},
    {"limit", "", kParamUnitNone, 5, 0, "check_enabled"},  // maximum 0: no range, whatever the minimum
    {"kSupplierGroup", "", kParamUnitEdgeGroup, 0, 0, "check_enabled"},
    {"big32", "", kParamUnitHorizontal, -3.7, 1e10, "kSupplierGroup"},
    {"small32", "", kParamUnitHorizontal, -1e10, -2.5, "kSupplierGroup"},
    {"big16", "", kParamUnitVertical, -40000, 40000, "kSupplierGroup"},
    {"weight", "", kParamUnitStrokeWeight, 0.25, 12.5, ""},
};

class SuppliedTableTest : public RuleUITest {
protected:
  void SetUp() override {
    RuleUITest::SetUp();
    // A fatal failure in the base SetUp returns from that function only, so without this check the
    // code below would go on with an application that may not be set up.
    if (HasFatalFailure()) return;
    testsupport::Install<SuppliedParamTable>(App().GetObjectModel(), kSupplierPlugIn, kSuppliedParamTableImpl);
    gSuppliedTable = kSuppliedTable;
    gSuppliedCount = static_cast<int32>(std::size(kSuppliedTable));
  }
  // GoogleTest calls this even after SetUp failed. The globals are reset so that no later test
  // sees this table.
  void TearDown() override {
    gSuppliedTable = nullptr;
    gSuppliedCount = 0;
    RuleUITest::TearDown();
  }

  // A rule object as the supplying plug-in would define it; |withTable| false leaves its table out.
  RuleObject CreateSuppliedRule(bool withTable) {
    std::vector<std::pair<InterfaceID, ImplementationID>> bindings = {
        {IID_IPREFLIGHTRULEINFO, kPreflightRuleInfoImpl},
        {IID_IPREFLIGHTRULEDATA, kPreflightRuleDataImpl},
        {IID_IPREFLIGHTRULEUI, kPreflightNativeRuleUIImpl},
        {IID_IPREFLIGHTNATIVERULEUIHANDLER, kPreflightRuleUIParamTableDrivenImpl}};
    // Leaving the binding out, with the same handler in place, is what makes the handler fall back
    // to the keys of the rule data.
    if (withTable) bindings.push_back({IID_IPREFLIGHTRULEUIPARAMTABLE, kSuppliedParamTableImpl});
    RuleObject rule = CreateObjectOfClass(DefineTestClass(withTable ? "kSuppliedRuleBoss" : "kTablelessRuleBoss", bindings));
    if (rule) {
      // The stored type decides the type of the range bounds, so big16 must be written as int16
      // and weight as a real. The order of these calls matters as well: without a table the keys
      // are expected in this order. kSupplierGroup gets no value, being a group.
      rule.fData->SetData(WideString("check_enabled"), ScriptData(true));
      rule.fData->SetData(WideString("limit"), ScriptData(int32{7}));
      rule.fData->SetData(WideString("big32"), ScriptData(int32{0}));
      rule.fData->SetData(WideString("small32"), ScriptData(int32{0}));
      rule.fData->SetData(WideString("big16"), ScriptData(int16{0}));
      rule.fData->SetData(WideString("weight"), ScriptData(ZmReal{1}));
    }
    return rule;
  }
};

std::vector<std::string> ChildrenOf(const RuleObject& rule, const char* key) {
  std::vector<ZmString> children;
  rule.fUI->GetDataParamDirectChildren(ZmString(key), children);
  std::vector<std::string> texts;
  for (const ZmString& child : children) texts.push_back(child.GetUTF8String());
  return texts;
}

TEST_F(SuppliedTableTest, SuppliedTableDrivesTheAnswers) {
  const RuleObject rule = CreateSuppliedRule(true);
  ASSERT_TRUE(rule);
  EXPECT_TRUE(rule.fUI->HasDataParameters());
  EXPECT_EQ(ChildrenOf(rule, ""), (std::vector<std::string>{"check_enabled", "weight"}));
  EXPECT_EQ(ChildrenOf(rule, "check_enabled"), (std::vector<std::string>{"limit", "kSupplierGroup"}));
  EXPECT_EQ(ChildrenOf(rule, "kSupplierGroup"), (std::vector<std::string>{"big32", "small32", "big16"}));
  EXPECT_EQ(rule.fUI->GetDataParemeterDescription(ZmString("check_enabled")).GetUTF8String(), "kSupplierCheckLabel");
  EXPECT_EQ(rule.fUI->GetDataParemeterUnitType(ZmString("weight")), kParamUnitStrokeWeight);

  // The maximum is the first output. limit has minimum 5 and maximum 0, so it has no range and
  // both variables must keep their text; weight then overwrites the same two with 12.5 and 0.25.
  ScriptData maxData = kUntouched, minData = kUntouched;
  EXPECT_FALSE(rule.fUI->GetDataParemeterRange(ZmString("limit"), maxData, minData));
  EXPECT_EQ(maxData, kUntouched);
  EXPECT_EQ(minData, kUntouched);
  EXPECT_TRUE(rule.fUI->GetDataParemeterRange(ZmString("weight"), maxData, minData));
  EXPECT_EQ(maxData, ScriptData(ZmReal{12.5}));
  EXPECT_EQ(minData, ScriptData(ZmReal{0.25}));
  EXPECT_EQ(DebugAssertions::Count(), 0u);
}

// Bounds beyond a type's range give the nearest value, with the assertion;
// within it they are truncated toward zero.
TEST_F(SuppliedTableTest, BoundsAreConvertedToTheStoredIntegerType) {
  const RuleObject rule = CreateSuppliedRule(true);
  ASSERT_TRUE(rule);
  struct Case {
    const char* fKey;
    ScriptData fMaximum, fMinimum;
    std::vector<std::string> fAssertions;
  };
  // For big32, the maximum 1e10 is held at 2147483647 with an assertion, and the minimum -3.7
  // loses its fraction to become -3 without one. small32 is the mirror image: -2.5 gives -2, and
  // -1e10 gives the lowest int32, written as a subtraction because 2147483648 does not fit a
  // 32-bit int literal. big16 overshoots at both ends, so 40000 and -40000 give 32767 and -32768
  // with two assertions.
  const Case cases[] = {
      {"big32", ScriptData(int32{2147483647}), ScriptData(int32{-3}),
       {"Value 10000000000.0000 is too large to convert to int32"}},
      {"small32", ScriptData(int32{-2}), ScriptData(int32{-2147483647 - 1}),
       {"Value -10000000000.0000 is too small to convert to int32"}},
      {"big16", ScriptData(int16{32767}), ScriptData(int16{-32768}),
       {"r.fRealValue <= kMaxInt16", "r.fRealValue >= kMinInt16"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fKey);
    DebugAssertions::Clear();
    ScriptData maxData, minData;
    EXPECT_TRUE(rule.fUI->GetDataParemeterRange(ZmString(c.fKey), maxData, minData));
    EXPECT_EQ(maxData, c.fMaximum) << maxData.Describe();
    EXPECT_EQ(minData, c.fMinimum) << minData.Describe();
    EXPECT_EQ(DebugAssertions::Count(), c.fAssertions.size());
    for (const std::string& text : c.fAssertions) EXPECT_TRUE(DebugAssertions::WasRaised(text)) << text;
  }
}

TEST_F(SuppliedTableTest, WithoutTheTableInterfaceTheRuleDataKeysAreShown) {
  const RuleObject rule = CreateSuppliedRule(false);
  ASSERT_TRUE(rule);
  // The same data as in the table test, now as a flat list: no group, no nesting, and the keys in
  // the order they were set.
  EXPECT_EQ(ChildrenOf(rule, ""), (std::vector<std::string>{"check_enabled", "limit", "big32", "small32", "big16", "weight"}));
  EXPECT_EQ(rule.fUI->GetDataParemeterDescription(ZmString("check_enabled")).GetUTF8String(), "check_enabled");
  // The old text must be cleared: true with an empty parent means that the key is at the top
  // level.
  ZmString parent("stale");
  EXPECT_TRUE(rule.fUI->GetDataParamParent(ZmString("big16"), parent));
  EXPECT_TRUE(parent.empty());
}

}  // namespace
}  // namespace rulesui_test
