// Every native rule class binds its own handler, and every handler
// describes the rule data that the engine's rule really holds: the tree from
// the root (children in order, parents), labels and their translations, unit
// types, ranges in the rule data's own types and choice lists.
#include <algorithm>
#include <cmath>
#include <set>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "host/ui/IControlView.h"
#include "layoria/core/ObjectModel.h"
#include "tests/rulesui/ExpectedRuleUI.h"
#include "tests/rulesui/RuleUIFixture.h"

namespace rulesui_test {
namespace {

// Compares what the UI of each native rule says about its parameters with the expectations in
// ExpectedRuleUIs, one run for each entry. DescribeTheEngineRule creates the engine's rule, picks
// its checks by the kind of handler, and uses WalkTable and CheckParam to hold the answers of fUI
// against both the expectations and the types and values in fData. The binding test checks the
// same entries at the level of the class, without creating a rule. The last test goes the other
// way, from the class registry to the expectations, so a rule class without an entry fails there.
// Keys are compared as plain strings, in order.
std::vector<std::string> Texts(const std::vector<ZmString>& keys) {
  std::vector<std::string> texts;
  for (const ZmString& key : keys) texts.push_back(key.GetUTF8String());
  return texts;
}

// Group keys only hold other parameters together and have no value in the rule data, so the checks
// of stored types and of the rule's own keys leave them out.
bool IsGroup(int32 unit) { return unit == kParamUnitEdgeGroup || unit == kParamUnitSizeGroup || unit == kParamUnitGroup; }

// A bound of the table as the rule data's type holds it.
ScriptData Bound(double value, ScriptDataType type) {
  // Stays empty for a type that is none of these three. Integer types lose the fraction: a bound
  // of 0.25 becomes 0 as int32 and stays 0.25 as a real.
  ScriptData data;
  if (type == ScriptData::s_int16) data.SetInt16(static_cast<int16>(std::trunc(value)));
  if (type == ScriptData::s_int32) data.SetInt32(static_cast<int32>(std::trunc(value)));
  if (type == ScriptData::s_real) data.SetReal(value);
  return data;
}

const ScriptData kUntouched("untouched");

class RuleParameters : public RuleUITest, public ::testing::WithParamInterface<ExpectedRuleUI> {
protected:
  // The children each key must have: the records that name it, in table order.
  static std::vector<std::string> ExpectedChildren(const ExpectedRuleUI& rule, const std::string& key) {
    std::vector<std::string> children;
    for (const ExpectedParam& param : rule.fParams)
      if (key == param.fParent) children.emplace_back(param.fKey);
    return children;
  }

  // Null means that the parameter offers no choices, and its mapping call is then expected to
  // return false. The pointer leads into the rule's own list, so it is good only as long as the
  // rule.
  static const ExpectedChoices* ChoicesOf(const ExpectedRuleUI& rule, const std::string& key) {
    for (const ExpectedChoices& choices : rule.fChoices)
      if (key == choices.fKey) return &choices;
    return nullptr;
  }

  // A label that is its own key (a handler without a table) is shown as it is.
  void ExpectLabelTranslated(const std::string& label, const std::string& key = std::string()) {
    // An empty label has nothing to translate, and a label equal to its key is left to the caller.
    if (label.empty() || label == key) return;
    EXPECT_TRUE(HasTranslation("en_US", label)) << label << " has no English text";
    EXPECT_TRUE(HasTranslation("he_IL", label)) << label << " has no Hebrew text";
  }

