// Identifiers of the host's tree views, list boxes, column headers,
// panoramas and scroll bars.
//
// The host's own values lie in 0x1400-0x17FF (each kind of ID is its own
// space). Values that plug-ins program to keep their fixed numbers: the
// scroll bar data 1550, the panorama 1554, the scroll bar synchroniser 1555,
// the visible area of a scrolled view 4131, the tree selection change 1899,
// the scroll bar change 1898, the panorama changes 1949-1952, the expander
// widget 0x61E and the row name text 1585.
#pragma once

#include "host/ui/UIIDs.h"

// ---------------------------------------------------------------------------
// Interfaces (each also names the protocol its changes go out on).
constexpr InterfaceID IID_ISCROLLBARDATA = 1550;
constexpr InterfaceID IID_IPANORAMA = 1554;
constexpr InterfaceID IID_ISCROLLBARPANORAMASYNC = 1555;
constexpr InterfaceID IID_IVISIBLEAREA = 4131;

constexpr InterfaceID IID_ITREEVIEWHIERARCHYADAPTER = 0x1400;
constexpr InterfaceID IID_ITREEVIEWWIDGETMGR = 0x1401;
constexpr InterfaceID IID_ITREEVIEWMGR = 0x1402;
constexpr InterfaceID IID_ITREEVIEWCONTROLLER = 0x1403;  // the tree selection protocol
constexpr InterfaceID IID_ITREENODEIDDATA = 0x1404;
constexpr InterfaceID IID_ICOLUMNHEADER = 0x1405;         // the column header protocol
constexpr InterfaceID IID_ILISTBOXCONTROLLER = 0x1406;
constexpr InterfaceID IID_ITREESCROLLOBSERVER = 0x1407;   // attach ID of the tree's scroll bar observer
// 0x1408-0x140F: the host's own, which only its tree parts use (layoria/ui/tree/TreeInternalIDs.h).
// 0x1410-0x143F: free for further tree interfaces.

// ---------------------------------------------------------------------------
// Boss classes (defined in layoria/resources/tree.json).
constexpr ClassID kTreeViewWidgetBoss = 0x1440;
constexpr ClassID kTreeScrollerWidgetBoss = 0x1441;
constexpr ClassID kTreeNodeWidgetBoss = 0x1442;
constexpr ClassID kTreeExpanderWidgetBoss = 0x1443;
constexpr ClassID kTreeBasedListBoxWidgetBoss = 0x1444;
constexpr ClassID kColumnHeaderWidgetBoss = 0x1445;
constexpr ClassID kColumnHeaderCellWidgetBoss = 0x1446;
constexpr ClassID kScrollBarWidgetBoss = 0x1447;
// 0x1448-0x147F: free for further tree classes.

// ---------------------------------------------------------------------------
// Implementations.
constexpr ImplementationID kTreeWidgetViewImpl = 0x1480;
constexpr ImplementationID kTreeScrollerViewImpl = 0x1481;
constexpr ImplementationID kTreeNodeViewImpl = 0x1482;
constexpr ImplementationID kTreeExpanderViewImpl = 0x1483;
constexpr ImplementationID kTreeViewMgrImpl = 0x1484;
constexpr ImplementationID kTreeViewControllerImpl = 0x1485;
constexpr ImplementationID kTreeViewWidgetMgrImpl = 0x1486;
constexpr ImplementationID kTreeNodeIDDataImpl = 0x1487;
constexpr ImplementationID kTreeNodeEventHandlerImpl = 0x1488;
constexpr ImplementationID kTreeViewEventHandlerImpl = 0x1489;
constexpr ImplementationID kTreeScrollerEventHandlerImpl = 0x148A;
constexpr ImplementationID kTreeExpanderEventHandlerImpl = 0x148B;
constexpr ImplementationID kTreeScrollerPanoramaImpl = 0x148C;
constexpr ImplementationID kTreeScrollObserverImpl = 0x148D;
constexpr ImplementationID kTreeScrollerVisibleAreaImpl = 0x148E;
constexpr ImplementationID kTreeBasedListBoxControllerImpl = 0x1490;
constexpr ImplementationID kStringListTreeAdapterImpl = 0x1491;
constexpr ImplementationID kListBoxWidgetMgrImpl = 0x1492;
constexpr ImplementationID kColumnHeaderViewImpl = 0x14A0;
constexpr ImplementationID kColumnHeaderDataImpl = 0x14A1;
constexpr ImplementationID kColumnHeaderEventHandlerImpl = 0x14A2;
constexpr ImplementationID kColumnHeaderCursorProviderImpl = 0x14A3;
constexpr ImplementationID kColumnHeaderCellViewImpl = 0x14A4;
constexpr ImplementationID kScrollBarViewImpl = 0x14B0;
constexpr ImplementationID kScrollBarDataImpl = 0x14B1;
constexpr ImplementationID kScrollBarEventHandlerImpl = 0x14B2;
// 0x14B3-0x14BF: the host's own, behind its internal tree interfaces.
// 0x14C0-0x14FF: free for further tree implementations.

// ---------------------------------------------------------------------------
// Widgets.
constexpr WidgetID kTreeNodeNameWidgetID = 1585;       // the name text of a row
constexpr WidgetID kTreeScrollerWidgetID = 0x1500;     // the rows' panel inside a tree view
constexpr WidgetID kTreeScrollBarWidgetID = 0x1501;    // a tree view's vertical scroll bar
// The widget type (row style) of the host's default row.
constexpr WidgetID kTreeNodeDefaultWidgetType = 0x1502;
constexpr WidgetID kListBoxRowWidgetType = 0x1503;

// ---------------------------------------------------------------------------
// Changes.
constexpr ChangeID kScrollBarValueChangedMessage = 1898;  // protocol IID_ISCROLLBARDATA; data ScrollBarChangeData
constexpr ChangeID kTreeSelectionChangedMessage = 1899;   // protocol IID_ITREEVIEWCONTROLLER
constexpr ChangeID kPanoramaScrolledMessage = 1949;       // protocol IID_IPANORAMA: the position moved
constexpr ChangeID kPanoramaResetMessage = 1950;          // the position went back to the origin
constexpr ChangeID kPanoramaBoundsChangedMessage = 1951;  // the content grew or shrank
constexpr ChangeID kPanoramaViewChangedMessage = 1952;    // the view's size or the scale changed
constexpr ChangeID kColumnHeaderChangedMessage = 0x1540;  // protocol IID_ICOLUMNHEADER

// ---------------------------------------------------------------------------
// View resources of the host's resource file.
constexpr RsrcID kTreeNodeRowRsrcID = 0x1580;      // a row: the expander and the name text
constexpr RsrcID kListBoxRowRsrcID = 0x1581;       // a list box row: the name text
constexpr RsrcID kColumnHeaderCellRsrcID = 0x1582; // a header cell

// Node types of the host's own nodes.
constexpr ZmID kStringListNodeType = 0x15C0;
