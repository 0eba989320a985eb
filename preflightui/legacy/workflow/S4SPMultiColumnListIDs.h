// Identifiers of the package workflow's multi-column lists: the interfaces of
// the cell table, its selector and the list attributes (each also names the
// protocol its changes go out on), the selection change, and the boss classes
// of the list family.
#pragma once

#include "plugin/PrelumenIDs.h"

// ---------------------------------------------------------------------------
// Interfaces.
constexpr InterfaceID IID_IS4SPMULTICOLUMNATTR = kLegacyPrefix + 0x04;
constexpr InterfaceID IID_IS4SPMULTICOLUMNLISTATTR = kLegacyPrefix + 0x05;
constexpr InterfaceID IID_IS4SPMULTICOLUMNTITLEATTR = kLegacyPrefix + 0x06;
constexpr InterfaceID IID_ITABLE = kLegacyPrefix + 0x07;
constexpr InterfaceID IID_ITABLESELECTOR = kLegacyPrefix + 0x08;  // the selection protocol
constexpr InterfaceID IID_IS4SPHASKEYBOARDFOCUS = kLegacyPrefix + 0x09;

// ---------------------------------------------------------------------------
// Changes.
// On IID_ITABLESELECTOR, on the list widget's subject, with the selector as
// the changed-by data: some cell's selection changed.
constexpr ChangeID kTableSelectionChangedMsg = kLegacyPrefix + 0x01;

// ---------------------------------------------------------------------------
// Boss classes.
constexpr ClassID kS4SPMultiColumnListWidgetBoss = kLegacyPrefix + 0x90;      // the list: model, attributes, keys
constexpr ClassID kS4SPMultiColumnListViewWidgetBoss = kLegacyPrefix + 0x91;  // its rows: drawing, scrolling, clicks
constexpr ClassID kS4SPMultiColumnTitleWidgetBoss = kLegacyPrefix + 0x92;     // the title row above the list
constexpr ClassID kS4SPPanelWithBorderWidgetBoss = kLegacyPrefix + 0x93;      // a panel with a partial border
