// Identifiers of the rule parameter rows of the profiles dialog's rules tree:
// the row handlers' interfaces, the widgets inside a rule data node and its
// rows, the row templates and the boss classes of the rows.
#pragma once

#include "plugin/PrelumenIDs.h"

// ---------------------------------------------------------------------------
// Interfaces.
constexpr InterfaceID IID_IPROFILEDLGRULEDATAPANELHANDLER = kPreflightUIPrefix + 0x04;  // on every parameter row
constexpr InterfaceID IID_IPROFILEDLGRULEDATANODEHANDLER = kPreflightUIPrefix + 0x0E;   // on a rule data row

// ---------------------------------------------------------------------------
// Widgets.
// The rule data node's panel that receives the rows or the custom panel.
constexpr WidgetID kProfileDlgRuleParamContainerWID = kPreflightUIPrefix + 0x25;
constexpr WidgetID kProfileDlgRuleCheckBoxPairPanelWID = kPreflightUIPrefix + 0x29;
// Areas that carry a row's children: beneath the row (bound to the bottom)
// or, for a single value, on the row's own line (bound to the top).
constexpr WidgetID kProfileDlgRuleCheckBoxChildAreaWID = kPreflightUIPrefix + 0x2A;
constexpr WidgetID kProfileDlgRuleDropdownChildAreaWID = kPreflightUIPrefix + 0x3D;
constexpr WidgetID kProfileDlgRuleDataCheckBoxWID = kPreflightUIPrefix + 0x2B;
constexpr WidgetID kProfileDlgRuleDataCheckBoxLabelWID = kPreflightUIPrefix + 0x2C;
// Where a check box or drop-down row shows its first child on its own line,
// and the ID that child gets there.
constexpr WidgetID kProfileDlgRuleSameLineAreaWID = kPreflightUIPrefix + 0x2D;
constexpr WidgetID kProfileDlgRuleSameLineWidgetWID = kPreflightUIPrefix + 0x47;
constexpr WidgetID kProfileDlgRuleDropdownWID = kPreflightUIPrefix + 0x30;
constexpr WidgetID kProfileDlgRuleEditboxLabelWID = kPreflightUIPrefix + 0x31;
constexpr WidgetID kProfileDlgRuleGenericEditboxWID = kPreflightUIPrefix + 0x32;  // stands in for the typed edit box
constexpr WidgetID kProfileDlgRuleEditboxWidthRefWID = kPreflightUIPrefix + 0x33;
// The typed edit boxes, one per template.
constexpr WidgetID kProfileDlgRuleHorizontalEditboxWID = kPreflightUIPrefix + 0x34;
constexpr WidgetID kProfileDlgRuleVerticalEditboxWID = kPreflightUIPrefix + 0x35;
constexpr WidgetID kProfileDlgRuleMeasure3EditboxWID = kPreflightUIPrefix + 0x36;
constexpr WidgetID kProfileDlgRuleTextSizeEditboxWID = kPreflightUIPrefix + 0x37;
constexpr WidgetID kProfileDlgRuleMeasure6EditboxWID = kPreflightUIPrefix + 0x38;
constexpr WidgetID kProfileDlgRuleStrokeWeightEditboxWID = kPreflightUIPrefix + 0x39;
constexpr WidgetID kProfileDlgRuleRealEditboxWID = kPreflightUIPrefix + 0x3A;
constexpr WidgetID kProfileDlgRuleStringEditboxWID = kPreflightUIPrefix + 0x3B;
constexpr WidgetID kProfileDlgRuleIntegerEditboxWID = kPreflightUIPrefix + 0x3C;
constexpr WidgetID kProfileDlgRuleDropdownTextWID = kPreflightUIPrefix + 0x3E;  // the current choice as text
constexpr WidgetID kProfileDlgRuleDropdownLabelWID = kPreflightUIPrefix + 0x3F;
constexpr WidgetID kProfileDlgRuleParamChildrenWID = kPreflightUIPrefix + 0x40;
constexpr WidgetID kProfileDlgRuleGroupLabelWID = kPreflightUIPrefix + 0x44;
constexpr WidgetID kProfileDlgRuleEdgeLinkWID = kPreflightUIPrefix + 0x45;
constexpr WidgetID kProfileDlgRuleEdgeLinkCheckBoxWID = kPreflightUIPrefix + 0x46;
constexpr WidgetID kProfileDlgRuleLabelRowLabelWID = kPreflightUIPrefix + 0x4D;
constexpr WidgetID kProfileDlgRuleLabelRowDataWID = kPreflightUIPrefix + 0x4E;
// The rows themselves (0x20C30-0x20C3F).
constexpr WidgetID kProfileDlgRuleCheckboxRowWID = kPreflightUIPrefix + 0x130;
constexpr WidgetID kProfileDlgRuleEditboxRowWID = kPreflightUIPrefix + 0x131;
constexpr WidgetID kProfileDlgRuleDropdownRowWID = kPreflightUIPrefix + 0x132;
constexpr WidgetID kProfileDlgRuleGroupRowWID = kPreflightUIPrefix + 0x133;
constexpr WidgetID kProfileDlgRuleLabelRowWID = kPreflightUIPrefix + 0x134;

