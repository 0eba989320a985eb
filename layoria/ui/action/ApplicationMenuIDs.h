// The application's own menus: the strip of menus in a document window, the
// component behind the File and Window menus and their actions (host values
// 0x1900-0x19FF of each ID space, after the SDK's in host/ui/action/ActionIDs.h).
#pragma once

#include "host/core/ZmTypes.h"

// Classes.
constexpr ClassID kMenuBarWidgetBoss = 0x1910;             // a window's strip of "Main:" menus
constexpr ClassID kApplicationMenuComponentBoss = 0x1911;  // serves the File and Window menus

// Implementations.
constexpr ImplementationID kMenuBarViewImpl = 0x1910;
constexpr ImplementationID kMenuBarEventHandlerImpl = 0x1911;
constexpr ImplementationID kApplicationMenuComponentImpl = 0x1912;

// Widgets.
constexpr WidgetID kMenuBarWidgetID = 0x1910;  // in a document window, above its pages

// Actions of the File menu ("Main:File").
constexpr ActionID kOpenDocumentAction = 0x1910;
constexpr ActionID kSaveDocumentAction = 0x1911;
constexpr ActionID kCloseDocumentAction = 0x1912;
constexpr ActionID kQuitAction = 0x1913;
// The Window menu ("Main:Window") shows or hides each registered panel: the
// panels in the order of their widget IDs take the actions from here on.
constexpr ActionID kFirstPanelAction = 0x1980;
constexpr ActionID kLastPanelAction = 0x19FF;

// The menus' resources.
constexpr RsrcID kFileMenuRsrcID = 0x1910;
constexpr RsrcID kWindowMenuRsrcID = 0x1911;
