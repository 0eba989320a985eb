// Identifiers of the rules tree's in-line fields: the classes of their
// static texts and their resources.
#pragma once

#include "plugin/PrelumenIDs.h"

constexpr ClassID kProfileDlgInLineMultiLineStaticTextWidgetBoss = kPreflightUIPrefix + 0x47;  // a multi-line field's text
constexpr ClassID kProfileDlgDescriptionFieldWidgetBoss = kPreflightUIPrefix + 0x11A;          // the description, in-line
constexpr RsrcID kProfileDlgInLineMultiLineStaticTextRsrcID = 9050;
constexpr RsrcID kProfileDlgInLineMultiLineEditRsrcID = 9100;
