// The rows of a rule's parameters in the rules tree: which row each
// parameter gets, how they nest and share lines, how a value reaches the
// rule data of the dialog's edit rule list (and nothing else), what a rule
// refuses, and children usable only while their parent is on.
#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "host/core/ISubject.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IEditBoxLimits.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IInLineEditController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/ITreeViewWidgetMgr.h"
#include "preflightui/public/RuleUIIDs.h"
#include "preflightui/source/profiles/RulesTreeIDs.h"
#include "preflightui/source/rulesui/RuleParamRowBuilder.h"
#include "tests/profiles/RulesTreeFixture.h"

namespace rulestreetest {
namespace {

// Works on the working copy of "Print" with the rules tree open. Tests name a parameter by its
// rule and key, and the helpers find the row, its handler and its widget from these.
class RuleParamRowsTest : public RulesTreeTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, as the two calls after it work on the dialog and tree of the
    // base fixture.
    RulesTreeTest::SetUp();
    UseWorkingProfile("Print");
    OpenTree();
  }
  IControlView* DataWidget(const std::string& ruleID, const std::string& key) {
    InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = ParamHandler(ruleID, key);
    // The handler knows which widget in its row holds the value, so a test gets the edit box,
    // check box or drop-down without naming its kind. Null when the parameter has no handler.
    return handler ? Find(ParamRow(ruleID, key), handler->GetDataKeyWidgetID()) : nullptr;
  }
  // Asks about the whole hierarchy, so a widget that is enabled itself still counts as unusable
  // inside a disabled row. A null widget counts as unusable too.
  static bool Usable(const IControlView* widget) { return widget && WidgetUtils::IsEnabledInHierarchy(widget); }
  static std::vector<IControlView*> Children(const IControlView* panel) {
    std::vector<IControlView*> children;
    InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
    for (int32 i = 0; data && i < data->Length(); ++i) children.push_back(data->GetWidget(i));
    return children;
  }
  // A row without a handler gives "?", which shows up in a compared string where an empty key
  // would be easy to miss.
  static std::string KeyOf(const IControlView* row) {
    InterfacePtr<IProfileDlgRuleDataPanelHandler> handler(row, IID_IPROFILEDLGRULEDATAPANELHANDLER);
    return handler ? handler->GetDataKey().GetUTF8String() : "?";
  }
  // The lines of check boxes of a rule's top-level rows: "a b|c|d".
  std::string CheckBoxLines(const std::string& ruleID) {
    std::string lines;
    for (IControlView* line : Children(Find(ShowRow(RuleDataNode(ruleID)), kProfileDlgRuleParamContainerWID))) {
      // The container also holds lines of other kinds, such as drop-downs and groups; they are
      // left out, so the result tells nothing of where they stand between the boxes.
      if (line->GetWidgetID() != kProfileDlgRuleCheckBoxPairPanelWID) continue;
      if (!lines.empty()) lines += "|";
      std::string pair;
      for (IControlView* box : Children(line)) pair += (pair.empty() ? "" : " ") + KeyOf(box);
      lines += pair;
    }
    return lines;
  }
};

// Needs neither host nor tree, because ChooseRow decides from its three arguments alone. The unit
// is looked at before the value: a boolean with the choice unit gets a drop-down, and with no unit
// a check box. Children change the row of a choice but not that of a check box.
TEST(RuleParamRowChoice, UnitTypesAndValueTypesChooseTheRow) {
  const struct {
    int32 fUnit;
    ScriptData fValue;
    bool fChildren;
    RsrcID fRow;
  } cases[] = {
      {kParamUnitChoice, ScriptData(int32(1)), true, kProfileDlgRuleDropdownParentRowRsrcID},
      {kParamUnitChoice, ScriptData(int32(1)), false, kProfileDlgRuleDropdownRowRsrcID},
      {kParamUnitChoice, ScriptData(true), false, kProfileDlgRuleDropdownRowRsrcID},  // the unit decides first
      {kParamUnitEdgeGroup, ScriptData(), true, kProfileDlgRuleGroupRowRsrcID},
      {kParamUnitSizeGroup, ScriptData(), true, kProfileDlgRuleGroupRowRsrcID},
      {kParamUnitGroup, ScriptData(), true, kProfileDlgRuleLabelRowRsrcID},
      {kParamUnitNone, ScriptData(true), false, kProfileDlgRuleCheckboxRowRsrcID},
      {kParamUnitNone, ScriptData(true), true, kProfileDlgRuleCheckboxRowRsrcID},
      {kParamUnitNone, ScriptData("text"), false, kProfileDlgRuleEditboxRowRsrcID},
      {kParamUnitNone, ScriptData(int16(3)), false, kProfileDlgRuleEditboxRowRsrcID},
      {kParamUnitNone, ScriptData(int32(3)), false, kProfileDlgRuleEditboxRowRsrcID},
      {kParamUnitVertical, ScriptData(9.0), false, kProfileDlgRuleEditboxRowRsrcID},
      {kParamUnitTextSize, ScriptData(9.0), false, kProfileDlgRuleEditboxRowRsrcID},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RuleParamRowBuilder::ChooseRow(c.fUnit, c.fValue, c.fChildren), c.fRow)
        << "unit " << c.fUnit << ", " << c.fValue.Describe();
  // Cleared so that the assertion checked below can only come from the next call.
  DebugAssertions::Clear();
  // An empty value is fine for the group units above, where the unit settles the row. Without a
  // unit there is nothing left to choose by, and the answer is 0 with an assertion.
  EXPECT_EQ(RuleParamRowBuilder::ChooseRow(kParamUnitNone, ScriptData(), false), 0);
  EXPECT_TRUE(DebugAssertions::WasRaised("Resource type not available for this data typ."));
}

