// The links rule's own panel: made from view 9500 with the rule's values,
// filled from any rule data, and written back into it.
#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/UIIDs.h"
#include "preflightui/public/RuleUIIDs.h"
#include "tests/rulesui/RuleUIFixture.h"

namespace rulesui_test {
namespace {

// Moves values both ways between the two check boxes of the links panel and rule data.
// CreateCustomPanel makes the panel with the rule's current values, UpdateCustomPanel copies rule
// data into the boxes, and ApplyCustomPanel writes the boxes back. The data and the view are
// passed in, so the tests give the same fRule.fUI the data of other rules and unrelated views.
// States and Stored turn the two sides into short strings for comparison. The panel is released
// before its rule, and both before the base fixture is torn down.
class LinksRulePanelTest : public RuleUITest {
protected:
  void SetUp() override {
    RuleUITest::SetUp();
    if (HasFatalFailure()) return;
    fRule = CreateRule("LYPF_MissingModifiedGraphics");
    ASSERT_TRUE(fRule);
    fPanel.reset(fRule.fUI->CreateCustomPanel(fDataBase.get()));
    ASSERT_TRUE(fPanel) << "view 9500 was not made";
  }
  void TearDown() override {
    fPanel.reset();
    fRule = RuleObject();
    RuleUITest::TearDown();
  }

  // Returns null when the view has no panel data or no such widget. States allows for that; the
  // tests that call Deselect directly rely on fPanel having both boxes.
  InterfacePtr<ITriStateControlData> Box(IControlView* panel, WidgetID widgetID) const {
    InterfacePtr<IPanelControlData> panelData(panel);
    return InterfacePtr<ITriStateControlData>(panelData ? panelData->FindWidget(widgetID) : nullptr);
  }
  // "missing" and "modified" as the check boxes show them: 's' selected, 'u' unselected.
  std::string States(IControlView* panel) const {
    std::string states;
    for (WidgetID id : {kProfileDlgRuleMissingLinkCheckBoxWID, kProfileDlgRuleModifiedLinkCheckBoxWID}) {
      auto box = Box(panel, id);
      // A missing box gives '?' and a box that is neither selected nor deselected gives 'm', so
      // either shows up as a mismatch and not as a crash.
      states += !box ? '?' : box->IsSelected() ? 's' : box->IsDeselected() ? 'u' : 'm';
    }
    return states;
  }
  // Lists "missing" first and then "modified", each with its type, for example "boolean
  // false;boolean true;". The type shows whether a value was replaced by one of another kind.
  std::string Stored(const IPreflightRuleData* data) const {
    std::string stored;
    for (const char* key : {"missing", "modified"}) stored += data->GetData(WideString(key), ScriptData()).Describe() + ";";
    return stored;
  }

