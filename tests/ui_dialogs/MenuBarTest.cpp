// The application's menus in a document window's strip: the titles of the
// "Main:" menus, opened by a click (the next click chooses) and by the
// keyboard (arrows, Return, Escape, with the focus given back), the File
// menu's states, the Window menu, which shows and hides each panel, and both
// mirrored in a right-to-left interface.
#include "host/core/CmdUtils.h"
#include "host/core/LocaleSetting.h"
#include "host/core/ICommand.h"
#include "host/core/LYFile.h"
#include "host/core/Utils.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/ui/Window.h"
#include "layoria/ui/action/ApplicationMenuIDs.h"
#include "layoria/ui/action/ApplicationMenus.h"
#include "layoria/ui/action/PopupMenu.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/ui_dialogs/DialogsFixture.h"

#include <string>
#include <vector>

namespace ui_dialogs_test {
namespace {

namespace ApplicationMenus = layoria::ApplicationMenus;
namespace PopupMenu = layoria::PopupMenu;

class MenuBarTest : public DialogsTest {
protected:
  void SetUp() override {
    DialogsTest::SetUp();
    const auto file = testsupport::DocumentBuilder("menus").Text(1, "Hello").Save(fFolder.Path());
    InterfacePtr<ICommand> open(Utils<IDocumentCmdUtils>()->CreateOpenDocCommand(LYFile(file), kSuppressUI));
    ASSERT_EQ(CmdUtils::ProcessCommand(open.get()), kSuccess);
    InterfacePtr<IDocumentPresentation> front(Utils<ILayoutUIUtils>()->QueryFrontPresentation());
    ASSERT_TRUE(front);
    fWindow = InterfacePtr<IWindow>(front->GetWindow(), IID_IWINDOW);
    InterfacePtr<IPanelControlData> content(fWindow, IID_IPANELCONTROLDATA);
    fStrip = content ? content->FindWidget(kMenuBarWidgetID) : nullptr;
    ASSERT_TRUE(fStrip);
  }
  void TearDown() override {
    fWindow.reset();
    DialogsTest::TearDown();
  }

  std::vector<ApplicationMenus::Title> Titles() const { return ApplicationMenus::Titles(fStrip->GetBBox()); }
  ZmPoint TitlePoint(const std::string& menu) const {
    for (const auto& title : Titles())
      if (title.fMenu == WideString(menu)) return ZmPoint(title.fRect.CenterX(), title.fRect.CenterY());
    ADD_FAILURE() << "no title for " << menu;
    return ZmPoint();
  }
  ZmPoint ItemPoint(const std::string& label) const {
    const auto& items = PopupMenu::GetItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
      ZmString shown = items[i].fLabel;
      shown.Translate();
      if (shown == WideString(label)) {
        const ZmRect r = PopupMenu::ItemRect(static_cast<int32>(i));
        return ZmPoint(r.CenterX(), r.CenterY());
      }
    }
    ADD_FAILURE() << "no item " << label;
    return ZmPoint();
  }
  // Clicks in the document window (panels float in front of it), as the
  // driver clicks: the mouse comes, goes down and up.
  void ClickAt(const ZmPoint& point) {
    layoria::Window* window = layoria::Window::From(fWindow.get());
    ASSERT_TRUE(window);
    for (IEvent::EventType type : {IEvent::kMouseMove, IEvent::kLButtonDn, IEvent::kLButtonUp}) {
      IEvent e(type, point, kNoModifiers);
      window->DispatchEvent(e);
    }
  }
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (const MenuItemReading& item : fDialogs->ReadOpenMenu())
      items.push_back(item.fSeparator ? "-" : item.fLabel.GetUTF8String() + ":" + std::to_string(item.fState));
    return items;
  }
  std::string Current() const {
    const int32 at = PopupMenu::GetHighlight();
    if (at < 0) return "(none)";
    ZmString label = PopupMenu::GetItems()[at].fLabel;
    label.Translate();
    return label.GetUTF8String();
  }

  InterfacePtr<IWindow> fWindow;
  IControlView* fStrip = nullptr;
};

