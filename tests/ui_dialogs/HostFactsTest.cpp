// Host facts that plug-ins read: the dialog-layout utility (mirroring a
// dialog for a right-to-left interface, once) and the session's UI state.
#include "host/core/Utils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/dialog/IDialogLayoutUtils.h"
#include "host/ui/dialog/ISessionUIState.h"
#include "tests/ui_dialogs/DialogsFixture.h"

namespace ui_dialogs_test {
namespace {

using HostFactsTest = DialogsTest;
using testsupport::DialogHarness;

TEST_F(HostFactsTest, TheLayoutUtilityMirrorsADialogOnceWhenTheLocaleOrPolicyAsks) {
  {
    // The inner block ends the lifetime of this pointer and of both dialogs before StopHost() runs
    // below.
    Utils<IDialogLayoutUtils> layout;
    ASSERT_TRUE(layout);
    DialogHarness dialog(kTestPluginID, kNameDialogView);
    ASSERT_TRUE(dialog);
    IControlView* panel = dialog.Dialog()->GetDialogPanel();
    EXPECT_FALSE(layout->NeedsLayoutAdjustment(panel));  // English reads left to right
    // kAlways asks for mirroring whatever the locale, so the geometry can be checked in the
    // English session.
    layout->SetPolicy(IDialogLayoutUtils::kAlways);
    ASSERT_TRUE(layout->NeedsLayoutAdjustment(panel));
    InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
    IControlView* name = children->FindWidget(kNameWID);
    const ZmRect before = name->GetFrame();  // [100, 16, 344, 38] in a dialog 360 wide
    layout->AdjustLayout(panel);
    // Left and right swap around the dialog's width: 360 - 344 = 16 and 360 - 100 = 260, so the
    // frame becomes [16, 16, 260, 38], still 244 wide and at the same height.
    EXPECT_EQ(name->GetFrame(), ZmRect(360 - before.Right(), before.Top(), 360 - before.Left(), before.Bottom()));
    EXPECT_EQ(name->GetJustification(), kJustifyRight);
    EXPECT_FALSE(layout->NeedsLayoutAdjustment(panel));
    layout->AdjustLayout(panel);  // once only
    // A second mirroring would bring the left edge back to 100, so finding 16 shows the call
    // changed nothing.
    EXPECT_EQ(name->GetFrame().Left(), 360 - before.Right());
    layout->SetPolicy(IDialogLayoutUtils::kNever);
    // A fresh dialog is needed, because the first is already adjusted and would answer false under
    // kAlways too.
    DialogHarness other(kTestPluginID, kNameDialogView);
    ASSERT_TRUE(other);
    EXPECT_FALSE(layout->NeedsLayoutAdjustment(other.Dialog()->GetDialogPanel()));
  }

  StopHost();
  // No policy is set after this restart, so the expected answer rests on the Hebrew locale.
  StartHost("he_IL");
  Utils<IDialogLayoutUtils> hebrew;
  DialogHarness mirrored(kTestPluginID, kNameDialogView);
  ASSERT_TRUE(mirrored);
  EXPECT_TRUE(hebrew->NeedsLayoutAdjustment(mirrored.Dialog()->GetDialogPanel()));
}

TEST_F(HostFactsTest, TheSessionUIStateIsSettable) {
  InterfacePtr<ISessionUIState> state(SessionUIState::Query());
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->IsDismissingDialogs());
  EXPECT_FALSE(state->IsBusy());
  state->SetDismissingDialogs(true);
  state->SetBusy(true);
  // A second query shows that the flags belong to the session's state and not to one pointer.
  InterfacePtr<ISessionUIState> again(SessionUIState::Query());
  EXPECT_TRUE(again->IsDismissingDialogs());
  EXPECT_TRUE(again->IsBusy());
}

}  // namespace
}  // namespace ui_dialogs_test