TEST_F(RuleParamRowsTest, EachParameterGetsTheWidgetOfItsUnitAndValueType) {
  // The same kind of value gets a different edit box by its unit, and a number without a unit gets
  // the integer box. A group has no value of its own, so the widget its handler names is the area
  // that holds its children.
  const struct {
    const char* fRule;
    const char* fKey;
    WidgetID fDataWidget;
  } cases[] = {
      {"LYPF_BleedSlug", "bleed_l", kProfileDlgRuleHorizontalEditboxWID},  // unit 0
      {"LYPF_BleedSlug", "bleed_t", kProfileDlgRuleVerticalEditboxWID},    // unit 1
      {"LYPF_PageSizeOrientation", "width", kProfileDlgRuleHorizontalEditboxWID},
      {"LYPF_PageSizeOrientation", "height", kProfileDlgRuleVerticalEditboxWID},
      {"LYPF_SmallText", "minSize", kProfileDlgRuleTextSizeEditboxWID},                 // unit 4
      {"LYPF_StrokeRequirements", "min_width", kProfileDlgRuleStrokeWeightEditboxWID},  // unit 5
      {"LYPF_ImageResolution", "color_max_res", kProfileDlgRuleIntegerEditboxWID},      // no unit, int32
      {"LYPF_SpotColorSetup", "max_spots", kProfileDlgRuleIntegerEditboxWID},
      {"LYPF_PageCount", "comparison_value", kProfileDlgRuleIntegerEditboxWID},
      {"LYPF_PageCount", "comparison_type", kProfileDlgRuleDropdownWID},        // a choice with a child
      {"LYPF_BleedSlug", "bleed_comparison_type", kProfileDlgRuleDropdownWID},  // a choice
      {"LYPF_SpotColorSetup", "lab_spots", kProfileDlgRuleDropdownWID},         // a boolean choice
      {"LYPF_TransparencyBlending", "space", kProfileDlgRuleDropdownWID},
      {"LYPF_BleedSlug", "kParamBleedGroup", kProfileDlgRuleParamChildrenWID},               // edges
      {"LYPF_PageSizeOrientation", "kParamGroupPageSize", kProfileDlgRuleParamChildrenWID},  // a size
      {"LYPF_Colorspace", "no_rgb", kProfileDlgRuleDataCheckBoxWID},
      {"LYPF_Overprint", "ignore_black_overprint", kProfileDlgRuleDataCheckBoxWID},  // no table
  };
  for (const auto& c : cases) {
    IControlView* row = ParamRow(c.fRule, c.fKey);
    ASSERT_TRUE(row) << c.fRule << " " << c.fKey;
    InterfacePtr<IProfileDlgRuleDataPanelHandler> handler(row, IID_IPROFILEDLGRULEDATAPANELHANDLER);
    // The handler's ID and the widget really in the row are checked separately: an ID that no
    // widget in the row carries would leave the value nowhere to be shown.
    EXPECT_EQ(handler->GetDataKeyWidgetID(), c.fDataWidget) << c.fKey;
    EXPECT_TRUE(Find(row, c.fDataWidget)) << c.fKey;
    EXPECT_FALSE(Find(row, kProfileDlgRuleGenericEditboxWID)) << c.fKey << " kept its placeholder";
  }
  // Edges have a link, a size none; a choice with a child has room for it.
  EXPECT_TRUE(Find(ParamRow("LYPF_BleedSlug", "kParamBleedGroup"), kProfileDlgRuleEdgeLinkWID));
  EXPECT_FALSE(Find(ParamRow("LYPF_PageSizeOrientation", "kParamGroupPageSize"), kProfileDlgRuleEdgeLinkWID));
  EXPECT_TRUE(Find(ParamRow("LYPF_PageCount", "comparison_type"), kProfileDlgRuleDropdownChildAreaWID));
  EXPECT_FALSE(Find(ParamRow("LYPF_TransparencyBlending", "space"), kProfileDlgRuleDropdownChildAreaWID));
  // The rows above cover many kinds of parameter; building them must not raise an assertion, even
  // for the one marked as having no table.
  EXPECT_EQ(DebugAssertions::Count(), 0u) << Assertions();
}

