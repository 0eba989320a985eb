// Actions and menus: menu resources, states and labels from the action
// components, the action filter that hands an action to another component,
// choosing items of an application menu and of a menu button's popup menu.
#include "host/ui/action/IActionManager.h"
#include "host/ui/panel/IPanelMgr.h"
#include "tests/ui_dialogs/DialogsFixture.h"

#include <filesystem>

namespace ui_dialogs_test {
namespace {

struct Item {
  std::string fLabel;
  int32 fState;
};

std::vector<Item> Read(IDialogDriver* dialogs) {
  std::vector<Item> items;
  for (const MenuItemReading& item : dialogs->ReadOpenMenu())
    items.push_back(Item{item.fSeparator ? "-" : item.fLabel.GetUTF8String(), item.fState});
  return items;
}

void ExpectItems(IDialogDriver* dialogs, const std::vector<Item>& expected) {
  const std::vector<Item> items = Read(dialogs);
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].fLabel, expected[i].fLabel) << i;
    if (expected[i].fLabel != "-") {
      EXPECT_EQ(items[i].fState, expected[i].fState) << expected[i].fLabel;
    }
  }
}

using MenuTest = DialogsTest;

TEST_F(MenuTest, ApplicationMenuStatesComeFromTheComponentsAfterTheFilter) {
  const WideString menu("Main:Test");
  ASSERT_TRUE(fDialogs->OpenApplicationMenu(menu)) << fDialogs->GetLastFailure();
  ExpectItems(fDialogs.get(), {{"Show Checks", 1}, {"Package", 1}, {"-", 0}, {"Toggle Panel", 1}, {"Rows: 25", 1}});
  // The filter handed the panel toggle to the test component: the retired
  // component the menu names is never asked, and the component is asked once.
  EXPECT_EQ(State().fRetiredComponentAsked, 0);
  EXPECT_EQ(State().fUpdated, std::vector<std::string>{"none"});

  ASSERT_TRUE(fDialogs->ChooseMenuItem(WideString("Show Checks"))) << fDialogs->GetLastFailure();
  EXPECT_FALSE(fDialogs->IsMenuOpen());
  EXPECT_EQ(State().fPerformed, std::vector<std::string>{"0x7D01@none"});

  // States follow what the components see now.
  State().fPackagingForbidden = true;
  ASSERT_TRUE(fDialogs->OpenApplicationMenu(menu));
  ExpectItems(fDialogs.get(), {{"Show Checks", 3}, {"Package", 0}, {"-", 0}, {"Toggle Panel", 1}, {"Rows: 25", 1}});
  EXPECT_FALSE(fDialogs->ChooseMenuItem(WideString("Package")));
  EXPECT_NE(fDialogs->GetLastFailure().find("disabled"), std::string::npos) << fDialogs->GetLastFailure();
  EXPECT_EQ(State().fPerformed.size(), 1u);

  ASSERT_TRUE(fDialogs->OpenApplicationMenu(menu));
  ASSERT_TRUE(fDialogs->ChooseMenuAction(kTogglePanelAction)) << fDialogs->GetLastFailure();
  ASSERT_TRUE(fDialogs->OpenApplicationMenu(menu));
  ExpectItems(fDialogs.get(), {{"Show Checks", 3}, {"Package", 0}, {"-", 0}, {"Toggle Panel", 3}, {"Rows: 25", 1}});
  fDialogs->CloseMenu();
  EXPECT_FALSE(fDialogs->OpenApplicationMenu(WideString("Main:Nothing")));
  EXPECT_EQ(State().fRetiredComponentAsked, 0);
}

TEST_F(MenuTest, TheActionManagerAnswersStatesAndRefusesWhatItCannotPerform) {
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  ASSERT_TRUE(actions);
  ActionID toggle = kTogglePanelAction;
  EXPECT_EQ(actions->GetComponentClass(&toggle), 0x7D07u);
  EXPECT_EQ(actions->GetActionState(kShowChecksAction), kEnabledAction);
  State().fPackagingForbidden = true;
  EXPECT_EQ(actions->GetActionState(kPackageAction), kDisabled_Unselected);
  EXPECT_FALSE(actions->PerformAction(kPackageAction));
  EXPECT_FALSE(actions->PerformAction(0x7DFF));  // no menu names it
  EXPECT_TRUE(actions->PerformAction(kRowsAction));
  EXPECT_EQ(State().fRows, 50);
  // Items added in code join the menu.
  actions->AddMenuSeparator(WideString("Main:Test"));
  actions->AddMenuItem(WideString("Main:Test"), kShowChecksAction, 0x7D07, ZmString("Again", ZmString::kNoTranslate));
  ASSERT_TRUE(fDialogs->OpenApplicationMenu(WideString("Main:Test")));
  EXPECT_EQ(Read(fDialogs.get()).size(), 7u);
  EXPECT_EQ(Read(fDialogs.get()).back().fLabel, "Show Checks");  // the component sets the label
}

TEST_F(MenuTest, APopupMenuOfAButtonIsDrawnOverItsWindowAndKnowsItsWidget) {
  InterfacePtr<IWindow> window = OpenWindow(kMenuButtonWindowView, "Status");
  ASSERT_TRUE(fDialogs->OpenPopupMenu(kMenuButtonWID)) << fDialogs->GetLastFailure();
  EXPECT_TRUE(window->GetOverlay() != nullptr);
  ExpectItems(fDialogs.get(), {{"Toggle Panel", 1}, {"Open Checks", 1}});
  EXPECT_EQ(State().fUpdated.back(), "0x7D65");
  EXPECT_TRUE(fDriver->TakePicture((std::filesystem::path(OutputFolder()) / "popup-menu.png").string()));

  ASSERT_TRUE(fDialogs->ChooseMenuItem(WideString("Open Checks"))) << fDialogs->GetLastFailure();
  EXPECT_EQ(State().fPerformed, std::vector<std::string>{"0x7D01@0x7D65"});
  EXPECT_FALSE(fDialogs->IsMenuOpen());
  EXPECT_EQ(window->GetOverlay(), nullptr);

  // A click outside the open menu closes it and performs nothing.
  ASSERT_TRUE(fDialogs->OpenPopupMenu(kMenuButtonWID));
  fDriver->ClickAt(ZmPoint(20, 140));
  EXPECT_FALSE(fDialogs->IsMenuOpen());
  EXPECT_EQ(State().fPerformed.size(), 1u);
}

}  // namespace
}  // namespace ui_dialogs_test
