// The application's menus ("Main:" and a name): their titles as a window's
// menu strip shows them, the Window menu's items (one for each registered
// panel, shown or hidden by it), and the strip's keyboard entry point.
#pragma once

#include <vector>

#include "host/core/WideString.h"
#include "host/core/ZmRect.h"
#include "host/ui/IWindow.h"
#include "host/ui/action/IActionManager.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

namespace ApplicationMenus {
inline constexpr const char* kPrefix = "Main:";
inline constexpr const char* kFileMenu = "Main:File";
inline constexpr const char* kWindowMenu = "Main:Window";

struct Title {
  WideString fMenu;  // "Main:File"
  WideString fText;  // as shown: translated
  ZmRect fRect;      // in the strip's coordinates
};
// The application menus that have items, in the order the resources give
// them, laid out from the strip's left (from its right in a right-to-left
// interface).
LAYORIA_API std::vector<Title> Titles(const ZmRect& strip);

// The Window menu's items: each registered panel, by its title.
std::vector<IActionManager::MenuItem> WindowMenuItems();
// The panel that a Window menu action shows or hides (kInvalidWidgetID: none).
WidgetID PanelOfAction(ActionID action);

// Opens |window|'s first application menu from its menu strip, for the
// keyboard (F10, Alt); false when the window has no strip.
LAYORIA_API bool OpenFromKeyboard(IWindow* window);
}  // namespace ApplicationMenus

}  // namespace layoria