TEST_F(RuleParamRowsTest, CheckBoxesShareALineUnlessTheyNeedOneOfTheirOwn) {
  // The language and colour overrides always start a line.
  const std::string overrides = CheckBoxLines("LYPF_TextOverrides");
  // The bar before each key shows that it begins a line, and the one between them that the two do
  // not share one.
  EXPECT_NE(overrides.find("|ignore_language_overrides|ignore_color_overrides"), std::string::npos) << overrides;
  // Six boxes with short labels fill three lines in pairs, in the order of the parameters.
  EXPECT_EQ(CheckBoxLines("LYPF_Colorspace"), "no_rgb no_gray|no_cmyk no_lab|no_spot no_hsb");
  // A check box with children is alone on its line.
  EXPECT_EQ(CheckBoxLines("LYPF_ImageColorManagement").substr(CheckBoxLines("LYPF_ImageColorManagement").find('|')),
            "|no_image_overrides");

  // Everywhere: the second box of a line has a short label (at most half the
  // tree's width less 60 points) and no children; a box that needs a line
  // of its own starts one.
  const InterfacePtr<ITreeViewWidgetMgr> rows(Tree(), IID_ITREEVIEWWIDGETMGR);
  // The limit follows the width of the tree as it is now: at a width of 400 a label may be up to
  // 140 wide and still stand second on a line.
  const ZmReal limit = rows->GetTreeViewWidth() / 2.0 - 60.0;
  for (const char* rule :
       {"LYPF_TextOverrides", "LYPF_Colorspace", "LYPF_FontUsage", "LYPF_CrossReferences", "LYPF_InteractiveContent",
        "LYPF_ImageColorManagement", "LYPF_BlankPages", "LYPF_SpellCheck"}) {
    for (IControlView* line : Children(Find(ShowRow(RuleDataNode(rule)), kProfileDlgRuleParamContainerWID))) {
      const auto boxes = Children(line);
      // An empty line or a third box would be a fault of the layout. The assertion ends the test
      // here, before the boxes are looked at one by one.
      ASSERT_TRUE(boxes.size() == 1 || boxes.size() == 2) << rule;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        IControlView* label = Find(boxes[i], kProfileDlgRuleDataCheckBoxLabelWID);
        const ZmReal width = DrawStringUtils::GetStringWidth(WideString(Text(label)), label->GetInterfaceFont());
        const std::string key = KeyOf(boxes[i]);
        std::vector<ZmString> children;
        ParamHandler(rule, key)->GetChildList(children);
        // Gathers the reasons for a line of its own: a label too wide, one of the two override
        // keys, or children. The small margin keeps a label exactly at the limit from being
        // counted as too wide through rounding.
        const bool ownLine = width > limit + 1e-8 || key == "ignore_language_overrides" ||
                             key == "ignore_color_overrides" || !children.empty();
        // Only the second box is held to this. The first starts the line in either case, whatever
        // its label or children.
        if (i == 1) {
          EXPECT_FALSE(ownLine) << rule << ": " << key << " shares a line it needs for itself";
        }
      }
    }
  }
}

