// The open menu: an application menu (no window), or the popup menu of a
// menu button or of a panel drawn over its window. One menu is open at a
// time; choosing an item performs its action through the action manager.
#pragma once

#include <string>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/ui/IWindow.h"
#include "host/ui/action/IActionManager.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

namespace PopupMenu {
// Opens |menu| with the states its components give; |widget| is the widget
// whose menu it is (null for an application menu), |window| the window it is
// drawn in (null: none) with its top-left corner at |anchor|. False with
// |failure| when there is no such menu.
LAYORIA_API bool Open(const WideString& menu, IZmUnknown* widget, IWindow* window, const ZmPoint& anchor, std::string* failure);
LAYORIA_API bool IsOpen();
LAYORIA_API void Close();
LAYORIA_API const WideString& GetOpenMenuName();
// The open menu's window (not counted; null for an application menu) and widget.
LAYORIA_API IWindow* GetWindow();
LAYORIA_API const std::vector<IActionManager::ItemState>& GetItems();
// The item's rectangle in its window's content coordinates; the item under a point (-1: none).
LAYORIA_API ZmRect ItemRect(int32 index);
LAYORIA_API int32 ItemAt(const ZmPoint& windowPoint);
// The item shown as current (the mouse is over it, or the arrow keys went
// to it); -1: none. Separators and disabled items are never current.
LAYORIA_API int32 GetHighlight();
LAYORIA_API void SetHighlight(int32 index);
// Moves the current item |steps| enabled items down (up when negative),
// round the menu's end.
LAYORIA_API void MoveHighlight(int32 steps);
// Performs item |index| when it is enabled; the menu closes either way.
// False with |failure| when it is no item, a separator or disabled.
LAYORIA_API bool Choose(int32 index, std::string* failure);
}  // namespace PopupMenu

}  // namespace layoria