// ---------------------------------------------------------------------------
// Row templates (views of plug-in 0x9C01).
constexpr RsrcID kProfileDlgRuleCheckBoxPairRsrcID = 8000;
constexpr RsrcID kProfileDlgRuleCheckboxRowRsrcID = 8050;
constexpr RsrcID kProfileDlgRuleEditboxRowRsrcID = 8100;
constexpr RsrcID kProfileDlgRuleHorizontalEditboxRsrcID = 8200;  // unit types 0 and 2
constexpr RsrcID kProfileDlgRuleVerticalEditboxRsrcID = 8250;    // unit type 1
constexpr RsrcID kProfileDlgRuleMeasure3EditboxRsrcID = 8300;
constexpr RsrcID kProfileDlgRuleTextSizeEditboxRsrcID = 8350;
constexpr RsrcID kProfileDlgRuleMeasure6EditboxRsrcID = 8400;
constexpr RsrcID kProfileDlgRuleStrokeWeightEditboxRsrcID = 8450;
constexpr RsrcID kProfileDlgRuleRealEditboxRsrcID = 8500;  // a real without a unit
constexpr RsrcID kProfileDlgRuleStringEditboxRsrcID = 8550;
constexpr RsrcID kProfileDlgRuleIntegerEditboxRsrcID = 8600;     // a 16- or 32-bit integer without a unit
constexpr RsrcID kProfileDlgRuleDropdownParentRowRsrcID = 8650;  // with a children container
constexpr RsrcID kProfileDlgRuleEdgeLinkRsrcID = 8700;
constexpr RsrcID kProfileDlgRuleGroupRowRsrcID = 8750;
constexpr RsrcID kProfileDlgRuleDropdownRowRsrcID = 8800;
constexpr RsrcID kProfileDlgRuleLabelRowRsrcID = 8850;

// ---------------------------------------------------------------------------
// Boss classes (resources/rulesui-rows-classes.json). 0x20C30-0x20C3F belong
// to the parameter rows.
constexpr ClassID kProfileDlgRuleCheckboxRowBoss = kPreflightUIPrefix + 0x130;
constexpr ClassID kProfileDlgRuleEditboxRowBoss = kPreflightUIPrefix + 0x131;
constexpr ClassID kProfileDlgRuleDropdownRowBoss = kPreflightUIPrefix + 0x132;
constexpr ClassID kProfileDlgRuleGroupRowBoss = kPreflightUIPrefix + 0x133;
constexpr ClassID kProfileDlgRuleLabelRowBoss = kPreflightUIPrefix + 0x134;
constexpr ClassID kProfileDlgLinksRulePanelBoss = kPreflightUIPrefix + 0x135;  // the links rule's own panel
