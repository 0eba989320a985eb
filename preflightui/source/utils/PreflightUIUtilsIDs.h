// Identifiers of what the preflight views share: the private utilities'
// interface, the boss classes of the panel's upper controls and of the
// document window's status widget, the status widget's widgets and
// resources, and the panel menu's report action.
#pragma once

#include "plugin/PrelumenIDs.h"

// ---------------------------------------------------------------------------
// Interfaces. IPrivatePreflightUIUtils sits on the host's utilities boss
// (Utils<IPrivatePreflightUIUtils>).
constexpr InterfaceID IID_IPRIVATEPREFLIGHTUIUTILS = kPreflightUIPrefix + 0x05;

// ---------------------------------------------------------------------------
// Boss classes (resources/controls-classes.json). 0x20BD0-0x20BDF belong to
// the panel's upper controls and to the status widget.
constexpr ClassID kPreflightUIOnOffButtonWidgetBoss = kPreflightUIPrefix + 0xD0;       // the on/off switch
constexpr ClassID kPreflightUIProfileDropDownWidgetBoss = kPreflightUIPrefix + 0xD1;   // the panel's profiles
constexpr ClassID kPreflightUIEmbedButtonWidgetBoss = kPreflightUIPrefix + 0xD2;       // the embed button
constexpr ClassID kPreflightUIScopePanelWidgetBoss = kPreflightUIPrefix + 0xD3;        // the page scope group
constexpr ClassID kPreflightUIStatusWidgetBoss = kPreflightUIPrefix + 0xD4;            // a document window's status
constexpr ClassID kPreflightUIStatusProfileDropDownWidgetBoss = kPreflightUIPrefix + 0xD5;  // its profiles

// ---------------------------------------------------------------------------
// Widgets of the status widget (view kPreflightUIStatusWidgetRsrcID).
constexpr WidgetID kPreflightUIStatusWidgetWID = kPreflightUIPrefix + 0xA7;
constexpr WidgetID kPreflightUIStatusMenuButtonWID = kPreflightUIPrefix + 0xAA;
constexpr WidgetID kPreflightUIStatusProfileDropDownWID = kPreflightUIPrefix + 0xAB;

// ---------------------------------------------------------------------------
// Actions: the panel menu's report.
constexpr ActionID kPreflightUISaveReportActionID = kPreflightUIPrefix + 0x05;

// ---------------------------------------------------------------------------
// 'VIEW' resources.
constexpr RsrcID kPreflightUIStatusWidgetRsrcID = 7400;
constexpr RsrcID kPreflightUIReportMenuRsrcID = 4011;  // the panel menu's report item