  RuleObject fRule;
  InterfacePtr<IControlView> fPanel;
};

TEST_F(LinksRulePanelTest, PanelIsMadeWithTheRulesValues) {
  EXPECT_EQ(fPanel->GetWidgetID(), kProfileDlgLinksRulePanelWID);
  EXPECT_EQ(States(fPanel.get()), "ss");  // both on by default
  for (const auto& [id, label] : {std::pair{kProfileDlgRuleMissingLinkCheckBoxWID, "kParamMissingLinksLabel"},
                                  std::pair{kProfileDlgRuleModifiedLinkCheckBoxWID, "kParamModifiedLinksLabel"}}) {
    InterfacePtr<IPanelControlData> panelData(fPanel);
    InterfacePtr<ITextControlData> text(panelData->FindWidget(id));
    ASSERT_TRUE(text);
    // Compares the string's key and not its translation, so the result does not depend on the
    // interface language.
    EXPECT_EQ(text->GetString().GetKey().GetUTF8String(), label);
    EXPECT_TRUE(HasTranslation("en_US", label) && HasTranslation("he_IL", label)) << label;
  }

  fRule.fData->SetData(WideString("modified"), ScriptData(false));
  // A second panel from the same rule shows the changed value, so the boxes are filled from the
  // data at the time of creation.
  InterfacePtr<IControlView> again(fRule.fUI->CreateCustomPanel(fDataBase.get()));
  ASSERT_TRUE(again);
  EXPECT_EQ(States(again.get()), "su");
  EXPECT_EQ(DebugAssertions::Count(), 0u);
}

TEST_F(LinksRulePanelTest, UpdateFindsThePanelItselfOrInsideAnother) {
  const RuleObject other = CreateRule("LYPF_MissingModifiedGraphics");
  ASSERT_TRUE(other);
  // Both values of fRule are still true, so a cleared "missing" box can only come from the data
  // that is passed in.
  other.fData->SetData(WideString("missing"), ScriptData(false));

  InterfacePtr<IControlView> container(static_cast<IControlView*>(::CreateObject(kGenericPanelWidgetBoss, IID_ICONTROLVIEW)));
  ASSERT_TRUE(container);
  InterfacePtr<IControlView> unrelated(static_cast<IControlView*>(::CreateObject(kGenericPanelWidgetBoss, IID_ICONTROLVIEW)));
  // Without the links panel in the view, or without a view, the call returns false and must not
  // fall back to the panel made earlier.
  EXPECT_FALSE(fRule.fUI->UpdateCustomPanel(unrelated.get(), other.fData.get()));
  EXPECT_FALSE(fRule.fUI->UpdateCustomPanel(nullptr, other.fData.get()));
  EXPECT_EQ(States(fPanel.get()), "ss");

  EXPECT_TRUE(fRule.fUI->UpdateCustomPanel(fPanel.get(), other.fData.get()));
  EXPECT_EQ(States(fPanel.get()), "us");

  InterfacePtr<IPanelControlData>(container)->AddWidget(fPanel.get());
  // Changes the data again, so that the nested update has something to do: the boxes already show
  // "us" from the direct one.
  other.fData->SetData(WideString("modified"), ScriptData(false));
  EXPECT_TRUE(fRule.fUI->UpdateCustomPanel(container.get(), other.fData.get()));
  EXPECT_EQ(States(fPanel.get()), "uu");
  // The fixture still holds fPanel and releases it in TearDown, so it is taken out before the
  // container goes away.
  InterfacePtr<IPanelControlData>(container)->RemoveAllWidgets();
}

TEST_F(LinksRulePanelTest, ApplyStoresBothCheckBoxes) {
  Box(fPanel.get(), kProfileDlgRuleMissingLinkCheckBoxWID)->Deselect(true, false);
  // A new rule has both values on, so the false stored for "missing" must come from the panel.
  const RuleObject target = CreateRule("LYPF_MissingModifiedGraphics");
  ASSERT_TRUE(target);
  EXPECT_TRUE(fRule.fUI->ApplyCustomPanel(fPanel.get(), target.fData.get()));
  EXPECT_EQ(Stored(target.fData.get()), "boolean false;boolean true;");

  // Not the links panel: nothing is stored.
  InterfacePtr<IControlView> unrelated(static_cast<IControlView*>(::CreateObject(kGenericPanelWidgetBoss, IID_ICONTROLVIEW)));
  // Makes the panel differ from what was stored, so a wrong write would show as "boolean
  // false;boolean false;".
  Box(fPanel.get(), kProfileDlgRuleModifiedLinkCheckBoxWID)->Deselect(true, false);
  EXPECT_FALSE(fRule.fUI->ApplyCustomPanel(unrelated.get(), target.fData.get()));
  EXPECT_EQ(Stored(target.fData.get()), "boolean false;boolean true;");
}

TEST_F(LinksRulePanelTest, ValuesOfTheWrongKindOrMissingRaise) {
  // A value that is not a boolean is left as it is.
  fRule.fData->SetData(WideString("missing"), ScriptData(int32{1}));
  Box(fPanel.get(), kProfileDlgRuleModifiedLinkCheckBoxWID)->Deselect(true, false);
  // One value of the wrong kind does not fail the call: int32 1 stays, the assertion is raised,
  // and "modified" is still written.
  EXPECT_TRUE(fRule.fUI->ApplyCustomPanel(fPanel.get(), fRule.fData.get()));
  EXPECT_TRUE(DebugAssertions::WasRaised(
      "MissingModifiedGraphicsRuleUI::SetDataParam, expect boolean data but got something else."));
  EXPECT_EQ(Stored(fRule.fData.get()), "int32 1;boolean false;");

  // A key without a value reads as false.
  DebugAssertions::Clear();
  // "missing" still holds int32 1 from the first half and has to be a boolean again, so that only
  // the absent key raises.
  fRule.fData->SetData(WideString("missing"), ScriptData(true));
  fRule.fData->SetData(WideString("modified"), ScriptData(true));
  fRule.fData->RemoveData(WideString("modified"));
  EXPECT_TRUE(fRule.fUI->UpdateCustomPanel(fPanel.get(), fRule.fData.get()));
  EXPECT_EQ(States(fPanel.get()), "su");
  EXPECT_TRUE(DebugAssertions::WasRaised("MissingModifiedGraphicsRuleUI::Missing data paremeter key (modified)"));
}

}  // namespace
}  // namespace rulesui_test