TEST_F(RuleParamRowsTest, TheBleedRowHasItsChoiceBesideItAndItsEdgesIndentedBeneath) {
  IControlView* bleed = ParamRow("LYPF_BleedSlug", "bleed_enabled");
  ASSERT_TRUE(bleed);
  EXPECT_EQ(Text(Find(bleed, kProfileDlgRuleDataCheckBoxLabelWID)), "Bleed");
  IControlView* sameLine = Find(bleed, kProfileDlgRuleSameLineAreaWID);
  IControlView* choice = ParamRow("LYPF_BleedSlug", "bleed_comparison_type");
  ASSERT_TRUE(sameLine && choice);
  // The choice has to be the one thing in the area beside the check box; a second widget there
  // would share the line with it.
  EXPECT_TRUE(Children(sameLine).size() == 1 && Children(sameLine)[0] == choice);
  EXPECT_EQ(choice->GetWidgetID(), kProfileDlgRuleSameLineWidgetWID);
  EXPECT_EQ(choice->GetBBox().Top(), bleed->GetBBox().Top());
  InterfacePtr<IStringListControlData> items(Find(choice, kProfileDlgRuleDropdownWID), IID_ISTRINGLISTCONTROLDATA);
  ASSERT_TRUE(items && items->Length() == 3);
  // Keys are compared and not the translated labels, so the check of the order does not depend on
  // the language.
  EXPECT_EQ(items->GetString(0).GetKey().GetUTF8String(), "kComparison_Equal");
  EXPECT_EQ(items->GetString(1).GetKey().GetUTF8String(), "kComparison_Minimum");
  EXPECT_EQ(items->GetString(2).GetKey().GetUTF8String(), "kComparison_Maximum");

  IControlView* edges = ParamRow("LYPF_BleedSlug", "kParamBleedGroup");
  ASSERT_TRUE(edges);
  // The indent is exact, while the row's distance below is only a minimum, since the lines above
  // the edges may be taller than 20 points.
  EXPECT_DOUBLE_EQ(edges->GetBBox().Left() - bleed->GetBBox().Left(), 20.0);
  EXPECT_GE(edges->GetBBox().Top(), bleed->GetBBox().Top() + 20.0);

  // The four edges are alike by default: linked; with the link on, one
  // edge's value goes to all four.
  IControlView* link = Find(edges, kProfileDlgRuleEdgeLinkCheckBoxWID);
  // The link is read before anything is typed, so its state comes from the default values of the
  // edges and not from an edit.
  EXPECT_EQ(TriState(link), ITriStateControlData::kSelected);
  // Rows take input only while their rule is on, so this comes before the typing.
  SwitchRuleOn("LYPF_BleedSlug");
  ASSERT_TRUE(TypeInto(DataWidget("LYPF_BleedSlug", "bleed_t"), "12")) << Driver()->GetLastFailure();
  // Only the top edge was typed into. Both the rule data and the text of each edge are checked, as
  // a value could reach the one without the other.
  for (const char* edge : {"bleed_t", "bleed_b", "bleed_l", "bleed_r"}) {
    EXPECT_TRUE(EditValue("LYPF_BleedSlug", edge) == ScriptData(12.0))
        << edge << ": " << EditValue("LYPF_BleedSlug", edge).Describe();
    EXPECT_EQ(Text(DataWidget("LYPF_BleedSlug", edge)), "12") << edge;
  }
  // Unlinked, an edge keeps its own value; the group is no longer linked
  // when it is shown again.
  ASSERT_TRUE(Click(link));
  ASSERT_TRUE(TypeInto(DataWidget("LYPF_BleedSlug", "bleed_l"), "4.5"));
  EXPECT_TRUE(EditValue("LYPF_BleedSlug", "bleed_l") == ScriptData(4.5));
  EXPECT_TRUE(EditValue("LYPF_BleedSlug", "bleed_t") == ScriptData(12.0));
  // Has the tree show its rows again. The link's state must now come from the values, and with 4.5
  // on the left and 12 at the top they differ. The row is looked up again, as |link| was taken
  // before the change.
  TreeMgr()->NodeChanged(TreeMgr()->GetRootNode(), true);
  EXPECT_EQ(TriState(Find(ParamRow("LYPF_BleedSlug", "kParamBleedGroup"), kProfileDlgRuleEdgeLinkCheckBoxWID)),
            ITriStateControlData::kUnselected);
}

