// Identifiers of the rules tree of the profiles dialog: its node type, the
// widget types and view resources of its rows, the widgets inside the rows
// and the boss classes of the tree and its rows.
#pragma once

#include "host/ui/tree/NodeID.h"
#include "plugin/PrelumenIDs.h"

// The node type of ProfileDlgRuleNodeID.
constexpr NodeType kProfileDlgRuleNodeType = kPreflightUIPrefix + 0x02;

// The category of the General node (and its data node).
constexpr const char* kBaseCategoryNode = "kGeneralCategory";

// ---------------------------------------------------------------------------
// Rows: view resources (plug-in 0x9C01) and widget types.
constexpr RsrcID kProfileDlgGeneralNodeRsrcID = 5100;
constexpr RsrcID kProfileDlgCategoryNodeRsrcID = 5200;
constexpr RsrcID kProfileDlgGeneralDataNodeRsrcID = 5300;
constexpr RsrcID kProfileDlgRuleDataNodeRsrcID = 5400;
constexpr RsrcID kProfileDlgRuleNodeRsrcID = 5500;
// The rules tree on its own, for the working profile (a profiles dialog
// panel with the name box and the tree).
constexpr RsrcID kProfileDlgRulesTreePreviewRsrcID = 5010;

constexpr WidgetID kProfileDlgGeneralNodeWidgetType = kPreflightUIPrefix + 0x14;
constexpr WidgetID kProfileDlgCategoryNodeWidgetType = kPreflightUIPrefix + 0x15;
constexpr WidgetID kProfileDlgGeneralDataNodeWidgetType = kPreflightUIPrefix + 0x17;
constexpr WidgetID kProfileDlgRuleNodeWidgetType = kPreflightUIPrefix + 0x42;
// A rule data row's type (and widget ID) is this plus its node number, so
// that no rule data row is ever reused for another rule.
constexpr WidgetID kProfileDlgRuleDataNodeWidgetTypeBase = kPreflightUIPrefix + 0x64;
// The one row style the tree registers with the host.
constexpr WidgetID kProfileDlgRulesTreeRowStyle = kPreflightUIPrefix + 0x02;

// ---------------------------------------------------------------------------
// Widgets inside the rows.
constexpr WidgetID kProfileDlgCategoryNameWID = kPreflightUIPrefix + 0x16;
constexpr WidgetID kProfileDlgRuleCategoryCheckBoxWID = kPreflightUIPrefix + 0x1D;
constexpr WidgetID kProfileDlgRuleCheckBoxWID = kPreflightUIPrefix + 0x21;
constexpr WidgetID kProfileDlgRuleNameWID = kPreflightUIPrefix + 0x22;
constexpr WidgetID kProfileDlgDescriptionWID = kPreflightUIPrefix + 0xB0;

// ---------------------------------------------------------------------------
// Boss classes (resources/profiles-rulestree-classes.json). 0x20C20-0x20C2F
// belong to the rules tree.
constexpr ClassID kProfileDlgRulesTVScrollerWidgetBoss = kPreflightUIPrefix + 0x45;   // the tree's scroller
constexpr ClassID kProfileDlgRulesTreeWidgetBoss = kPreflightUIPrefix + 0x120;        // the tree view
constexpr ClassID kProfileDlgCategoryNodeWidgetBoss = kPreflightUIPrefix + 0x121;     // category rows
constexpr ClassID kProfileDlgRuleNodeWidgetBoss = kPreflightUIPrefix + 0x122;         // rule rows
constexpr ClassID kProfileDlgRuleDataNodeWidgetBoss = kPreflightUIPrefix + 0x123;     // rule data rows
constexpr ClassID kProfileDlgGeneralDataNodeWidgetBoss = kPreflightUIPrefix + 0x124;  // the description row