  // Walks the tree from |key| down and checks each child against the table.
  void WalkTable(const ExpectedRuleUI& rule, const RuleObject& object, const std::string& key, int depth) {
    // The root is at depth 0, so keys down to depth 7 are walked. The limit ends the recursion if
    // a key in the expectations leads back to itself.
    ASSERT_LT(depth, 8) << "the tree does not end below " << key;
    const std::vector<std::string> expected = ExpectedChildren(rule, key);
    // The stale entry shows that the list is emptied even for a key without children, where the
    // call returns false.
    std::vector<ZmString> children{ZmString("stale")};
    EXPECT_EQ(object.fUI->GetDataParamDirectChildren(ZmString(key), children), !expected.empty()) << key;
    EXPECT_EQ(Texts(children), expected) << "children of \"" << key << "\"";
    for (const std::string& child : expected) {
      // The search cannot fail, because the child's key was taken from the same records a few
      // lines above. If two records shared a key, the first would be checked both times.
      const ExpectedParam& param =
          *std::find_if(rule.fParams.begin(), rule.fParams.end(), [&](const ExpectedParam& p) { return child == p.fKey; });
      CheckParam(rule, object, param);
      WalkTable(rule, object, child, depth + 1);
    }
  }

  void CheckParam(const ExpectedRuleUI& rule, const RuleObject& object, const ExpectedParam& param) {
    SCOPED_TRACE(param.fKey);
    const ZmString key(param.fKey);
    ZmString parent("stale");
    EXPECT_TRUE(object.fUI->GetDataParamParent(key, parent));
    EXPECT_EQ(parent.GetUTF8String(), param.fParent);
    EXPECT_EQ(object.fUI->GetDataParemeterDescription(key).GetUTF8String(), param.fLabel);
    ExpectLabelTranslated(param.fLabel, param.fKey);
    EXPECT_EQ(object.fUI->GetDataParemeterUnitType(key), param.fUnit);

    // The engine must hold each value under its key, in the type the UI edits.
    const ScriptDataType stored = object.fData->GetDataType(key);
    // When the engine chooses the type, a boolean or either integer type will do here. The bounds
    // and choices below are then held to the type actually found.
    if (param.fType == kEngineChosen) {
      EXPECT_TRUE(stored == ScriptData::s_boolean || stored == ScriptData::s_int16 || stored == ScriptData::s_int32)
          << "the engine holds " << param.fKey << " as " << ScriptData::TypeName(stored);
    } else if (!IsGroup(param.fUnit)) {
      EXPECT_EQ(stored, param.fType) << "the engine holds " << param.fKey << " as " << ScriptData::TypeName(stored)
                                     << ", the rule UI edits it as " << ScriptData::TypeName(param.fType);
    }

    ScriptData maxData = kUntouched, minData = kUntouched;
    const bool hasRange = object.fUI->GetDataParemeterRange(key, maxData, minData);
    // A maximum of 0 in the expectations stands for no range, so a range that really ends at 0
    // cannot be written there.
    if (param.fMaximum == 0) {
      EXPECT_FALSE(hasRange);
      EXPECT_EQ(maxData, kUntouched);
      EXPECT_EQ(minData, kUntouched);
    } else {
      // Rules with fRangeIsCheckedOnEntry return false but still fill in the bounds, as the image
      // resolution rule does, so both bounds are compared whatever the call returned.
      EXPECT_EQ(hasRange, !rule.fRangeIsCheckedOnEntry);
      EXPECT_EQ(maxData, Bound(param.fMaximum, stored)) << maxData.Describe();
      EXPECT_EQ(minData, Bound(param.fMinimum, stored)) << minData.Describe();
    }

    // The list starts with one foreign value. The size check below then shows that a mapping
    // replaces the contents: with two choices, appending would give three.
    std::vector<ScriptData> values{kUntouched}, labels;
    const ExpectedChoices* choices = ChoicesOf(rule, param.fKey);
    ASSERT_EQ(object.fUI->GetDataParemeterMapping(key, values, labels), choices != nullptr);
    if (!choices) return;
    ASSERT_EQ(values.size(), choices->fChoices.size());
    ASSERT_EQ(labels.size(), choices->fChoices.size());
    // Collects over all the choices whether one of them equals the rule's current value, which is
    // the default, since nothing has changed the data of the new rule.
    bool currentIsAChoice = false;
    const ScriptData current = object.fData->GetData(key, ScriptData());
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (choices->fType != kEngineChosen) {
        EXPECT_EQ(values[i].GetType(), choices->fType) << values[i].Describe();
      }
      EXPECT_EQ(values[i].GetType(), stored) << "a choice stored back would change the rule's type";
      // Read as int32 whatever the stored type is, so the expectations can give plain numbers for
      // boolean and int16 choices too. The -1 keeps a failed read from passing as choice 0 or 1.
      int32 value = -1;
      EXPECT_EQ(values[i].GetInt32(&value), kSuccess);
      EXPECT_EQ(value, choices->fChoices[i].first);
      EXPECT_EQ(labels[i], ScriptData(choices->fChoices[i].second));
      ExpectLabelTranslated(choices->fChoices[i].second);
      currentIsAChoice = currentIsAChoice || values[i] == current;
    }
    EXPECT_TRUE(currentIsAChoice) << "the default " << current.Describe() << " is none of the choices";
  }
};

TEST_P(RuleParameters, ClassBindsTheForwarderAndItsOwnHandler) {
  const ExpectedRuleUI& rule = GetParam();
  const auto& bindings = fApplication->GetObjectModel().GetClasses().ResolvedBindings(rule.fClass);
  // Gives 0 for an interface that is not bound, which then fails the comparison with the expected
  // implementation.
  auto bound = [&](InterfaceID iid) -> ImplementationID {
    for (const auto& binding : bindings)
      if (binding.fInterface == iid) return binding.fImplementation;
    return 0;
  };
  EXPECT_EQ(bound(IID_IPREFLIGHTRULEUI), kPreflightNativeRuleUIImpl);
  EXPECT_EQ(bound(IID_IPREFLIGHTNATIVERULEUIHANDLER), rule.fHandler);
}

TEST_P(RuleParameters, DescribeTheEngineRule) {
  const ExpectedRuleUI& rule = GetParam();
  const std::string ruleID = RuleIDOfClass(rule.fClass);
  // A class that the engine has no rule for is reported as skipped, not as passed; its bindings
  // are still checked by the test above.
  if (ruleID.empty()) GTEST_SKIP() << "the engine registers no rule of class " << rule.fName << " yet";
  const RuleObject object = CreateRule(ruleID);
  ASSERT_TRUE(object) << ruleID << " has no rule UI or no rule data";

  std::vector<WideString> dataKeys;
  object.fData->GetDataKeys(dataKeys);
  std::vector<std::string> keys;
  for (const WideString& key : dataKeys) keys.push_back(key.GetUTF8String());

  switch (rule.fKind) {
    case HandlerKind::kTable: {
      EXPECT_TRUE(object.fUI->HasDataParameters());
      EXPECT_EQ(object.fUI->GetDataParamRoot().GetUTF8String(), "");
      // Starts at the root with the empty key, so a record whose parent chain does not lead back
      // to it is never reached by the walk.
      WalkTable(rule, object, "", 0);
      // Every value of the rule is shown: a key the table lacks would never reach the user.
      std::set<std::string> tableKeys;
      for (const ExpectedParam& param : rule.fParams)
        if (!IsGroup(param.fUnit)) tableKeys.insert(param.fKey);
      // Compared as sets, since the data may list its keys in another order than the table. It
      // works in both directions: a table key that the rule does not hold fails as well.
      EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), tableKeys);
      break;
    }
    case HandlerKind::kNoParameters:
      EXPECT_FALSE(object.fUI->HasDataParameters());
      break;
    case HandlerKind::kRuleDataKeys:
    case HandlerKind::kFixedKeys: {
      // Both kinds show the keys of the rule data and share the checks below. Fixed keys must also
      // match the expectations exactly, in order.
      if (rule.fKind == HandlerKind::kFixedKeys) {
        std::vector<std::string> expected;
        for (const ExpectedParam& param : rule.fParams) expected.emplace_back(param.fKey);
        EXPECT_EQ(keys, expected) << "the rule data's keys";
      }
      EXPECT_EQ(object.fUI->HasDataParameters(), !keys.empty());
      std::vector<ZmString> children;
      // The empty key asks for the top level, which for these handlers is the whole list of keys
      // in the order of the rule data.
      EXPECT_EQ(object.fUI->GetDataParamDirectChildren(ZmString(), children), !keys.empty());
      EXPECT_EQ(Texts(children), keys);
      for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        auto fixed = std::find_if(rule.fParams.begin(), rule.fParams.end(),
                                  [&](const ExpectedParam& p) { return key == p.fKey; });
        // Keys with a record get the full check; the rest must give the neutral answers of a plain
        // parameter.
        if (fixed != rule.fParams.end()) {
          CheckParam(rule, object, *fixed);
        } else {
          // Shown with the key as its label, which the string tables translate.
          EXPECT_TRUE(HasTranslation("en_US", key) && HasTranslation("he_IL", key)) << key << " is not translated";
          const ZmString zkey(key);
          ZmString parent("stale");
          EXPECT_TRUE(object.fUI->GetDataParamParent(zkey, parent));
          EXPECT_EQ(parent.GetUTF8String(), "");
          EXPECT_EQ(object.fUI->GetDataParemeterDescription(zkey).GetUTF8String(), key);
          EXPECT_EQ(object.fUI->GetDataParemeterUnitType(zkey), kParamUnitNone);
          ScriptData maxData, minData;
          EXPECT_FALSE(object.fUI->GetDataParemeterRange(zkey, maxData, minData));
        }
        // These parameters form a flat list, so no key may have children. Only the return value is
        // checked, because a handler without a table leaves the list as it was.
        std::vector<ZmString> grandChildren{ZmString("stale")};
        EXPECT_FALSE(object.fUI->GetDataParamDirectChildren(ZmString(key), grandChildren));
      }
      break;
    }
  }
  InterfacePtr<IControlView> panel(object.fUI->CreateCustomPanel(fDataBase.get()));
  EXPECT_EQ(panel != nullptr, rule.fHasCustomPanel);
  // Has to stay last, so that it also covers what the panel's creation raised. Each assertion
  // becomes a failure of its own with its text.
  for (const DebugAssertions::Record& raised : DebugAssertions::Recorded())
    ADD_FAILURE() << "assertion raised: " << raised.fText;
}

