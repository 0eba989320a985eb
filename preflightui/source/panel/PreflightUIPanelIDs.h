// Identifiers of the Preflight panel: its interfaces (each also the protocol
// its object announces on), boss classes, widgets, resources, services,
// change messages and the node type of the errors tree.
#pragma once

#include "plugin/PrelumenIDs.h"

// ---------------------------------------------------------------------------
// Interfaces.
constexpr InterfaceID IID_IPREFLIGHTUIPANELDATA = kPreflightUIPrefix + 0x06;
constexpr InterfaceID IID_IPREFLIGHTUIPANELPREFS = kPreflightUIPrefix + 0x08;
constexpr InterfaceID IID_IPREFLIGHTUIERRORINFOPROVIDER = kPreflightUIPrefix + 0x09;
// On the info box's text view: how many leading characters of each line are bold.
constexpr InterfaceID IID_IPREFLIGHTUIINFOBOXLINEBREAKDATA = kPreflightUIPrefix + 0x0D;
// The second observer of the panel boss (the first is the active process /
// panel observer under IID_IOBSERVER): the errors tree observer.
constexpr InterfaceID IID_IPREFLIGHTUIERRORSTVOBSERVER = kPreflightUIPrefix + 0x1E;

// ---------------------------------------------------------------------------
// Changes.
// On IID_IPREFLIGHTUIPANELDATA, on the panel's subject, after every refresh of the tree.
constexpr ChangeID kPreflightUIPanelDataChangedMsg = kPreflightUIPrefix + 0x08;

// ---------------------------------------------------------------------------
// Node type of the errors tree's nodes.
constexpr uint32 kPreflightUIErrorNodeType = kPreflightUIPrefix + 0x01;

// ---------------------------------------------------------------------------
// Services: the errors tree's column providers.
constexpr ServiceID kPreflightUIErrorInfoService = kPreflightUIPrefix + 0x01;

// ---------------------------------------------------------------------------
// Boss classes.
constexpr ClassID kPreflightUIPanelMenuActionBoss = kPreflightUIPrefix + 0x05;        // the panel menu's actions
constexpr ClassID kPreflightUIErrorInfoProviderBoss = kPreflightUIPrefix + 0x29;      // the error column
constexpr ClassID kPreflightUIErrorPageInfoProviderBoss = kPreflightUIPrefix + 0x2A;  // the page column
constexpr ClassID kPreflightUITVScrollerWidgetBoss = kPreflightUIPrefix + 0x44;       // scroller of the errors tree
constexpr ClassID kPreflightUIPanelWidgetBoss = kPreflightUIPrefix + 0xC0;            // the Preflight panel
constexpr ClassID kPreflightUIErrorTreeWidgetBoss = kPreflightUIPrefix + 0xC1;        // the errors tree view
constexpr ClassID kPreflightUIErrorNodeWidgetBoss = kPreflightUIPrefix + 0xC2;        // a row of the errors tree
constexpr ClassID kPreflightUIErrorCellWidgetBoss = kPreflightUIPrefix + 0xC3;        // the error cell of a row
constexpr ClassID kPreflightUIPageCellWidgetBoss = kPreflightUIPrefix + 0xC4;         // the page cell of a row
constexpr ClassID kPreflightUIErrorHeaderWidgetBoss = kPreflightUIPrefix + 0xC5;      // the column header
constexpr ClassID kPreflightUIErrorHeaderCellWidgetBoss = kPreflightUIPrefix + 0xC6;  // one cell of the header
constexpr ClassID kPreflightUIInfoBoxPanelWidgetBoss = kPreflightUIPrefix + 0xE0;     // the info box with its label
constexpr ClassID kPreflightUIInfoBoxBorderWidgetBoss = kPreflightUIPrefix + 0xE1;    // the info box's frame
constexpr ClassID kPreflightUIInfoBoxTextWidgetBoss = kPreflightUIPrefix + 0xE2;      // the info box's text
constexpr ClassID kPreflightUIInfoExpanderWidgetBoss = kPreflightUIPrefix + 0xE3;     // shows or hides the info box
constexpr ClassID kPreflightUIGotoButtonWidgetBoss = kPreflightUIPrefix + 0xE4;       // the next and previous arrows

// ---------------------------------------------------------------------------
// Actions of the panel menu: the rows shown per error.
constexpr ActionID kPreflightUIRows25ActionID = kPreflightUIPrefix + 0x14;
constexpr ActionID kPreflightUIRows50ActionID = kPreflightUIPrefix + 0x15;
constexpr ActionID kPreflightUIRows100ActionID = kPreflightUIPrefix + 0x16;
constexpr ActionID kPreflightUIRowsAllActionID = kPreflightUIPrefix + 0x17;

