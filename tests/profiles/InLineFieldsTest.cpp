// In-line edit fields of the rule parameter rows: a value shown as a static
// text that a click turns into an edit box in the same place; Tab and Return
// keep what was typed when the rule takes it, Escape drops it, a refused
// value is reported and the stored one shown again; the leading widget
// comes only with the row's flag, and a drop-down text grows to its choice.
// A drop-down field turns into a drop-down of its items: a pick ends the
// edit with the item chosen, Escape with what was shown.
#include <gtest/gtest.h>

#include "host/core/IObjectModel.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IInLineEditController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "preflightui/source/profiles/ProfileDlgIDs.h"
#include "preflightui/source/rulesui/InLineEditIDs.h"
#include "tests/profiles/RulesTreeFixture.h"
#include "tests/support/TempFolder.h"

namespace rulestreetest {
namespace {

// Works the value fields of rule parameter rows with clicks and key presses, and checks both what
// the field shows and what the edited profile holds. The setup gives the resolution rule known
// numbers, so a test starts from a minimum of 150 beside a maximum of 300. Two tests use the
// tree's own field; the others build a field or panel by hand, add it to that row's panel and
// remove it before the next case. A derived fixture repeats the setup on the built-in profile,
// where a click must not start an edit.
class InLineFieldsTest : public RulesTreeTest {
 protected:
  // The profile is chosen before the tree opens, so the rows are built for it. WithWorkingProfile
  // is asked here and not in a constructor, because only then does a derived fixture's override
  // take effect.
  void SetUp() override {
    RulesTreeTest::SetUp();
    if (WithWorkingProfile()) UseWorkingProfile("Print");
    OpenTree();
    SetEditRuleOn("LYPF_ImageResolution", true);
    // The alert text expected for a refused minimum names 300, the same number as this maximum, so
    // look at both when changing either.
    EditRuleData("LYPF_ImageResolution")->SetData(WideString("color_max_res"), ScriptData(int32(300)));
    EditRuleData("LYPF_ImageResolution")->SetData(WideString("color_min_enabled"), ScriptData(true));
    EditRuleData("LYPF_ImageResolution")->SetData(WideString("color_min_res"), ScriptData(int32(150)));
    // The values above went straight into the rule data after the tree had been opened. Reporting
    // the change from the root lets the rows catch up; the first test relies on it when it expects
    // 150 in the field.
    TreeMgr()->NodeChanged(TreeMgr()->GetRootNode(), true);
  }
  // The row's handler supplies the ID of the value widget, which is then searched for inside the
  // row. Null when there is no handler, so callers assert the result, or an interface taken from
  // it, before going on.
  IControlView* Field() {
    InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = ParamHandler("LYPF_ImageResolution", "color_min_res");
    return handler ? Find(ParamRow("LYPF_ImageResolution", "color_min_res"), handler->GetDataKeyWidgetID()) : nullptr;
  }
  // Null when the panel has no child with this ID. The tests use that answer as well, to show that
  // the editor is gone once an edit has ended.
  static IControlView* Child(const IControlView* panel, WidgetID id) {
    InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
    return data ? data->FindWidget(id) : nullptr;
  }
  // A panel of |panelClass| holding a drop-down field's static text that
  // shows |choice|, both |width| wide; null when either cannot be made.
  static InterfacePtr<IControlView> DropDownTextIn(ClassID panelClass, ZmReal width, const char* choice) {
    InterfacePtr<IControlView> panel(::CreateObject2<IControlView>(panelClass, IID_ICONTROLVIEW));
    InterfacePtr<IControlView> text(
        ::CreateObject2<IControlView>(kProfileDlgInLineDropDownStaticTextWidgetBoss, IID_ICONTROLVIEW));
    InterfacePtr<IPanelControlData> holder(panel, IID_IPANELCONTROLDATA);
    InterfacePtr<ITextControlData> data(text, IID_ITEXTCONTROLDATA);
    // Checked before the Init calls, which go through both objects.
    if (!holder || !data) return nullptr;
    // Panel and text start with the same frame, so after drawing both can be compared with one
    // expected width.
    panel->Init(kInvalidWidgetID, ZmRect(0, 0, width, 20), 0);
    text->Init(kInLineEditStaticTextWidgetID, ZmRect(0, 0, width, 20), kProfileDlgInLineDropDownStaticTextRsrcID);
    data->SetString(ZmString::Text(WideString(choice)), false, false);
    // The local pointer to the text goes away on return. The panel keeps the widget, and callers
    // get it back with Child.
    holder->AddWidget(text.get(), false);
    return panel;
  }
  virtual bool WithWorkingProfile() const { return true; }
  // Reads the number from the edited profile and not from the widget, so a field that only looks
  // right does not pass.
  int32 Stored() const { return EditValue("LYPF_ImageResolution", "color_min_res").GetInt32(); }
  // The picture itself is not examined. Taking it makes the tree draw, and drawing is when a field
  // settles its leading widget and a drop-down text its width.
  bool Draw() {
    testsupport::TempFolder folder;
    return Driver()->TakePicture((folder / "tree.png").string());
  }
};

// The cases share one field and run in order, each starting from what the one before left. The
// stored number goes from 150 to 200, 250 and 260, and the last four cases must leave 260 alone,
// so moving a row changes what the later ones should expect.
TEST_F(InLineFieldsTest, AClickPutsAnEditBoxOverTheValueAndTheKeyDecidesWhatIsKept) {
  IControlView* field = Field();
  ASSERT_TRUE(field);
  InterfacePtr<IInLineEditController> controller(field, IID_IINLINEEDITCONTROLLER);
  ASSERT_TRUE(controller) << "the value is an in-line field";
  IControlView* shown = Child(field, kInLineEditStaticTextWidgetID);
  ASSERT_TRUE(shown);
  EXPECT_EQ(Text(shown), "150");

  const struct {
    const char* fTyped;
    VirtualKey fKey;
    const char* fAlert;  // the warning, or null
    int32 fStored;
  } cases[] = {
      {"200", kVirtualTabKey, nullptr, 200},
      {"250", kVirtualReturnKey, nullptr, 250},
      {"260", kVirtualEnterKey, nullptr, 260},
      {"120", kVirtualEscapeKey, nullptr, 260},
      {"400", kVirtualTabKey, "Enter a resolution between 1 and 300 ppi.", 260},  // out of range: kept
      {"0", kVirtualReturnKey, "Enter a resolution between 1 and 300 ppi.", 260},
      {"many", kVirtualTabKey, "Enter a number.", 260},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fTyped);
    // Messages pile up over the cases, so each case compares with the count at its own start.
    const std::size_t alerts = AlertMessages().size();
    // The answer has to be ready beforehand, since the alert comes up while the key press further
    // down is still being handled.
    if (c.fAlert) AnswerAlert(1);
    ASSERT_TRUE(Click(shown)) << Driver()->GetLastFailure();
    ASSERT_TRUE(controller->IsBeingEdited());
    // The editor exists only during an edit, so it is looked up again for each case, while the
    // static text stays the same widget throughout.
    IControlView* editor = Child(field, kInLineEditEditingWidgetID);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_EQ(editor->GetFrame(), shown->GetFrame()) << "the edit box takes the text's place";
    InterfacePtr<IEventHandler> keys(editor, IID_IEVENTHANDLER);
    EXPECT_TRUE(EventUtils::HasKeyFocus(keys.get()));
    EXPECT_EQ(Text(editor), Text(shown));

    // Selects the old value so that typing replaces it. Without this, 200 would be typed into the
    // existing 150.
    ASSERT_TRUE(Driver()->PressKey(kVirtualCharKey, kControlModifier, U'a'));
    ASSERT_TRUE(Driver()->TypeText(WideString(c.fTyped)));
    ASSERT_TRUE(Driver()->PressKey(c.fKey));
    EXPECT_FALSE(controller->IsBeingEdited());
    EXPECT_EQ(Child(field, kInLineEditEditingWidgetID), nullptr);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_EQ(Stored(), c.fStored);
    // For a refused 400 this means the text is back at 260 and does not keep what was typed.
    EXPECT_EQ(Text(shown), std::to_string(c.fStored)) << "the stored value is shown";
    EXPECT_EQ(Text(field), std::to_string(c.fStored));
    ASSERT_EQ(AlertMessages().size(), alerts + (c.fAlert ? 1 : 0));
    if (c.fAlert) {
      EXPECT_EQ(AlertMessages().back(), c.fAlert);
    }
  }
}

TEST_F(InLineFieldsTest, TheLeadingWidgetComesOnlyWithTheRowsFlagAndOnce) {
  // The flag sits on the field, not on the row's panel, which is why the hand-made fields below
  // can set their own.
  InterfacePtr<IBoolData> rowsFlag(Field(), IID_IPROFILEDLGINLINELEADINGFLAG);
  ASSERT_TRUE(rowsFlag);
  EXPECT_FALSE(rowsFlag->GetBool()) << "a row without a width reference";
  InterfacePtr<IPanelControlData> rowPanel(ParamRow("LYPF_ImageResolution", "color_min_res"), IID_IPANELCONTROLDATA);
  ASSERT_TRUE(rowPanel);
  for (const bool flagged : {false, true}) {
    SCOPED_TRACE(flagged);
    InterfacePtr<IControlView> field(
        ::CreateObject2<IControlView>(kProfileDlgInLineIntEditFieldBoss, IID_ICONTROLVIEW));
    ASSERT_TRUE(field);
    field->Init(kInvalidWidgetID, ZmRect(0, 0, 64, 20), 0);
    InterfacePtr<IBoolData> flag(field, IID_IPROFILEDLGINLINELEADINGFLAG);
    // Set before the field is added and drawn, because the first draw decides for good.
    flag->Set(flagged);
    rowPanel->AddWidget(field.get());
    ASSERT_TRUE(Draw());
    ASSERT_TRUE(Draw());  // decided on the first draw, created at most once
    InterfacePtr<IPanelControlData> panel(field, IID_IPANELCONTROLDATA);
    // Counting the children tells one leading widget from two, which a lookup by ID could not.
    int32 leading = 0;
    for (int32 i = 0; i < panel->Length(); ++i)
      leading += panel->GetWidget(i)->GetWidgetID() == kProfileDlgInLineLeadingWidgetID ? 1 : 0;
    EXPECT_EQ(leading, flagged ? 1 : 0) << Assertions();
    if (flagged) {
      EXPECT_EQ(panel->GetWidget(0)->GetWidgetID(), kProfileDlgInLineLeadingWidgetID);
    }
    rowPanel->RemoveWidget(field.get(), false);
  }
}

// The panel starts 60 wide. The short choice fits and must leave both widths at 60, so a text is
// not shrunk to its choice; the long one must widen the text and its panel alike.
TEST_F(InLineFieldsTest, ADropDownTextGrowsToItsChoiceWithItsPanel) {
  IControlView* row = ParamRow("LYPF_ImageResolution", "color_min_res");
  InterfacePtr<IPanelControlData> rowPanel(row, IID_IPANELCONTROLDATA);
  ASSERT_TRUE(rowPanel);
  const struct {
    const char* fChoice;
    bool fGrows;
  } cases[] = {{"A", false}, {"A choice far longer than the field it is shown in", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fChoice);
    InterfacePtr<IControlView> panel = DropDownTextIn(kGenericPanelWidgetBoss, 60, c.fChoice);
    ASSERT_TRUE(panel);
    IControlView* text = Child(panel.get(), kInLineEditStaticTextWidgetID);
    rowPanel->AddWidget(panel.get());
    ASSERT_TRUE(Draw());
    // Measured in the widget's own font, so the expected number follows the font in use. A choice
    // measuring 200 would make both widths 221.
    const ZmReal needed = DrawStringUtils::GetStringWidth(WideString(c.fChoice), text->GetInterfaceFont()) + 21;
    EXPECT_DOUBLE_EQ(text->GetFrame().Width(), c.fGrows ? needed : 60);
    EXPECT_DOUBLE_EQ(panel->GetFrame().Width(), c.fGrows ? needed : 60);
    EXPECT_DOUBLE_EQ(text->GetFrame().Left(), 0) << "the left edge stays";
    rowPanel->RemoveWidget(panel.get(), false);
  }
}

// The items are Alpha 0, Beta 1 and Gamma 2. A field showing Beta opens with item 1 selected, and
// picking 2 leaves Gamma. Delta is not among them, so nothing is selected at first, yet Escape
// must still bring Delta back.
TEST_F(InLineFieldsTest, ADropDownFieldIsEditedByAPickAndEscapeKeepsItsChoice) {
  InterfacePtr<IPanelControlData> rowPanel(ParamRow("LYPF_ImageResolution", "color_min_res"), IID_IPANELCONTROLDATA);
  ASSERT_TRUE(rowPanel);
  const struct {
    const char* fShown;
    int32 fPick;  // the item picked, or -1 for Escape
    int32 fOffered;  // the item selected when the drop-down comes
    const char* fAfter;
  } cases[] = {
      {"Beta", 2, 1, "Gamma"},
      {"Beta", 1, 1, "Beta"},  // the same item again
      {"Beta", -1, 1, "Beta"},
      {"Delta", -1, IDropDownListController::kNoSelection, "Delta"},  // not an item: none offered
      {"Delta", 0, IDropDownListController::kNoSelection, "Alpha"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fShown);
    InterfacePtr<IControlView> field = DropDownTextIn(kProfileDlgInLineDropDownFieldBoss, 120, c.fShown);
    ASSERT_TRUE(field);
    IControlView* shown = Child(field.get(), kInLineEditStaticTextWidgetID);
    InterfacePtr<IStringListControlData> items(field, IID_ISTRINGLISTCONTROLDATA);
    ASSERT_TRUE(items);
    // The items belong to the field and must be there before the click; the drop-down made for the
    // edit is then expected to offer the same three.
    for (const char* item : {"Alpha", "Beta", "Gamma"}) items->AddString(ZmString::Text(WideString(item)));
    rowPanel->AddWidget(field.get());
    InterfacePtr<IInLineEditController> controller(field, IID_IINLINEEDITCONTROLLER);
    ASSERT_TRUE(controller);

    ASSERT_TRUE(Click(shown)) << Driver()->GetLastFailure();
    ASSERT_TRUE(controller->IsBeingEdited());
    IControlView* editor = Child(field.get(), kInLineEditEditingWidgetID);
    ASSERT_TRUE(editor);
    InterfacePtr<IDropDownListController> list(editor, IID_IDROPDOWNLISTCONTROLLER);
    InterfacePtr<IStringListControlData> offered(editor, IID_ISTRINGLISTCONTROLDATA);
    ASSERT_TRUE(list && offered) << "the editor is a drop-down";
    EXPECT_EQ(offered->Length(), 3);
    EXPECT_EQ(list->GetSelected(), c.fOffered);
    EXPECT_EQ(editor->GetFrame(), shown->GetFrame());
    // A pick ends the edit by itself, so no key follows it; Escape is the other way out.
    if (c.fPick >= 0)
      list->UserPicked(c.fPick);
    else
      ASSERT_TRUE(Driver()->PressKey(kVirtualEscapeKey));
    EXPECT_FALSE(controller->IsBeingEdited()) << Assertions();
    EXPECT_EQ(Child(field.get(), kInLineEditEditingWidgetID), nullptr);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_EQ(Text(shown), c.fAfter);
    // The setup put the text only on the static child, so the field's own text is compared only
    // once a pick has given it one.
    if (c.fPick >= 0) {
      EXPECT_EQ(Text(field.get()), c.fAfter) << "the field has the choice";
    }
    rowPanel->RemoveWidget(field.get(), false);
  }
}

// The built-in profile shown: its values are never edited.
class InLineFieldsOfTheBuiltInProfileTest : public InLineFieldsTest {
 protected:
  bool WithWorkingProfile() const override { return false; }
};

// The same click that opens an editor in the base fixture must here leave the field as it is and
// send one message, which stands for the offer of a copy.
TEST_F(InLineFieldsOfTheBuiltInProfileTest, AClickOffersACopyInsteadOfAnEdit) {
  ASSERT_TRUE(DlgUtils()->SelectedIsDefaultProfile());
  IControlView* field = Field();
  ASSERT_TRUE(field);
  InterfacePtr<IInLineEditController> controller(field, IID_IINLINEEDITCONTROLLER);
  ASSERT_TRUE(controller);
  // Read before the click and compared afterwards, so the test does not depend on which number the
  // built-in profile holds.
  const int32 before = Stored();
  ASSERT_TRUE(Click(Child(field, kInLineEditStaticTextWidgetID))) << Driver()->GetLastFailure();
  EXPECT_FALSE(controller->IsBeingEdited());
  EXPECT_EQ(Child(field, kInLineEditEditingWidgetID), nullptr);
  EXPECT_EQ(Broadcasts(kProfileDlgEditBasicProfileMsg), 1);
  EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace rulestreetest
