// Identifiers of the profiles dialog's profile list: its node type, its
// boss classes and its row.
#pragma once

#include "host/ui/tree/NodeID.h"
#include "plugin/PrelumenIDs.h"

constexpr NodeType kProfileDlgStringNodeType = kPreflightUIPrefix + 0x03;

constexpr ClassID kProfileDlgProfileListScrollerWidgetBoss = kPreflightUIPrefix + 0x46;  // the list's scroller
constexpr ClassID kProfileDlgProfileListWidgetBoss = kPreflightUIPrefix + 0x114;         // the list box
constexpr ClassID kProfileDlgProfileListNodeWidgetBoss = kPreflightUIPrefix + 0x115;  // a row, with its embedded mark
constexpr ClassID kProfileDlgProfileListStaticTextWidgetBoss = kPreflightUIPrefix + 0x116;  // a row's name

// A row of the list: style 2, view 5050.
constexpr WidgetID kProfileDlgProfileListRowType = 2;
constexpr RsrcID kProfileDlgProfileListRowRsrcID = 5050;