// ---------------------------------------------------------------------------
// Widgets of the panel.
constexpr WidgetID kPreflightUIPanelWID = kPreflightUIPrefix + 0x65;
constexpr WidgetID kPreflightUIUpperAreaWID = kPreflightUIPrefix + 0x66;  // the controls above the tree
constexpr WidgetID kPreflightUIOnOffButtonWID = kPreflightUIPrefix + 0x67;
constexpr WidgetID kPreflightUIProfileLabelWID = kPreflightUIPrefix + 0x68;
constexpr WidgetID kPreflightUIProfileDropDownWID = kPreflightUIPrefix + 0x6A;
constexpr WidgetID kPreflightUIErrorTreeFrameWID = kPreflightUIPrefix + 0x6B;
constexpr WidgetID kPreflightUIErrorAreaWID = kPreflightUIPrefix + 0x6C;
constexpr WidgetID kPreflightUIErrorTreeWID = kPreflightUIPrefix + 0x6D;
constexpr WidgetID kPreflightUIInfoBoxPanelWID = kPreflightUIPrefix + 0x6E;
constexpr WidgetID kPreflightUIInfoExpanderWID = kPreflightUIPrefix + 0x6F;  // the info box's disclosure button
constexpr WidgetID kPreflightUIInfoLabelWID = kPreflightUIPrefix + 0x70;
constexpr WidgetID kPreflightUIInfoBoxTextWID = kPreflightUIPrefix + 0x71;
constexpr WidgetID kPreflightUIOnOffNoteWID = kPreflightUIPrefix + 0x72;
constexpr WidgetID kPreflightUIErrorNodeWID = kPreflightUIPrefix + 0x77;
constexpr WidgetID kPreflightUIErrorColumnWID = kPreflightUIPrefix + 0x79;
constexpr WidgetID kPreflightUIPageColumnWID = kPreflightUIPrefix + 0x7A;
constexpr WidgetID kPreflightUIErrorHeaderWID = kPreflightUIPrefix + 0x7C;
constexpr WidgetID kPreflightUIErrorHeaderCellWID = kPreflightUIPrefix + 0x7D;
constexpr WidgetID kPreflightUIGotoNextButtonWID = kPreflightUIPrefix + 0x7E;
constexpr WidgetID kPreflightUIGotoPrevButtonWID = kPreflightUIPrefix + 0x7F;
constexpr WidgetID kPreflightUIFooterWID = kPreflightUIPrefix + 0x80;
constexpr WidgetID kPreflightUIEmbedButtonWID = kPreflightUIPrefix + 0x82;
constexpr WidgetID kPreflightUIScopeGroupWID = kPreflightUIPrefix + 0x84;
constexpr WidgetID kPreflightUIScopeAllPagesWID = kPreflightUIPrefix + 0x85;
constexpr WidgetID kPreflightUIScopeLabelWID = kPreflightUIPrefix + 0x86;
constexpr WidgetID kPreflightUIScopePageRangeWID = kPreflightUIPrefix + 0x87;
constexpr WidgetID kPreflightUIScopePageRangeEditWID = kPreflightUIPrefix + 0x88;
constexpr WidgetID kPreflightUIStatusIconWID = kPreflightUIPrefix + 0xA8;
constexpr WidgetID kPreflightUIStatusTextWID = kPreflightUIPrefix + 0xA9;

// ---------------------------------------------------------------------------
// 'VIEW' resources of the plug-in.
constexpr RsrcID kPreflightUIErrorNodeRsrcID = 4100;    // one row of the errors tree
constexpr RsrcID kPreflightUIErrorCellRsrcID = 4200;    // the error cell
constexpr RsrcID kPreflightUIPageCellRsrcID = 4300;     // the page cell
constexpr RsrcID kPreflightUIHeaderCellRsrcID = 4400;   // one cell of the column header
constexpr RsrcID kPreflightUIPanelRsrcID = 4000;        // the whole panel
constexpr RsrcID kPreflightUIPanelMenuRsrcID = 4010;    // the panel's menu

// Status icons.
constexpr RsrcID kPreflightUIErrorsFoundIconRsrcID = 6100;
constexpr RsrcID kPreflightUINoErrorsIconRsrcID = 6110;
constexpr RsrcID kPreflightUICheckingIconRsrcID = 6120;
constexpr RsrcID kPreflightUIOffIconRsrcID = 6130;
// The info box's disclosure button: icons of the host's set.
constexpr RsrcID kPreflightUIInfoExpandedIconRsrcID = 260;
constexpr RsrcID kPreflightUIInfoCollapsedIconRsrcID = 259;
constexpr RsrcID kPreflightUIInfoCollapsedRTLIconRsrcID = 308;
// Arrow buttons.
constexpr RsrcID kPreflightUIGotoNextIconRsrcID = 6600;
constexpr RsrcID kPreflightUIGotoPrevIconRsrcID = 6700;

// ---------------------------------------------------------------------------
// Layout defaults.
constexpr int32 kPreflightUIUnlimitedRowsPerError = 0x7FFFFFFF;
