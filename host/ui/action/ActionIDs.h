// Identifiers of actions and menus (host values 0x1900-0x19FF of each ID space).
#pragma once

#include "host/core/ZmTypes.h"

// Interfaces.
constexpr InterfaceID IID_IACTIONCOMPONENT = 0x1900;
constexpr InterfaceID IID_IACTIONFILTER = 0x1901;
constexpr InterfaceID IID_IACTIONMANAGER = 0x1902;  // on the application boss

// Classes.
constexpr ClassID kMenuDefinitionBoss = 0x1900;  // the root of a menu resource
constexpr ClassID kMenuItemBoss = 0x1901;        // one item of a menu resource
constexpr ClassID kMenuButtonWidgetBoss = 0x1902;  // a picture button that opens a popup menu

// Implementations.
constexpr ImplementationID kActionManagerImpl = 0x1900;
constexpr ImplementationID kMenuButtonEventHandlerImpl = 0x1901;
constexpr ImplementationID kMenuButtonViewImpl = 0x1902;

// Services: the classes that filter actions (IActionFilter).
constexpr ServiceID kActionFilterService = 0x1900;

// Action states (bits): an enabled item, a checked one.
constexpr int32 kDisabled_Unselected = 0;
constexpr int32 kEnabledAction = 1;
constexpr int32 kSelectedAction = 2;
constexpr int32 kEnabledAndChecked = kEnabledAction | kSelectedAction;  // 3

constexpr ActionID kInvalidActionID = 0;
// The action of a separator line.
constexpr ActionID kSeparatorActionID = 0xFFFFFFFFu;