TEST_F(RuleParamRowsTest, ChildrenCanBeUsedOnlyWhileTheirParentAndTheRuleAreOn) {
  // The rule is on from here, so that what disables the value below is its parent's check box and
  // not the rule.
  SwitchRuleOn("LYPF_ImageResolution");
  IControlView* parentBox = Find(ParamRow("LYPF_ImageResolution", "color_max_enabled"), kProfileDlgRuleDataCheckBoxWID);
  ASSERT_TRUE(parentBox);
  EXPECT_TRUE(EditValue("LYPF_ImageResolution", "color_max_enabled") == ScriptData(false));
  EXPECT_FALSE(Usable(DataWidget("LYPF_ImageResolution", "color_max_res")));

  ASSERT_TRUE(Click(parentBox));
  EXPECT_TRUE(EditValue("LYPF_ImageResolution", "color_max_enabled") == ScriptData(true));
  EXPECT_TRUE(Usable(DataWidget("LYPF_ImageResolution", "color_max_res")));
  // The click is one change of rule data; making the child usable must not be announced as
  // another.
  EXPECT_EQ(Broadcasts(kProfileDlgRuleDataChangedMsg), 1);

  // The rule off: every row; on again: the rows, and the children of boxes that are on.
  ASSERT_TRUE(Click(Find(ShowRow(RuleNode("LYPF_ImageResolution")), kProfileDlgRuleCheckBoxWID)));
  // Switching the rule off leaves color_max_enabled as it is, which is why its child comes back by
  // itself when the rule is on again.
  EXPECT_FALSE(EditRuleOn("LYPF_ImageResolution"));
  EXPECT_FALSE(Usable(parentBox));
  EXPECT_FALSE(Usable(DataWidget("LYPF_ImageResolution", "color_max_res")));
  // Asks the edit box for its own state, not that of the rows around it: the box itself has to be
  // disabled, as a disabled row alone would already satisfy Usable.
  EXPECT_FALSE(Find(ParamRow("LYPF_ImageResolution", "color_max_res"), kProfileDlgRuleIntegerEditboxWID)->IsEnabled());
  ASSERT_TRUE(Click(Find(ShowRow(RuleNode("LYPF_ImageResolution")), kProfileDlgRuleCheckBoxWID)));
  EXPECT_TRUE(Usable(parentBox));
  EXPECT_TRUE(Usable(DataWidget("LYPF_ImageResolution", "color_max_res")));
  // Turning the rule on must not simply enable everything beneath it: this value's check box was
  // not clicked, so it stays unusable.
  EXPECT_FALSE(Usable(DataWidget("LYPF_ImageResolution", "gray_max_res")));  // its box is off

  // Now the other way round: the rule stays on and the parent's box alone takes the child out of
  // use.
  ASSERT_TRUE(Click(parentBox));
  EXPECT_FALSE(Usable(DataWidget("LYPF_ImageResolution", "color_max_res")));
}

TEST_F(RuleParamRowsTest, AValueTheRuleRefusesIsReportedAndTakenBack) {
  SetEditRuleOn("LYPF_ImageResolution", true);
  // Sets the maximum to 300, the upper bound named in the alerts, and turns the minimum on,
  // directly in the rule data. No widget hears of it, so the tree is told to refresh before the
  // minimum's edit box is looked up.
  EditRuleData("LYPF_ImageResolution")->SetData(WideString("color_max_res"), ScriptData(int32(300)));
  EditRuleData("LYPF_ImageResolution")->SetData(WideString("color_min_enabled"), ScriptData(true));
  TreeMgr()->NodeChanged(TreeMgr()->GetRootNode(), true);
  IControlView* minimum = DataWidget("LYPF_ImageResolution", "color_min_res");
  ASSERT_TRUE(Usable(minimum));
  // Whatever the rule starts with is taken as it is; the first refused entry has to bring this
  // value back.
  const ScriptData before = EditValue("LYPF_ImageResolution", "color_min_res");

  // With limits of 1 and 300, the entries 400 and 0 lie outside on either side, 300 lies exactly
  // on the bound and is taken, and 150 lies within.
  const struct {
    const char* fTyped;
    const char* fAlert;  // null: stored
  } cases[] = {
      {"400", "Enter a resolution between 1 and 300 ppi."},
      {"0", "Enter a resolution between 1 and 300 ppi."},
      {"300", nullptr},
      {"150", nullptr},
  };
  // Follows the last value that was accepted. It is what the box must show again after a refusal,
  // and it moves on only in the branch without an alert.
  ScriptData stored = before;
  for (const auto& c : cases) {
    // Alerts add up over the cases, so each one is compared with the count before it.
    const std::size_t alerts = AlertMessages().size();
    // The alert comes while the typed value is being committed, within TypeInto, so its answer has
    // to be waiting beforehand.
    if (c.fAlert) AnswerAlert(1);
    ASSERT_TRUE(TypeInto(minimum, c.fTyped)) << Driver()->GetLastFailure();
    if (c.fAlert) {
      ASSERT_EQ(AlertMessages().size(), alerts + 1) << c.fTyped;
      EXPECT_EQ(AlertMessages().back(), c.fAlert);
      EXPECT_TRUE(EditValue("LYPF_ImageResolution", "color_min_res") == stored) << c.fTyped << " was stored";
      EXPECT_EQ(Text(minimum), std::to_string(stored.GetInt32())) << "the stored value is shown again";
      InterfacePtr<IInLineEditController> field(minimum, IID_IINLINEEDITCONTROLLER);
      ASSERT_TRUE(field) << "the value is edited in place";
      // A refusal also ends the editing: the field is back to its static text and does not stay
      // open with the refused entry in it.
      EXPECT_FALSE(field->IsBeingEdited());
      EXPECT_EQ(Text(Find(minimum, kInLineEditStaticTextWidgetID)), Text(minimum)) << "and shown in place again";
    } else {
      EXPECT_EQ(AlertMessages().size(), alerts) << c.fTyped;
      stored = ScriptData(int32(std::stoi(c.fTyped)));
      EXPECT_TRUE(EditValue("LYPF_ImageResolution", "color_min_res") == stored) << c.fTyped;
    }
  }
}

