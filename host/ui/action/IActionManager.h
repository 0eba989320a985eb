// IActionManager: the application's actions and menus (on the application
// boss).
//
// An action is served by the component class that the menu definitions name
// for it (after the action filters). A menu is a named list of actions:
// application menus ("Main:Window"), a panel's menu ("Panel:0x20B65", see
// IPanelMgr) and the popup menu of a menu button ("Popup:0x20BAA", its widget
// ID). Menus come from 'VIEW' resources whose root is a kMenuDefinitionBoss:
//
//   { "id": 7410, "widget": { "class": "#kMenuDefinitionBoss", "frame": [0, 0, 0, 0],
//     "stringData": "Popup:0x20BAA", "children": [
//       { "class": "#kMenuItemBoss", "frame": [0, 0, 0, 0], "widgetID": "0x20B12",
//         "classID": "0x20B97", "text": "kPreflightDocumentOffMenuItem" },
//       { "class": "#kMenuItemBoss", "frame": [0, 0, 0, 0], "text": "-" } ] } }
//
// (an item's widget ID is its action, its class ID the component class, its
// text the label shown unless the component sets another).
#pragma once

#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/core/ZmString.h"
#include "host/ui/action/ActionIDs.h"

class IActiveContext;

class IActionManager : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IACTIONMANAGER };

  struct MenuItem {
    ActionID fAction = kInvalidActionID;  // kSeparatorActionID for a line
    ClassID fComponent = kInvalidClass;
    ZmString fLabel;
  };
  struct ItemState {
    ActionID fAction = kInvalidActionID;
    ZmString fLabel;
    int32 fState = kDisabled_Unselected;
    bool IsSeparator() const { return fAction == kSeparatorActionID; }
  };

  // Appends an item (an action served by |component|) to |menu|.
  virtual void AddMenuItem(const WideString& menu, ActionID action, ClassID component, const ZmString& label) = 0;
  virtual void AddMenuSeparator(const WideString& menu) = 0;
  virtual std::vector<MenuItem> GetMenuItems(const WideString& menu) const = 0;
  virtual bool HasMenu(const WideString& menu) const = 0;
  virtual std::vector<WideString> GetMenuNames() const = 0;

  // The component class that serves |action| after the filters (and the
  // action they may turn it into); kInvalidClass when it is unknown.
  virtual ClassID GetComponentClass(ActionID* action) const = 0;
  // The states and labels of |menu|'s items now, as its components set them.
  virtual std::vector<ItemState> UpdateMenu(const WideString& menu, IZmUnknown* widget) = 0;
  // The state of one action.
  virtual int32 GetActionState(ActionID action, IZmUnknown* widget = nullptr) = 0;
  // Performs |action| through its component (after the filters) when it is
  // enabled; false when it is unknown or disabled.
  virtual bool PerformAction(ActionID action, IZmUnknown* widget = nullptr) = 0;

protected:
  ~IActionManager() override = default;
};

namespace ActionUtils {
// The running application's action manager (new reference), or null.
HOST_API IActionManager* QueryActionManager();
// The menu name of a panel's menu and of a menu button's popup menu.
HOST_API WideString PanelMenuName(WidgetID panelWidgetID);
HOST_API WideString PopupMenuName(WidgetID menuButtonWidgetID);
}  // namespace ActionUtils
