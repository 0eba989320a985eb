// Identifiers of the rules tree's in-line fields: the classes of their
// static texts and their resources.
#pragma once

#include "plugin/PrelumenIDs.h"

constexpr ClassID kProfileDlgInLineMultiLineStaticTextWidgetBoss = kPreflightUIPrefix + 0x47;  // a multi-line field's text
constexpr ClassID kProfileDlgDescriptionFieldWidgetBoss = kPreflightUIPrefix + 0x11A;          // the description, in-line
constexpr RsrcID kProfileDlgInLineMultiLineStaticTextRsrcID = 9050;
constexpr RsrcID kProfileDlgInLineMultiLineEditRsrcID = 9100;

// Edit-box and drop-down in-line fields of the rule parameter rows.
constexpr ClassID kProfileDlgInLineEditStaticTextWidgetBoss = kPreflightUIPrefix + 0x41;      // an edit field's text
constexpr ClassID kProfileDlgInLineDropDownStaticTextWidgetBoss = kPreflightUIPrefix + 0x42;  // a drop-down field's text
constexpr ClassID kProfileDlgInLineDropDownEditingWidgetBoss = kPreflightUIPrefix + 0x37;     // a drop-down while edited
constexpr RsrcID kProfileDlgInLineEditStaticTextRsrcID = 9150;
constexpr RsrcID kProfileDlgInLineDropDownStaticTextRsrcID = 9350;
constexpr RsrcID kProfileDlgInLineEditEditingRsrcID = 102;
constexpr RsrcID kProfileDlgInLineDropDownEditingRsrcID = 120;
constexpr RsrcID kProfileDlgInLineLeadingWidgetRsrcID = 9400;
constexpr RsrcID kProfileDlgInLineDropDownArrowIconID = 9300;
// A field's leading widget: created, or decided against.
constexpr WidgetID kProfileDlgInLineLeadingWidgetID = kPreflightUIPrefix + 0x4F;
constexpr WidgetID kProfileDlgInLineNoLeadingWidgetID = kPreflightUIPrefix + 0x50;
// The leading-widget flag of an edit field (a boolean data), set by its row.
constexpr InterfaceID IID_IPROFILEDLGINLINELEADINGFLAG = kPreflightUIPrefix + 0x10;
// The answer of the rules tree's in-line controller to the host's query.
constexpr uint32 kProfileDlgInLineControllerQueryAnswer = kPreflightUIPrefix + 0x43;
// Typed in-line edit fields: a real and an integer value.
constexpr ClassID kProfileDlgInLineRealEditFieldBoss = kPreflightUIPrefix + 0x11B;
constexpr ClassID kProfileDlgInLineIntEditFieldBoss = kPreflightUIPrefix + 0x11C;
constexpr ClassID kProfileDlgInLineTextEditFieldBoss = kPreflightUIPrefix + 0x11D;
// A drop-down in-line field: a choice of the field's items.
constexpr ClassID kProfileDlgInLineDropDownFieldBoss = kPreflightUIPrefix + 0x11E;