TEST_F(RuleParamRowsTest, AChoiceIsPickedInPlaceAndStoredInTheTypeOfTheRulesValue) {
  // The first three cases build on one another: the first stores Document RGB, and the next two
  // start from it. Escape and picking the choice already shown must both leave the value and the
  // broadcasts alone, so their order can't be changed freely.
  const struct {
    const char* fRule;
    const char* fKey;
    const char* fShown;  // the choice shown before
    const char* fItem;   // the item picked; null: Escape
    ScriptData fStored;
    bool fStores;  // whether the dialog hears of a new value
  } cases[] = {
      {"LYPF_TransparencyBlending", "space", "Document CMYK", "Document RGB", ScriptData(int32(2)), true},
      {"LYPF_TransparencyBlending", "space", "Document RGB", nullptr, ScriptData(int32(2)), false},
      {"LYPF_TransparencyBlending", "space", "Document RGB", "Document RGB", ScriptData(int32(2)), false},
      {"LYPF_BleedSlug", "bleed_comparison_type", "Minimum", "Maximum", ScriptData(int32(2)), true},  // after Minimum (3)
      {"LYPF_PageCount", "comparison_type", "A multiple of", "At least", ScriptData(int32(2)), true},
      {"LYPF_SpotColorSetup", "lab_spots", "Lab values", "CMYK equivalents", ScriptData(false), true},  // a boolean
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fKey) + " " + (c.fItem ? c.fItem : "Escape"));
    SwitchRuleOn(c.fRule);
    // The choice of spot colours is a child of this check box and can't be used while the box is
    // off. It is clicked only when off, as a click on a box that is on would turn it off.
    if (std::string(c.fRule) == "LYPF_SpotColorSetup" && !(EditValue(c.fRule, "lab_spots_enabled") == ScriptData(true))) {
      ASSERT_TRUE(Click(Find(ParamRow(c.fRule, "lab_spots_enabled"), kProfileDlgRuleDataCheckBoxWID)));
    }
    IControlView* field = DataWidget(c.fRule, c.fKey);
    InterfacePtr<IInLineEditController> controller(field, IID_IINLINEEDITCONTROLLER);
    ASSERT_TRUE(Usable(field) && controller) << "the choice is an in-line field";
    IControlView* shown = Find(field, kInLineEditStaticTextWidgetID);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Text(shown), c.fShown);
    EXPECT_EQ(Text(Find(ParamRow(c.fRule, c.fKey), kProfileDlgRuleDropdownTextWID)), c.fShown);
    // Read after the set-up above, since clicking the parent's box changes rule data and
    // broadcasts too.
    const int32 changes = Broadcasts(kProfileDlgRuleDataChangedMsg);

    ASSERT_TRUE(Click(shown)) << Driver()->GetLastFailure();
    // The drop-down exists only while the field is edited, so it is looked up after the click and
    // not together with the static text.
    ASSERT_TRUE(controller->IsBeingEdited());
    IControlView* editor = Find(field, kInLineEditEditingWidgetID);
    InterfacePtr<IDropDownListController> list(editor, IID_IDROPDOWNLISTCONTROLLER);
    InterfacePtr<IStringListControlData> items(editor, IID_ISTRINGLISTCONTROLDATA);
    ASSERT_TRUE(list && items) << "a drop-down in the text's place";
    EXPECT_EQ(editor->GetFrame(), shown->GetFrame());
    // The list may hold keys while the field shows translated text, so a copy of the item is
    // translated before the two are compared.
    ZmString offered = items->GetString(list->GetSelected());
    offered.Translate();
    EXPECT_EQ(offered.GetUTF8String(), c.fShown) << "the shown choice is offered";
    if (c.fItem)
      ASSERT_TRUE(Driver()->PickListItem(kInLineEditEditingWidgetID, WideString(c.fItem))) << Driver()->GetLastFailure();
    else
      ASSERT_TRUE(Driver()->PressKey(kVirtualEscapeKey));

    // However the editing ended, the drop-down has to be gone and the static text back; otherwise
    // two widgets would take the same place.
    EXPECT_FALSE(controller->IsBeingEdited());
    EXPECT_EQ(Find(field, kInLineEditEditingWidgetID), nullptr);
    EXPECT_TRUE(shown->IsVisible());
    // After Escape the text from before must still be shown. The next lines look at it in the
    // static text, the field and the row's drop-down text, which have to agree.
    const char* now = c.fItem ? c.fItem : c.fShown;
    EXPECT_EQ(Text(shown), now);
    EXPECT_EQ(Text(field), now);
    EXPECT_EQ(Text(Find(ParamRow(c.fRule, c.fKey), kProfileDlgRuleDropdownTextWID)), now);
    // The comparison covers the type as well as the choice: most of these rules hold an int32, but
    // lab_spots has to stay a boolean although it is picked from the same kind of list.
    EXPECT_TRUE(EditValue(c.fRule, c.fKey) == c.fStored) << EditValue(c.fRule, c.fKey).Describe();
    EXPECT_EQ(Broadcasts(kProfileDlgRuleDataChangedMsg), changes + (c.fStores ? 1 : 0));
  }
  EXPECT_EQ(DebugAssertions::Count(), 0u) << Assertions();
}