// The entry's name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(NativeRules, RuleParameters, ::testing::ValuesIn(ExpectedRuleUIs()),
                         [](const ::testing::TestParamInfo<ExpectedRuleUI>& info) { return info.param.fName; });

// Every rule class of the engine has its expectations above, so a new class
// cannot go without a handler unnoticed.
TEST_F(RuleUITest, EveryNativeRuleClassIsCovered) {
  std::set<ClassID> covered;
  // insert reports false for a class that is already in the set, so two entries for one class fail
  // here.
  for (const ExpectedRuleUI& rule : ExpectedRuleUIs()) EXPECT_TRUE(covered.insert(rule.fClass).second) << rule.fName;
  const layoria::ClassRegistry& classes = fApplication->GetObjectModel().GetClasses();
  int32 nativeClasses = 0;
  for (ClassID cls : classes.AllClasses()) {
    // The base class is only the parent of the rule classes and needs no entry of its own.
    if (cls == kPreflightRuleBoss || !classes.IsDerivedFrom(cls, kPreflightRuleBoss)) continue;
    ++nativeClasses;
    EXPECT_TRUE(covered.count(cls)) << std::hex << "rule class 0x" << cls << " has no expected rule UI";
  }
  // The fixed number also fails when the loop finds no classes at all, and it has to be changed
  // along with the expectations when a rule class is added or removed.
  EXPECT_EQ(nativeClasses, 38);
}

}  // namespace
}  // namespace rulesui_test
