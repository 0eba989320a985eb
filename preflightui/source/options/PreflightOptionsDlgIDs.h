// Identifiers of the preflight options dialog: its utilities interface, the
// dialog's panel class, its widgets and its view. The widgets from
// kPreflightOptChoicePairGroupWID on belong to the book preflight options
// dialog, which shares these controls and the utilities.
#pragma once

#include "plugin/PrelumenIDs.h"

// ---------------------------------------------------------------------------
// Interfaces.
constexpr InterfaceID IID_IPREFLIGHTOPTIONSDLGUTILS = kPreflightUIPrefix + 0x07;

// ---------------------------------------------------------------------------
// Boss classes (resources/options-classes.json).
constexpr ClassID kPreflightOptionsDlgPanelWidgetBoss = kPreflightUIPrefix + 0x140;  // the dialog object

// ---------------------------------------------------------------------------
// Widgets.
// The page scope (the document's): all pages or a range, in their group.
constexpr WidgetID kPreflightOptScopeAllPagesWID = kPreflightUIPrefix + 0x8D;
constexpr WidgetID kPreflightOptScopePageRangeWID = kPreflightUIPrefix + 0x8E;
constexpr WidgetID kPreflightOptScopePageRangeEditWID = kPreflightUIPrefix + 0x8F;
constexpr WidgetID kPreflightOptScopeGroupWID = kPreflightUIPrefix + 0x9C;
// The document's choice (which layers are checked) and its two switches.
constexpr WidgetID kPreflightOptLayersWID = kPreflightUIPrefix + 0x93;
constexpr WidgetID kPreflightOptPasteboardWID = kPreflightUIPrefix + 0x94;
constexpr WidgetID kPreflightOptNonPrintingWID = kPreflightUIPrefix + 0x95;
// The embedded-profile policy and the working profile.
constexpr WidgetID kPreflightOptUseEmbeddedWID = kPreflightUIPrefix + 0x99;
constexpr WidgetID kPreflightOptUseWorkingWID = kPreflightUIPrefix + 0x9A;
constexpr WidgetID kPreflightOptProfileWID = kPreflightUIPrefix + 0x9B;
// The application switch: embed the working profile into new documents.
constexpr WidgetID kPreflightOptEmbedInNewDocsWID = kPreflightUIPrefix + 0x9E;
// The book dialog's: the group of the all / selected documents pair, the
// pair, the working profile's info text and the report check box.
constexpr WidgetID kPreflightOptChoicePairGroupWID = kPreflightUIPrefix + 0xA0;
constexpr WidgetID kPreflightOptChoicePairFirstWID = kPreflightUIPrefix + 0xA2;
constexpr WidgetID kPreflightOptChoicePairSecondWID = kPreflightUIPrefix + 0xA3;
constexpr WidgetID kPreflightOptWorkingInfoWID = kPreflightUIPrefix + 0xA4;
constexpr WidgetID kPreflightOptExtraCheckBoxWID = kPreflightUIPrefix + 0xA5;

// ---------------------------------------------------------------------------
// Resources (views of the plug-in's resource file).
constexpr RsrcID kPreflightOptionsDlgRsrcID = 5800;
