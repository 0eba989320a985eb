// The open menu: an application menu (no window), or the popup menu of a
// menu button or of a panel drawn over its window. One menu is open at a
// time; choosing an item performs its action through the action manager.
#pragma once

#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/ui/IWindow.h"
#include "host/ui/action/IActionManager.h"

namespace layoria {

namespace PopupMenu {
// Opens |menu| with the states its components give; |widget| is the widget
// whose menu it is (null for an application menu), |window| the window it is
// drawn in (null: none) with its top-left corner at |anchor|. False with
// |failure| when there is no such menu.
bool Open(const WideString& menu, IZmUnknown* widget, IWindow* window, const ZmPoint& anchor, std::string* failure);
bool IsOpen();
void Close();
const WideString& GetOpenMenuName();
// The open menu's window (not counted; null for an application menu) and widget.
IWindow* GetWindow();
const std::vector<IActionManager::ItemState>& GetItems();
// The item's rectangle in its window's content coordinates; the item under a point (-1: none).
ZmRect ItemRect(int32 index);
int32 ItemAt(const ZmPoint& windowPoint);
// Performs item |index| when it is enabled; the menu closes either way.
// False with |failure| when it is no item, a separator or disabled.
bool Choose(int32 index, std::string* failure);
}  // namespace PopupMenu

}  // namespace layoria
