// Identifiers of panels, panel windows and document windows (host values
// 0x1A00-0x1AFF of each ID space).
#pragma once

#include "host/core/ZmTypes.h"

// Interfaces.
constexpr InterfaceID IID_IPANELMGR = 0x1A00;        // on the application boss
constexpr InterfaceID IID_IDOCUMENTWINDOW = 0x1A01;  // on a document window
constexpr InterfaceID IID_IPREFLIGHTUIUTILS = 0x1A02;  // a utility a plug-in provides (Utils<IPreflightUIUtils>)

// Classes.
constexpr ClassID kPalettePanelWidgetBoss = 0x1A00;  // the root of a panel's view resource
constexpr ClassID kPanelWindowBoss = 0x1A01;         // the window that shows a panel
constexpr ClassID kDocumentWindowBoss = 0x1A02;      // a document's window: layout view area and status bar
constexpr ClassID kStatusBarWidgetBoss = 0x1A03;     // the status bar of a document window
constexpr ClassID kStatusBarGroupWidgetBoss = 0x1A04;  // a group of the status bar (a line at its right edge)
constexpr ClassID kLayoutViewAreaWidgetBoss = 0x1A05;  // where a document window shows its pages

// Implementations.
constexpr ImplementationID kPanelMgrImpl = 0x1A00;
constexpr ImplementationID kPanelWindowEventHandlerImpl = 0x1A01;
constexpr ImplementationID kDocumentWindowImpl = 0x1A02;
constexpr ImplementationID kStatusBarViewImpl = 0x1A03;
constexpr ImplementationID kStatusBarGroupViewImpl = 0x1A04;
constexpr ImplementationID kLayoutViewAreaViewImpl = 0x1A05;
constexpr ImplementationID kPalettePanelViewImpl = 0x1A06;
constexpr ImplementationID kLayoutViewAreaEventHandlerImpl = 0x1A07;  // clicks, wheel and page keys over the pages

// Widgets of a document window (view kDocumentWindowViewRsrcID):
//   layout view area                     the document's pages
//   status bar
//     group          [zoom][page][end]   receives status widgets: they go in
//                                        before the group's end marker and
//                                        widen the group to the right
//     scroll area                        follows the group: starts where it ends
//     scroll arrow                       drawn over the scroll area's start
constexpr WidgetID kLayoutViewAreaWidgetID = 0x1A00;
constexpr WidgetID kStatusBarWidgetID = 0x1A01;
constexpr WidgetID kStatusBarGroupWidgetID = 0x1A02;
constexpr WidgetID kStatusBarZoomWidgetID = 0x1A03;
constexpr WidgetID kStatusBarPageWidgetID = 0x1A04;
constexpr WidgetID kStatusBarGroupEndWidgetID = 0x1A05;   // the group's designated child
constexpr WidgetID kStatusBarScrollWidgetID = 0x1A06;     // the widget that follows the group
constexpr WidgetID kStatusBarScrollArrowWidgetID = 0x1A07;  // the widget after that one
// A panel window's menu button (top right of the panel).
constexpr WidgetID kPanelMenuButtonWidgetID = 0x1A08;

// The host's view resources.
constexpr RsrcID kDocumentWindowViewRsrcID = 0x1A00;