TEST_F(RuleParamRowsTest, AChoiceNotAmongTheLabelsKeepsAndShowsTheOldOne) {
  SwitchRuleOn("LYPF_TransparencyBlending");
  IControlView* field = DataWidget("LYPF_TransparencyBlending", "space");
  InterfacePtr<ITextControlData> text(field, IID_ITEXTCONTROLDATA);
  InterfacePtr<ISubject> subject(field, IID_ISUBJECT);
  ASSERT_TRUE(text && subject);
  const ScriptData before = EditValue("LYPF_TransparencyBlending", "space");
  const int32 changes = Broadcasts(kProfileDlgRuleDataChangedMsg);
  // Cleared right before the edit, so that what the set-up may have raised is not taken for the
  // assertion expected below.
  DebugAssertions::Clear();
  // As the field reports an edit that ended on a text of no item.
  text->SetString(ZmString::Text(WideString("Lab")), true, true);
  // The commit message makes the handler read the field. It finds no item for "Lab", so it has no
  // value to store and puts back the text that belongs to the old one.
  subject->Change(kTextCommittedMessage, IID_ITEXTCONTROLDATA);
  EXPECT_TRUE(DebugAssertions::WasRaised("item != fListMap.end ()"));
  // An unknown text must not turn into some default number: the value stays, and so does the count
  // of broadcasts, as nothing changed for the dialog.
  EXPECT_TRUE(EditValue("LYPF_TransparencyBlending", "space") == before);
  EXPECT_EQ(Broadcasts(kProfileDlgRuleDataChangedMsg), changes);
  EXPECT_EQ(Text(field), "Document CMYK");
  EXPECT_EQ(Text(Find(field, kInLineEditStaticTextWidgetID)), "Document CMYK");
}

TEST_F(RuleParamRowsTest, ASingleValueGoesBesideItsParentAndTheRestBeneath) {
  // What decides the place is the kind of child: edit boxes and choices go on the parent's line,
  // while check boxes and groups go beneath. The parent may itself be a choice, as in the page
  // count rule.
  const struct {
    const char* fRule;
    const char* fParent;
    const char* fChild;
    bool fBeside;
  } cases[] = {
      {"LYPF_ImageResolution", "color_max_enabled", "color_max_res", true},
      {"LYPF_SpotColorSetup", "max_spots_enabled", "max_spots", true},
      {"LYPF_SpotColorSetup", "lab_spots_enabled", "lab_spots", true},  // a choice on the check box's line
      {"LYPF_PageCount", "comparison_type", "comparison_value", true},
      {"LYPF_ImageColorManagement", "no_image_overrides", "overrides_exclude_uncal", false},  // a check box
      {"LYPF_BleedSlug", "bleed_enabled", "kParamBleedGroup", false},                         // a group
  };
  for (const auto& c : cases) {
    IControlView* parent = ParamRow(c.fRule, c.fParent);
    IControlView* child = ParamRow(c.fRule, c.fChild);
    ASSERT_TRUE(parent && child) << c.fChild;
    const ZmRect p = parent->GetBBox(), k = child->GetBBox();
    if (c.fBeside) {
      EXPECT_DOUBLE_EQ(k.Top(), p.Top()) << c.fChild;
      // An indented child starts exactly 20 points in, so a child beside its parent has to start
      // further right than that to be told from one beneath.
      EXPECT_GT(k.Left(), p.Left() + 20.0) << c.fChild;
    } else {
      // Beneath means both at least 20 points lower and indented by exactly 20, measured from the
      // parent's row and not from the tree.
      EXPECT_GE(k.Top(), p.Top() + 20.0) << c.fChild;
      EXPECT_DOUBLE_EQ(k.Left() - p.Left(), 20.0) << c.fChild;
    }
  }
}

