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
constexpr WidgetID kFindFontFindNextWidgetID = 0xAF19;    // selects the next run in the selected font
constexpr WidgetID kFindFontChangeWidgetID = 0xAF1A;      // replaces the run found
constexpr WidgetID kFindFontChangeFindWidgetID = 0xAF1B;  // replaces it and finds the next
constexpr WidgetID kFindFontFamilyListWidgetID = 0xAF1C;  // the installed families (fills the family)
constexpr WidgetID kFindFontStyleListWidgetID = 0xAF1D;   // the chosen family's styles (fills the style)
constexpr WidgetID kFindFontFoundWidgetID = 0xAF1E;       // where the run found is
