// Identifiers of the book panel (host values of the document ID spaces):
// the current-book service, the panel's classes, widgets and view. The
// panel's menu is "Panel:0x4500" (ActionUtils::PanelMenuName of
// kBookPanelWidgetID): a plug-in adds its book actions to it with a menu
// definition, as it does for any panel.
#pragma once

#include "host/core/ZmTypes.h"

// Interfaces.
constexpr InterfaceID IID_ICURRENTBOOKSERVICE = 0x4020;  // a utility (Utils<ICurrentBookService>)

// Classes (layoria/resources/book-panel.json).
constexpr ClassID kBookPanelWidgetBoss = 0x4120;      // the panel: follows the current book
constexpr ClassID kBookPanelListWidgetBoss = 0x4121;  // its list of the book's documents

// Widgets.
constexpr WidgetID kBookPanelWidgetID = 0x4500;        // the panel (and the name of its menu)
constexpr WidgetID kBookPanelNameWidgetID = 0x4501;    // the book's name
constexpr WidgetID kBookPanelListWidgetID = 0x4502;    // the documents, in book order
constexpr WidgetID kBookPanelStatusWidgetID = 0x4503;  // how many documents there are and are selected

// The host's view resources.
constexpr RsrcID kBookPanelViewRsrcID = 0x4500;
