// A rule's own parameter panel in the profiles dialog (the links rule's):
// a click on it is stored in the rule and the panel reports itself as the
// rule's UI that changed; the dialog applies a reported panel to the rule
// through the rule's UI and then has unsaved changes.
#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/dialog/IDialog.h"
#include "preflightui/public/RuleUIIDs.h"
#include "preflightui/source/profiles/ProfileDlgIDs.h"
#include "tests/profiles/RulesTreeFixture.h"
#include "tests/support/DialogHarness.h"

namespace rulestreetest {
namespace {

constexpr const char* kLinksRule = "LYPF_MissingModifiedGraphics";

class CustomPanelTest : public RulesTreeTest {
 protected:
  // The links rule's panel, shown, with the rule on.
  IControlView* Panel() {
    SwitchRuleOn(kLinksRule);
    return Find(ShowRow(RuleDataNode(kLinksRule)), kProfileDlgLinksRulePanelWID);
  }
  static void SetBox(IControlView* panel, WidgetID box, bool selected) {
    InterfacePtr<ITriStateControlData> state(Find(panel, box), IID_ITRISTATECONTROLDATA);
    ASSERT_TRUE(state);
    if (selected)
      state->Select(true, false);
    else
      state->Deselect(true, false);
  }
};

TEST_F(CustomPanelTest, TheDialogAppliesThePanelItsRuleReports) {
  UseWorkingProfile("Print");
  testsupport::DialogHarness dialog(kPrelumenPluginID, kProfileDlgRsrcID);
  dialog.Run([&](testsupport::DialogHarness& d) {
    UseTreeOf(d.Dialog()->GetDialogPanel());
    IControlView* panel = Panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Click(Find(panel, kProfileDlgRuleModifiedLinkCheckBoxWID))) << Driver()->GetLastFailure();
    EXPECT_TRUE(EditValue(kLinksRule, "modified") == ScriptData(false));
    EXPECT_EQ(Broadcasts(kProfileDlgRuleUIChangedMsg), 1) << "the panel reports itself";
    ASSERT_TRUE(d.Click(kProfileDlgSaveButtonWID));
    ASSERT_FALSE(d.Enabled(kProfileDlgSaveButtonWID));

    const struct {
      const char* fName;
      bool fWithPanel;
      bool fApplied;
    } cases[] = {
        {"the panel reported", true, true},
        {"no panel named", false, false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.fName);
      DebugAssertions::Clear();
      // The panel's boxes change behind the rule's back; only the report
      // brings them into the rule.
      const bool missing = !(EditValue(kLinksRule, "missing") == ScriptData(true));
      SetBox(panel, kProfileDlgRuleMissingLinkCheckBoxWID, missing);
      DlgUtils()->BroadcastChange(kProfileDlgRuleUIChangedMsg, c.fWithPanel ? panel : nullptr);
      EXPECT_EQ(EditValue(kLinksRule, "missing") == ScriptData(missing), c.fApplied);
      EXPECT_EQ(DlgUtils()->IsDirty(), c.fApplied);
      EXPECT_EQ(d.Enabled(kProfileDlgSaveButtonWID), c.fApplied);
      EXPECT_EQ(d.Enabled(kCancelButtonWidgetID), c.fApplied);
      EXPECT_EQ(DebugAssertions::WasRaised("iCustomUI != nil"), !c.fWithPanel);
      if (c.fApplied) {
        ASSERT_TRUE(d.Click(kProfileDlgSaveButtonWID));
      }
    }
    d.Click(kOKButtonWidgetID);
  });
  EXPECT_EQ(dialog.Dismissal(), IDialog::kDismissedByOK);
  EXPECT_TRUE(dialog.Failures().empty());
}

}  // namespace
}  // namespace rulestreetest
