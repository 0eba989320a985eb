// A resolution is bounded by the table (1 to 9600 ppi) and by its partner's
// current value; a refused value gets the translated message with the
// bounds filled in.
#include "host/core/DebugAssert.h"
#include "host/core/LocaleSetting.h"
#include "tests/rulesui/RuleUIFixture.h"

namespace rulesui_test {
namespace {

// Checks which resolutions the image resolution rule accepts and which message it gives for the
// others. Each test starts with a new rule, shapes the limits by changing fRule.fData, and then
// passes a candidate value to fRule.fUI. The limits come from the table, with the partner's stored
// value narrowing one side: a minimum is held below its maximum and a maximum above its minimum.
// When the partner cannot be used, the table's bound stays and an assertion is raised.
class ImageResolutionTest : public RuleUITest {
protected:
  void SetUp() override {
    RuleUITest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // rule would be created on a broken fixture.
    if (HasFatalFailure()) return;
    fRule = CreateRule("LYPF_ImageResolution");
    ASSERT_TRUE(fRule);
  }
  void TearDown() override {
    fRule = RuleObject();  // before the host stops
    RuleUITest::TearDown();
  }
  // Stores an int32, the type the rule holds its resolutions in; another type would make
  // validation raise its type assertion.
  void Set(const char* key, int32 value) { fRule.fData->SetData(WideString(key), ScriptData(value)); }
  RuleObject fRule;
};

TEST_F(ImageResolutionTest, ValueIsCheckedAgainstTheTableAndItsPartner) {
  struct Case {
    const char* fKey;
    int32 fValue;
    const char* fMessage;  // null: valid
  };
  // The engine's defaults: maximum 1200 and minimum 250 for color and gray,
  // 4800 and 800 for black and white; every maximum check box is off.
  Set("color_max_res", 300);
  // With the color maximum stored as 300, a color minimum of 400 is refused, though the default of
  // 1200 would allow it. The gray pair keeps its own limit of 1200.
  const Case cases[] = {
      {"color_min_res", 400, "Enter a resolution between 1 and 300 ppi."},
      {"color_min_res", 300, nullptr},  // a bound itself passes
      {"color_min_res", 1, nullptr},
      {"color_min_res", 0, "Enter a resolution between 1 and 300 ppi."},
      {"color_max_res", 9601, "Enter a resolution between 250 and 9600 ppi."},
      {"color_max_res", 9600, nullptr},
      {"color_max_res", 250, nullptr},
      {"color_max_res", 249, "Enter a resolution between 250 and 9600 ppi."},
      {"gray_min_res", 1200, nullptr},
      {"gray_min_res", 1201, "Enter a resolution between 1 and 1200 ppi."},
      {"bw_max_res", 700, "Enter a resolution between 800 and 9600 ppi."},
      {"bw_min_res", 4800, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fKey) + " = " + std::to_string(c.fValue));
    ZmString message("untouched", ZmString::kNoTranslate);
    // Validating does not store the value: "color_min_res" passes with 1, and the later maximum of
    // 249 is still measured against the stored minimum of 250.
    const bool valid = fRule.fUI->ValidateParameterData(ZmString(c.fKey), ScriptData(c.fValue), message);
    EXPECT_EQ(valid, c.fMessage == nullptr);
    EXPECT_EQ(message.GetUTF8String(), c.fMessage ? c.fMessage : "untouched");
  }
  EXPECT_EQ(DebugAssertions::Count(), 0u);
}

TEST_F(ImageResolutionTest, MessageIsInTheInterfaceLanguage) {
  ZmString message;
  {
    // The locale is switched only around the call and the text is read afterwards, so the message
    // must be translated when it is made. 2000 is refused because the default maximum is 1200.
    LocaleSetting::ScopedLocale hebrew(LocaleSetting::kHebrew);
    EXPECT_FALSE(fRule.fUI->ValidateParameterData(ZmString("color_min_res"), ScriptData(int32{2000}), message));
  }
  EXPECT_EQ(message.GetUTF8String(), "יש להזין רזולוציה בין 1 ל-1200 ppi.");
}

TEST_F(ImageResolutionTest, BoundsAreFilledButTheEditBoxGetsNoRange) {
  ScriptData maxData, minData;
  // The call returns false and still fills in the bounds. They are the table's 1 and 9600, not
  // narrowed by the partner's 1200.
  EXPECT_FALSE(fRule.fUI->GetDataParemeterRange(ZmString("color_min_res"), maxData, minData));
  EXPECT_EQ(maxData, ScriptData(int32{9600}));
  EXPECT_EQ(minData, ScriptData(int32{1}));
}

TEST_F(ImageResolutionTest, InconsistentRequestsRaiseAndKeepTheTableBounds) {
  struct Case {
    const char* fKey;
    ScriptData fValue;
    bool fValid;
    std::vector<std::string> fAssertions;
  };
  const std::string kTypes = "maxData.GetType () == newData.GetType () && minData.GetType () == newData.GetType ()";
  const std::string kUnexpected = "ImageResolutionRuleUI::ValidateParameterData, Unexpected data key.";
  // 1200.5 is refused against a maximum of 1200, so the fraction is not cut off before the
  // comparison. An unexpected key is held to the table alone: 5 passes and 9601 does not.
  const Case cases[] = {
      // A value of another type than the rule holds is still checked.
      {"color_min_res", ScriptData(ZmReal{300.5}), true, {kTypes}},
      {"color_min_res", ScriptData(ZmReal{1200.5}), false, {kTypes}},
      {"color_min_enabled", ScriptData(int32{5}), true, {kTypes, kUnexpected}},
      {"resolution", ScriptData(int32{9601}), false, {kTypes, kUnexpected}},
      // Not a number at all.
      {"color_min_res", ScriptData("300"), false, {kTypes}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fKey) + " = " + c.fValue.Describe());
    DebugAssertions::Clear();
    ZmString message;
    EXPECT_EQ(fRule.fUI->ValidateParameterData(ZmString(c.fKey), c.fValue, message), c.fValid);
    // The exact count catches an extra assertion, which the text checks below would let through.
    EXPECT_EQ(DebugAssertions::Count(), c.fAssertions.size());
    for (const std::string& text : c.fAssertions) EXPECT_TRUE(DebugAssertions::WasRaised(text)) << text;
  }
}

TEST_F(ImageResolutionTest, MissingPartnerRaisesAndKeepsTheTableBound) {
  fRule.fData->RemoveData(WideString("color_max_res"));
  ZmString message;
  // 5000 is above the default maximum of 1200 but passes, because with the partner gone the upper
  // bound goes back to 9600.
  EXPECT_TRUE(fRule.fUI->ValidateParameterData(ZmString("color_min_res"), ScriptData(int32{5000}), message));
  EXPECT_TRUE(DebugAssertions::WasRaised("exists"));
  EXPECT_FALSE(fRule.fUI->ValidateParameterData(ZmString("color_min_res"), ScriptData(int32{9601}), message));
  EXPECT_EQ(message.GetUTF8String(), "Enter a resolution between 1 and 9600 ppi.");
}

}  // namespace
}  // namespace rulesui_test
