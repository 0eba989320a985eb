/*
 * Lays out the titles of a window's menu strip and ties the Window menu's actions to panels. The
 * strip's view and its event handler both get their titles from the same layout function, so that
 * drawing and clicks agree on order and widths. The Window menu numbers the registered panels
 * upwards from kFirstPanelAction, and looking up an action's panel reverses this by index; both
 * therefore depend on the panel manager giving the same order each time. No result is kept between
 * calls.
 */
#include "layoria/ui/action/ApplicationMenus.h"

#include <sstream>

#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/InterfaceFontInfo.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/ui/action/ApplicationMenuIDs.h"
#include "layoria/ui/action/MenuBarEventHandler.h"
#include "layoria/ui/panel/PanelResources.h"

namespace layoria {

namespace {
constexpr ZmReal kTitleMargin = 4.0;   // before the first title
constexpr ZmReal kTitlePadding = 8.0;  // on each side of a title's text

bool IsApplicationMenu(const WideString& menu) {
  const std::string name = menu.GetUTF8String();
  // The name must be longer than the prefix: a bare "Main:" would leave a title without text.
  return name.size() > std::char_traits<char>::length(ApplicationMenus::kPrefix) &&
         name.rfind(ApplicationMenus::kPrefix, 0) == 0;
}
}  // namespace

std::vector<ApplicationMenus::Title> ApplicationMenus::Titles(const ZmRect& strip) {
  std::vector<Title> titles;
  InterfacePtr<IActionManager> actions(ActionUtils::QueryActionManager());
  if (!actions) return titles;
  const InterfaceFontInfo font = InterfaceFonts::GetFont(kDialogWindowFont);
  const bool rightToLeft = LocaleSetting::IsRightToLeft();
  // x is the edge where the next title begins: its left edge, or its right edge in a right-to-left
  // interface.
  ZmReal x = rightToLeft ? strip.Right() - kTitleMargin : strip.Left() + kTitleMargin;
  for (const WideString& menu : actions->GetMenuNames()) {
    if (!IsApplicationMenu(menu) || !actions->HasMenu(menu)) continue;
    // The title is the name after the prefix, translated ("File").
    ZmString text(menu.GetUTF8String().substr(std::char_traits<char>::length(kPrefix)));
    text.Translate();
    // A text 30 wide makes a title 46 wide. In a strip from 0 to 400 the first one covers 4 to 50,
    // or 350 to 396 right to left, and the next starts where it ends.
    const ZmReal width = DrawStringUtils::GetStringWidth(text, font) + 2 * kTitlePadding;
    const ZmReal left = rightToLeft ? x - width : x;
    titles.push_back(Title{menu, text, ZmRect(left, strip.Top(), left + width, strip.Bottom())});
    x = rightToLeft ? x - width : x + width;
  }
  return titles;
}

std::vector<IActionManager::MenuItem> ApplicationMenus::WindowMenuItems() {
  std::vector<IActionManager::MenuItem> items;
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  if (!panels) return items;
  const PanelResources* resources = PanelResources::Current();
  ActionID action = kFirstPanelAction;
  for (WidgetID panel : panels->GetRegisteredPanels()) {
    // The range 0x1980 to 0x19FF has room for 128 panels; further ones get no item, so that their
    // actions do not run into other IDs.
    if (action > kLastPanelAction) break;
    const PanelResources::Panel* found = resources ? resources->Find(panel) : nullptr;
    ZmString label;
    if (found && !found->fTitle.empty()) {
      label = ZmString(found->fTitle);
    } else {
      // A panel without a title in the resources is named by its ID, as in "Panel 0x1A2B", and is
      // marked as not to be translated.
      std::ostringstream name;
      name << "Panel 0x" << std::hex << std::uppercase << panel;
      label = ZmString(name.str(), ZmString::kNoTranslate);
    }
    items.push_back(IActionManager::MenuItem{action++, kApplicationMenuComponentBoss, label});
  }
  return items;
}

// The reverse of the numbering in WindowMenuItems: 0x1982 is index 2, the third registered panel,
// or none when only two are registered.
WidgetID ApplicationMenus::PanelOfAction(ActionID action) {
  if (action < kFirstPanelAction || action > kLastPanelAction) return kInvalidWidgetID;
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  if (!panels) return kInvalidWidgetID;
  const std::vector<WidgetID> registered = panels->GetRegisteredPanels();
  const std::size_t index = action - kFirstPanelAction;
  return index < registered.size() ? registered[index] : kInvalidWidgetID;
}

bool ApplicationMenus::OpenFromKeyboard(IWindow* window) {
  InterfacePtr<IPanelControlData> content(window, IID_IPANELCONTROLDATA);
  IControlView* strip = content ? content->FindWidget(kMenuBarWidgetID) : nullptr;
  MenuBarEventHandler* handler = MenuBarEventHandler::Of(strip);
  // True means that a menu did open: with no titles in the strip there is no index 0, and OpenMenu
  // refuses.
  return handler && handler->OpenMenu(0, true);
}

}  // namespace layoria
