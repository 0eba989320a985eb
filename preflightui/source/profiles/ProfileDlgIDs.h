// Identifiers of the profiles dialog: its interfaces (IProfileDlgUtils's ID
// is also the protocol of the dialog's own change messages), the change
// messages, widgets and resources that its parts share.
#pragma once

#include "host/ui/action/ActionIDs.h"
#include "plugin/PrelumenIDs.h"

// ---------------------------------------------------------------------------
// Interfaces.
constexpr InterfaceID IID_IPROFILEDLGUTILS = kPreflightUIPrefix + 0x01;
constexpr InterfaceID IID_IPREFLIGHTDLGPROFILEMANAGER = kPreflightUIPrefix + 0x0C;
// The dialog's dirty flag (an IBoolData beside the dialog's OK flag).
constexpr InterfaceID IID_IPROFILEDLGDIRTYFLAG = kPreflightUIPrefix + 0x1F;

// ---------------------------------------------------------------------------
// Boss classes (resources/profiles-classes.json). 0x20C10-0x20C1F belong to
// the dialog's frame.
constexpr ClassID kProfileDlgPanelWidgetBoss = kPreflightUIPrefix + 0x110;        // the dialog's panel: the dialog object
constexpr ClassID kProfileDlgNameEditBoxWidgetBoss = kPreflightUIPrefix + 0x111;  // the name box, with the loaded name
constexpr ClassID kProfileDlgDialogPanelWidgetBoss = kPreflightUIPrefix + 0x112;  // the panel with controller and observer
constexpr ClassID kProfileDlgCreatorBoss = kPreflightUIPrefix + 0x113;            // makes the dialog
constexpr ClassID kProfileDlgProfileButtonWidgetBoss = kPreflightUIPrefix + 0x117;  // New and Delete
constexpr ClassID kProfileDlgProfileMenuActionBoss = kPreflightUIPrefix + 0x118;    // the profile menu's actions
constexpr ClassID kProfileDlgDupBasicDlgPanelWidgetBoss = kPreflightUIPrefix + 0x119;  // names a copy of the basic profile

// ---------------------------------------------------------------------------
// Change messages, broadcast on the dialog's subject with protocol
// IID_IPROFILEDLGUTILS. The changed-by data is named with each.
constexpr ChangeID kProfileDlgDescriptionChangedMsg = kPreflightUIPrefix + 0x01;  // WideString*, empty
constexpr ChangeID kProfileDlgRuleDataChangedMsg = kPreflightUIPrefix + 0x02;     // PreflightRuleID* of the rule
constexpr ChangeID kProfileDlgProfilesSavedMsg = kPreflightUIPrefix + 0x03;       // WideString*, empty
constexpr ChangeID kProfileDlgCategoryRulesOnMsg = kPreflightUIPrefix + 0x04;     // ZmString* category name
constexpr ChangeID kProfileDlgCategoryRulesOffMsg = kPreflightUIPrefix + 0x05;    // ZmString* category name
constexpr ChangeID kProfileDlgRuleStateChangedMsg = kPreflightUIPrefix + 0x06;    // PreflightRuleID* of the rule
constexpr ChangeID kProfileDlgProfileListChangedMsg = kPreflightUIPrefix + 0x07;  // WideString*, empty
constexpr ChangeID kProfileDlgEditBasicProfileMsg = kPreflightUIPrefix + 0x09;    // WideString*, empty
constexpr ChangeID kProfileDlgRuleUIChangedMsg = kPreflightUIPrefix + 0x0A;       // IControlView*: the rule's own panel that changed

// ---------------------------------------------------------------------------
// Widgets.
constexpr WidgetID kProfileDlgProfileListWID = kPreflightUIPrefix + 0x0D;
constexpr WidgetID kProfileDlgRulesTreeWID = kPreflightUIPrefix + 0x13;
constexpr WidgetID kProfileDlgNameWidgetID = kPreflightUIPrefix + 0x1A;
constexpr WidgetID kProfileDlgEmbeddedSelectedLabelWID = kPreflightUIPrefix + 0x4B;
constexpr WidgetID kProfileDlgEmbeddedCaptionWID = kPreflightUIPrefix + 0x08;
constexpr WidgetID kProfileDlgEmbeddedNameWID = kPreflightUIPrefix + 0x09;
constexpr WidgetID kProfileDlgSaveButtonWID = kPreflightUIPrefix + 0x0B;
constexpr WidgetID kProfileDlgProfileMenuButtonWID = kPreflightUIPrefix + 0x0F;  // opens "Popup:0x20B0F"
constexpr WidgetID kProfileDlgNewButtonWID = kPreflightUIPrefix + 0x10;
constexpr WidgetID kProfileDlgDeleteButtonWID = kPreflightUIPrefix + 0x11;

// ---------------------------------------------------------------------------
// The profile menu's actions.
constexpr ActionID kProfileDlgLoadProfileActionID = kPreflightUIPrefix + 0x0C;
constexpr ActionID kProfileDlgEmbedProfileActionID = kPreflightUIPrefix + 0x0E;
constexpr ActionID kProfileDlgSaveProfileActionID = kPreflightUIPrefix + 0x0F;

// ---------------------------------------------------------------------------
// Resources (views of the plug-in's resource file).
constexpr RsrcID kProfileDlgRsrcID = 5000;
constexpr RsrcID kProfileDlgDupBasicDlgRsrcID = 5600;
constexpr RsrcID kProfileDlgProfileMenuRsrcID = 5060;