TEST_F(MenuBarTest, AClickOnATitleOpensItsMenuAndTheNextClickChoosesAnItem) {
  std::vector<std::string> menus;
  for (const auto& title : Titles()) menus.push_back(title.fText.GetUTF8String());
  EXPECT_EQ(menus, (std::vector<std::string>{"File", "Window", "Test"}));

  ClickAt(TitlePoint(ApplicationMenus::kFileMenu));
  ASSERT_TRUE(fDialogs->IsMenuOpen());
  EXPECT_EQ(PopupMenu::GetOpenMenuName(), WideString(ApplicationMenus::kFileMenu));
  EXPECT_EQ(PopupMenu::GetWindow(), fWindow.get()) << "drawn over the document window";
  EXPECT_EQ(Items(), (std::vector<std::string>{"Open…:1", "Save:1", "Close:1", "-", "Quit:1"}));

  // Another title switches menus; the Window menu lists the panels.
  ClickAt(TitlePoint(ApplicationMenus::kWindowMenu));
  EXPECT_EQ(PopupMenu::GetOpenMenuName(), WideString(ApplicationMenus::kWindowMenu));
  EXPECT_EQ(Items(), (std::vector<std::string>{"Book:1", "Checks:1"}));
  ClickAt(ItemPoint("Checks"));
  EXPECT_FALSE(fDialogs->IsMenuOpen());
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  EXPECT_TRUE(panels->IsPanelWithWidgetIDShown(kChecksPanelWID));
  EXPECT_TRUE(panels->IsPanelActive(kChecksPanelWID));

  // Shown, the panel's item is checked, and choosing it hides the panel.
  ClickAt(TitlePoint(ApplicationMenus::kWindowMenu));
  EXPECT_EQ(Items(), (std::vector<std::string>{"Book:1", "Checks:3"}));
  ClickAt(ItemPoint("Checks"));
  EXPECT_FALSE(panels->IsPanelWithWidgetIDShown(kChecksPanelWID));

  // A click on the open menu's title, or away from the menu, closes it.
  ClickAt(TitlePoint(ApplicationMenus::kWindowMenu));
  ClickAt(TitlePoint(ApplicationMenus::kWindowMenu));
  EXPECT_FALSE(fDialogs->IsMenuOpen());
  ClickAt(TitlePoint("Main:Test"));
  ClickAt(ZmPoint(600, 300));
  EXPECT_FALSE(fDialogs->IsMenuOpen());
  EXPECT_TRUE(State().fPerformed.empty());
  // And the strip lets the mouse go: a click reaches the window's widgets again.
  ClickAt(TitlePoint(ApplicationMenus::kFileMenu));
  EXPECT_TRUE(fDialogs->IsMenuOpen());
  PopupMenu::Close();
}

