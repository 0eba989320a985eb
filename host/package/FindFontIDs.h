// The host's Find Font dialog: the document's fonts and their replacement.
// Its view belongs to the host's second owner ID, kFindFontPluginID, so that
// a plug-in opens it as view kFindFontDialogRsrcID of that ID.
#pragma once

#include "host/core/ZmTypes.h"

constexpr PluginID kFindFontPluginID = 0xAF01;
constexpr ClassID kFindFontDialogBoss = 0xAF02;
constexpr RsrcID kFindFontDialogRsrcID = 1400;

constexpr WidgetID kFindFontPanelWidgetID = 0xAF10;
constexpr WidgetID kFindFontListLabelWidgetID = 0xAF11;
constexpr WidgetID kFindFontListWidgetID = 0xAF12;        // "Family Style — status", one line a font
constexpr WidgetID kFindFontReplaceLabelWidgetID = 0xAF13;
constexpr WidgetID kFindFontFamilyLabelWidgetID = 0xAF14;
constexpr WidgetID kFindFontFamilyWidgetID = 0xAF15;      // the replacement's family
constexpr WidgetID kFindFontStyleLabelWidgetID = 0xAF16;
constexpr WidgetID kFindFontStyleWidgetID = 0xAF17;       // its style (empty: Regular)
constexpr WidgetID kFindFontChangeAllWidgetID = 0xAF18;   // replaces the selected font