TEST_F(RuleParamRowsTest, EditBoxesTakeTheParametersRangeOrNone) {
  // The resolution has limits but does not check them. An entry such as 400 therefore passes the
  // edit box and reaches the rule, whose own alert names the bounds that hold at that moment.
  const struct {
    const char* fRule;
    const char* fKey;
    ZmReal fMinimum, fMaximum;
    bool fChecking;
  } cases[] = {
      {"LYPF_ImageResolution", "color_max_res", 0, 32000, false},  // validated by the rule instead
      {"LYPF_PageCount", "comparison_value", 1, 9999, true},
      {"LYPF_BleedSlug", "bleed_t", 0, 432, true},
      {"LYPF_SmallText", "minSize", 0.1, 1296, true},
      {"LYPF_SpotColorSetup", "max_spots", 0, 32, true},
  };
  for (const auto& c : cases) {
    InterfacePtr<IEditBoxLimits> limits(DataWidget(c.fRule, c.fKey), IID_IEDITBOXLIMITS);
    ASSERT_TRUE(limits) << c.fKey;
    EXPECT_DOUBLE_EQ(limits->GetMinimum(), c.fMinimum) << c.fKey;
    EXPECT_DOUBLE_EQ(limits->GetMaximum(), c.fMaximum) << c.fKey;
    // The checking flag is compared on its own, because the minimum and maximum are readable even
    // where they are not enforced.
    EXPECT_EQ(limits->IsRangeChecking(), c.fChecking) << c.fKey;
  }
}

TEST_F(RuleParamRowsTest, AStoredChoiceThatIsNotInTheListKeepsTheOldSelection) {
  IControlView* shown = Find(DataWidget("LYPF_PageCount", "comparison_type"), kInLineEditStaticTextWidgetID);
  ASSERT_TRUE(shown);
  EXPECT_EQ(Text(shown), "A multiple of");  // the rule's default 4
  DebugAssertions::Clear();
  // Hands the value to the row as if it came from the rule data, not from the user. There is no
  // item for 7, so the lookup fails with its assertion and the shown choice stays.
  ParamHandler("LYPF_PageCount", "comparison_type")->SetData(ScriptData(int32(7)));
  EXPECT_TRUE(DebugAssertions::WasRaised("item != fListMap.end ()"));
  EXPECT_EQ(Text(shown), "A multiple of");
  // A value that is in the list is still taken afterwards, so the failed lookup leaves the row in
  // working order.
  ParamHandler("LYPF_PageCount", "comparison_type")->SetData(ScriptData(int32(2)));
  EXPECT_EQ(Text(shown), "At least");
}

TEST_F(RuleParamRowsTest, EditsReachOnlyTheDialogsEditRuleList) {
  // Taken before the first edit, so the later comparisons are against the value as it was and not
  // against a number written in the test.
  const ScriptData stored = ValueIn(Stored("Print").get(), "LYPF_SmallText", "minSize");
  InterfacePtr<IPreflightProfile> copy(Manager()->QuerySelectedProfile());
  ASSERT_TRUE(copy);
  // The profile has to start out unmodified, or the check after the edits would prove nothing.
  EXPECT_FALSE(Manager()->IsSelectedModified());

  SwitchRuleOn("LYPF_SmallText");
  SwitchRuleOn("LYPF_MissingModifiedGraphics");
  // Two kinds of widget are used, an edit box and a check box, as each brings its value into the
  // rule data by its own path.
  ASSERT_TRUE(TypeInto(DataWidget("LYPF_SmallText", "minSize"), "7.5"));
  ASSERT_TRUE(
      Click(Find(ShowRow(RuleDataNode("LYPF_MissingModifiedGraphics")), kProfileDlgRuleModifiedLinkCheckBoxWID)));

  EXPECT_TRUE(EditValue("LYPF_SmallText", "minSize") == ScriptData(7.5));
  EXPECT_TRUE(EditValue("LYPF_MissingModifiedGraphics", "modified") == ScriptData(false));
  // At least two, one for each value edited; the count is left open upwards, as this test is about
  // where the edits go.
  EXPECT_GE(Broadcasts(kProfileDlgRuleDataChangedMsg), 2);
  EXPECT_TRUE(DlgUtils()->IsDirty());
  // The selected profile counts as modified as soon as the edit rule list differs from it, though
  // the working copy still holds the old values.
  EXPECT_TRUE(Manager()->IsSelectedModified());
  // Neither the working copy nor the stored profile changed yet.
  EXPECT_TRUE(ValueIn(copy.get(), "LYPF_SmallText", "minSize") == stored);
  // In the edit rule list this value is now false; that the working copy still says true shows
  // that the two do not share their rule data.
  EXPECT_TRUE(ValueIn(copy.get(), "LYPF_MissingModifiedGraphics", "modified") == ScriptData(true));
  EXPECT_TRUE(ValueIn(Stored("Print").get(), "LYPF_SmallText", "minSize") == stored);
}

}  // namespace
}  // namespace rulestreetest