TEST_F(MenuBarTest, TheKeyboardGoesThroughTitlesAndItemsAndGivesTheFocusBack) {
  IEventHandler* focusBefore = fWindow->GetKeyFocus();
  fWindow->BringToFront();
  ASSERT_TRUE(ApplicationMenus::OpenFromKeyboard(fWindow.get()));
  EXPECT_EQ(PopupMenu::GetOpenMenuName(), WideString(ApplicationMenus::kFileMenu));
  EXPECT_EQ(Current(), "Open…");

  const struct {
    VirtualKey fKey;
    const char* fMenu;
    const char* fCurrent;
  } steps[] = {
      {kVirtualDownArrowKey, "Main:File", "Save"},
      {kVirtualDownArrowKey, "Main:File", "Close"},
      {kVirtualDownArrowKey, "Main:File", "Quit"},      // over the separator
      {kVirtualDownArrowKey, "Main:File", "Open…"},     // round the end
      {kVirtualUpArrowKey, "Main:File", "Quit"},
      {kVirtualRightArrowKey, "Main:Window", "Book"},   // the next title, at its first item
      {kVirtualRightArrowKey, "Main:Test", "Show Checks"},
      {kVirtualRightArrowKey, "Main:File", "Open…"},    // round the strip
      {kVirtualLeftArrowKey, "Main:Test", "Show Checks"},
      {kVirtualCharKey, "Main:Test", "Show Checks"},    // other keys do nothing
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(fDriver->PressKey(step.fKey, kNoModifiers, step.fKey == kVirtualCharKey ? 'x' : 0));
    EXPECT_EQ(PopupMenu::GetOpenMenuName(), WideString(step.fMenu)) << step.fCurrent;
    EXPECT_EQ(Current(), step.fCurrent);
  }
  ASSERT_TRUE(fDriver->PressKey(kVirtualReturnKey));
  EXPECT_FALSE(fDialogs->IsMenuOpen());
  EXPECT_EQ(State().fPerformed, std::vector<std::string>{"0x7D01@none"});
  EXPECT_EQ(fWindow->GetKeyFocus(), focusBefore) << "the focus is back where it was";

  ASSERT_TRUE(ApplicationMenus::OpenFromKeyboard(fWindow.get()));
  ASSERT_TRUE(fDriver->PressKey(kVirtualEscapeKey));
  EXPECT_FALSE(fDialogs->IsMenuOpen());
  EXPECT_EQ(State().fPerformed.size(), 1u);
  EXPECT_EQ(fWindow->GetKeyFocus(), focusBefore);
}

TEST_F(MenuBarTest, TheFileMenuFollowsTheFrontDocument) {
  ClickAt(TitlePoint(ApplicationMenus::kFileMenu));
  ClickAt(ItemPoint("Close"));
  Utils<ILayoutUIUtils> layout;
  EXPECT_EQ(layout->CountPresentations(), 0);
  EXPECT_FALSE(fWindow->IsOpen());
  // Without a document, only opening and quitting are left.
  ASSERT_TRUE(fDialogs->OpenApplicationMenu(WideString(ApplicationMenus::kFileMenu)));
  EXPECT_EQ(Items(), (std::vector<std::string>{"Open…:1", "Save:0", "Close:0", "-", "Quit:1"}));
  fDialogs->CloseMenu();
}

TEST_F(MenuBarTest, RightToLeftTheTitlesStartAtTheRightAndTheCheckMarksStandOnTheRight) {
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  ASSERT_TRUE(panels->ShowPanelByWidgetID(kChecksPanelWID));
  LocaleSetting::ScopedLocale hebrew(LocaleSetting::kHebrew);
  const std::vector<ApplicationMenus::Title> titles = Titles();
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_GT(titles[0].fRect.Left(), titles[1].fRect.Left()) << "the first menu is the rightmost";
  EXPECT_NEAR(titles[0].fRect.Right(), fStrip->GetBBox().Right() - 4.0, 0.01);

  ClickAt(TitlePoint(ApplicationMenus::kWindowMenu));
  ASSERT_EQ(Items().size(), 2u);
  ASSERT_EQ(Items()[1], "Checks:3");  // after the book panel, in Hebrew
  // The checked item's mark: dark pixels in its right-hand column, none in the left-hand one.
  const ZmRect checked = PopupMenu::ItemRect(1);
  const layoria::CairoGraphicsPort& picture = layoria::Window::From(fWindow.get())->UpdatedPicture();
  const ZmReal left = layoria::Window::kBorderWidth, top = layoria::Window::kBorderWidth + layoria::Window::kTitleBarHeight;
  auto inks = [&](ZmReal from, ZmReal to) {
    int dark = 0;
    for (int32 y = int32(checked.Top() + top); y < int32(checked.Bottom() + top); ++y)
      for (int32 x = int32(from + left); x < int32(to + left); ++x) dark += (picture.GetPixel(x, y) & 0xFF) < 128 ? 1 : 0;
    return dark;
  };
  EXPECT_GT(inks(checked.Right() - 22, checked.Right()), 5);
  EXPECT_EQ(inks(checked.Left(), checked.Left() + 22), 0);
  PopupMenu::Close();
}

}  // namespace
}  // namespace ui_dialogs_test
