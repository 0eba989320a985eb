// The panel manager: panels registered from their resources, shown in a
// window sized by the panel view's ConstrainDimensions, hidden and made
// active again with their state, observers attached while shown, and the
// panel's menu, which leaves nothing behind when it closes.
#include "host/ui/IControlView.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/ui/Window.h"
#include "tests/ui_dialogs/DialogsFixture.h"

#include <fstream>
#include <string>

namespace ui_dialogs_test {
namespace {

// Each expected window size below adds this to the panel's height, and the panel's frame starts
// this far down: a panel 200 high gives a content height of 218.
constexpr ZmReal kMenuStrip = 18.0;  // the strip above a panel that holds its menu button

using PanelManagerTest = DialogsTest;

// Follows one panel from registered but not shown, when there is no panel object to get, through
// its first showing to three resizes.
TEST_F(PanelManagerTest, APanelIsShownInAWindowThatItsViewSizes) {
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  ASSERT_TRUE(panels);
  ASSERT_TRUE(panels->IsPanelRegistered(kChecksPanelWID));
  EXPECT_FALSE(panels->IsPanelWithWidgetIDShown(kChecksPanelWID));
  EXPECT_EQ(panels->GetPanelFromWidgetID(kChecksPanelWID), nullptr);
  EXPECT_FALSE(panels->ShowPanelByWidgetID(0x7DEE));

  ASSERT_TRUE(panels->ShowPanelByWidgetID(kChecksPanelWID));
  EXPECT_TRUE(panels->IsPanelWithWidgetIDShown(kChecksPanelWID));
  IWindow* window = panels->GetPanelWindow(kChecksPanelWID);
  ASSERT_TRUE(window);
  // The resource says 200 by 150; the view wants at least 325 by 200.
  EXPECT_EQ(window->GetContentBounds(), ZmRect(0, 0, 325, 200 + kMenuStrip));
  EXPECT_EQ(panels->GetPanelFromWidgetID(kChecksPanelWID)->GetFrame(), ZmRect(0, kMenuStrip, 325, 200 + kMenuStrip));
  ZmString title = window->GetTitle();
  // The title is translated in a local copy, so the comparison is with the text a user reads and
  // the window's own title is left alone.
  title.Translate();
  EXPECT_EQ(title, WideString("Checks"));
  EXPECT_EQ(State().fPanelAttached, 1);

  // Each pair is the size asked for and the size taken. Width and height are held to their minimum
  // separately: 400 by 50 keeps its 400 and is raised to 200. That case comes after 500 by 420, so
  // it also shows that the panel can shrink again.
  const std::pair<ZmPoint, ZmPoint> sizes[] = {
      {ZmPoint(100, 100), ZmPoint(325, 200)}, {ZmPoint(500, 420), ZmPoint(500, 420)}, {ZmPoint(400, 50), ZmPoint(400, 200)}};
  for (const auto& [desired, taken] : sizes) {
    EXPECT_EQ(panels->ResizePanel(kChecksPanelWID, desired), taken);
    EXPECT_EQ(window->GetContentBounds(), ZmRect(0, 0, taken.X(), taken.Y() + kMenuStrip));
    EXPECT_EQ(panels->GetPanelFromWidgetID(kChecksPanelWID)->GetFrame().Height(), taken.Y());
  }
}

TEST_F(PanelManagerTest, HidingKeepsThePanelAndMakingItActiveBringsItToTheFront) {
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  ASSERT_TRUE(panels->ShowPanelByWidgetID(kChecksPanelWID));
  // Fetched while the panel is shown and held across the hiding, so the last check reads this same
  // widget and not one looked up again.
  InterfacePtr<ITriStateControlData> box(fDriver->FindWidget(0x7D71), IID_ITRISTATECONTROLDATA);
  ASSERT_TRUE(box);
  fDriver->Click(0x7D71);
  EXPECT_TRUE(box->IsSelected());
  InterfacePtr<IZmUnknown> shown(PanelUtils::QueryPanelByWidgetID(kChecksPanelWID, IID_ICONTROLVIEW));
  EXPECT_TRUE(shown);

  panels->HidePanelByWidgetID(kChecksPanelWID);
  EXPECT_FALSE(panels->IsPanelWithWidgetIDShown(kChecksPanelWID));
  EXPECT_EQ(State().fPanelDetached, 1);
  // The query that found the panel above gives nothing now, although the panel still exists and
  // comes back below with its state.
  InterfacePtr<IZmUnknown> hidden(PanelUtils::QueryPanelByWidgetID(kChecksPanelWID, IID_ICONTROLVIEW));
  EXPECT_FALSE(hidden);
  EXPECT_EQ(WindowUtils::CountOpenWindows(), 0);

  // A second window is opened so that making the panel active has another window to come in front
  // of.
  InterfacePtr<IWindow> other = OpenWindow(kMenuButtonWindowView, "Other");
  EXPECT_FALSE(panels->IsPanelActive(kChecksPanelWID));
  ASSERT_TRUE(panels->MakePanelActive(kChecksPanelWID));
  EXPECT_TRUE(panels->IsPanelActive(kChecksPanelWID));
  // One attach came from ShowPanelByWidgetID and the second from MakePanelActive, which therefore
  // also shows a hidden panel.
  EXPECT_EQ(State().fPanelAttached, 2);
  EXPECT_TRUE(box->IsSelected());  // the same panel, as it was left
  EXPECT_TRUE(fDriver->TakePicture(OutputFolder() + "/panel.png"));
}

TEST_F(PanelManagerTest, ThePanelMenuShowsItsItemsWithTheirStates) {
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  const WideString menu = ActionUtils::PanelMenuName(kChecksPanelWID);
  EXPECT_EQ(menu, WideString("Panel:0x7D70"));
  actions->AddMenuItem(menu, kTogglePanelAction, 0x7D0A, ZmString("Toggle Panel", ZmString::kNoTranslate));
  actions->AddMenuItem(menu, kRowsAction, 0x7D07, ZmString("Rows", ZmString::kNoTranslate));
  // The menu already has its two items, so an empty menu is not what makes this fail.
  EXPECT_FALSE(fDialogs->OpenPanelMenu(kChecksPanelWID));  // not shown yet

  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  ASSERT_TRUE(panels->ShowPanelByWidgetID(kChecksPanelWID));
  ASSERT_TRUE(fDialogs->OpenPanelMenu(kChecksPanelWID)) << fDialogs->GetLastFailure();
  const auto items = fDialogs->ReadOpenMenu();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].fLabel, WideString("Toggle Panel"));
  EXPECT_EQ(items[0].fState, kEnabledAndChecked);  // the panel is shown
  // The item was added as plain "Rows", so its label changes between AddMenuItem and the reading
  // of the open menu.
  EXPECT_EQ(items[1].fLabel, WideString("Rows: 25"));
  ASSERT_TRUE(fDialogs->ChooseMenuItem(WideString("Toggle Panel"))) << fDialogs->GetLastFailure();
  EXPECT_FALSE(panels->IsPanelWithWidgetIDShown(kChecksPanelWID));
}

TEST_F(PanelManagerTest, AClosedPanelMenuLeavesTheWindowAsItWas) {
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  const WideString menu = ActionUtils::PanelMenuName(kChecksPanelWID);
  // Labels of widths that put the menu's edges between pixels once it is
  // kept inside the window.
  actions->AddMenuItem(menu, kTogglePanelAction, 0x7D0A, ZmString("Show or hide the checks of every page", ZmString::kNoTranslate));
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  ASSERT_TRUE(panels->ShowPanelByWidgetID(kChecksPanelWID));
  layoria::Window* window = layoria::Window::From(panels->GetPanelWindow(kChecksPanelWID));
  ASSERT_TRUE(window);
  // Pictures are compared as encoded bytes, so the test relies on equal pixels giving equal PNG
  // data.
  const std::string before = window->EncodePNG();

  ASSERT_TRUE(fDialogs->OpenPanelMenu(kChecksPanelWID)) << fDialogs->GetLastFailure();
  const std::string open = window->EncodePNG();
  // Proves that the menu is painted into this window's picture; without it the final comparison
  // would also pass for a menu that never appeared there.
  EXPECT_NE(open, before);
  fDialogs->CloseMenu();
  const std::string after = window->EncodePNG();
  if (after != before) {
    std::ofstream(OutputFolder() + "/panel-menu-closed.png", std::ios::binary) << after;
    std::ofstream(OutputFolder() + "/panel-menu-never-opened.png", std::ios::binary) << before;
  }
  // Compared as a bool so that a failure prints the message and not the binary contents of both
  // strings.
  EXPECT_EQ(after == before, true) << "the closed menu left a trace: see " << OutputFolder() << "/panel-menu-closed.png";
}

}  // namespace
}  // namespace ui_dialogs_test
