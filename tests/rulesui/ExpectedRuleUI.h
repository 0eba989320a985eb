// What the rule UI of each native rule class must say: its handler, its
// parameters in display order (label, unit, range, parent) with the type in
// which the engine's rule data must hold each value, and its choice lists.
#pragma once

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "host/core/ScriptData.h"
#include "host/preflight/PreflightIDs.h"
#include "plugin/PrelumenImplIDs.h"

namespace rulesui_test {

// Says how a row's two lists are to be read. Rows of kTable and kFixedKeys list their parameters
// below; rows of the other two kinds leave both lists empty, with different meanings: for
// kRuleDataKeys the parameters depend on what the rule data holds, for kNoParameters there are
// none.
enum class HandlerKind {
  kTable,         // answers from its parameter table
  kRuleDataKeys,  // no table: the rule data's keys, labelled with themselves, at the top level
  kNoParameters,  // never shows parameters
  kFixedKeys,     // no table, but labels or units of its own for the keys below
};

// One parameter, filled by position. In BleedSlug, bleed_t has unit 1 and range 0 to 432 and sits
// under kParamBleedGroup, which itself sits under bleed_enabled, so a tree of three levels is
// written as a flat list. Each parent stands above its children in the list.
struct ExpectedParam {
  const char* fKey;
  // Empty where the row has no label of its own, such as color_max_res, which stands under the
  // labelled color_max_enabled.
  const char* fLabel;
  // In the rows below, 9 goes with the keys that also have a choice list, 7 and 8 go with the
  // group rows, and the boolean rows have -1. A key that gains a choice list needs a matching unit
  // here.
  int32 fUnit;
  // A 0 here says nothing by itself: max_spots has a real range of 0 to 32, while a boolean row
  // has 0 and 0 and no range. fMaximum decides.
  double fMinimum;
  double fMaximum;  // 0: no range
  // Holds the fKey of another row of the same rule, spelled alike, or an empty string for the top
  // level.
  const char* fParent;
  // One row departs from a fixed type: lab_spots uses kEngineChosen, so code that compares types
  // must treat that value apart instead of expecting it from the engine.
  ScriptDataType fType;  // how the rule data holds the value; s_empty for groups
};

// The choice list of one parameter. Its key also has a row in fParams of the same rule, with the
// same type in both places, so a change to one has to be made in the other.
struct ExpectedChoices {
  const char* fKey;
  // The order is part of what is expected and need not follow the values: bleed_comparison_type
  // lists 1, 3, 2. Values have their meaning per key, too: 2 is kComparison_Maximum there but
  // kComparison_AtLeast in PageCount.
  std::vector<std::pair<int32, const char*>> fChoices;  // value, label key, in list order
  ScriptDataType fType;
};

// Everything expected of one rule class. The rows are aggregates filled by position, so a new
// member belongs at the end with a default; put in the middle, it would shift the values after it
// in each row. The last two members have defaults, which is why most rows stop after the choice
// lists.
struct ExpectedRuleUI {
  const char* fName;  // for test names
  ClassID fClass;
  ImplementationID fHandler;
  HandlerKind fKind;
  std::vector<ExpectedParam> fParams;
  std::vector<ExpectedChoices> fChoices;
  // Set by ImageResolution alone, whose six resolution rows have bounds of 1 to 9600. Other rules
  // with a nonzero maximum leave it false, so their range is expected to reach the edit box.
  bool fRangeIsCheckedOnEntry = false;  // bounds filled, but no range for the edit box
  // Set by MissingModifiedGraphics alone. Since members are filled by position, that row has to
  // write out false for fRangeIsCheckedOnEntry to reach this one.
  bool fHasCustomPanel = false;
};

constexpr ScriptDataType kBool = ScriptData::s_boolean;
constexpr ScriptDataType kInt16 = ScriptData::s_int16;
constexpr ScriptDataType kInt32 = ScriptData::s_int32;
constexpr ScriptDataType kReal = ScriptData::s_real;
// A group takes part in the tree and has children, but holds no value, hence the empty type.
constexpr ScriptDataType kGroup = ScriptData::s_empty;
// A two-state choice whose type the engine fixes (boolean, 16-bit or 32-bit);
// its choice values must come in that type.
constexpr ScriptDataType kEngineChosen = static_cast<ScriptDataType>(-1);

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of ExpectedRuleUI. Without it, a failure in a test that takes a row as its parameter would print
// the raw bytes of the struct in place of the rule's name.
inline void PrintTo(const ExpectedRuleUI& rule, std::ostream* out) { *out << rule.fName; }

// The table is a local static of an inline function, so the test files that include this header
// share one copy. It is built on the first call, which lets it be used while other static objects
// are still being set up, for instance to register parameterized tests.
inline const std::vector<ExpectedRuleUI>& ExpectedRuleUIs() {
  // Reading a row, with PageCount as the example: comparison_type is at the top level with unit 9
  // and four choices, 1 to 4; comparison_value stands under it, without a label, as a 32-bit
  // integer from 1 to 9999. PageCount has no group row, so its tree has two levels.
  static const std::vector<ExpectedRuleUI> kExpected = {
      {"BleedSlug",
       kBleedSlugRuleBoss,
       kBleedSlugRuleUIImpl,
       HandlerKind::kTable,
       {{"bleed_enabled", "kParamBleedEnabledLabel", -1, 0, 0, "", kBool},
        {"bleed_comparison_type", "", 9, 0, 0, "bleed_enabled", kInt32},
        {"kParamBleedGroup", "", 7, 0, 0, "bleed_enabled", kGroup},
        {"bleed_t", "kParamBleedTLabel", 1, 0, 432, "kParamBleedGroup", kReal},
        {"bleed_b", "kParamBleedBLabel", 1, 0, 432, "kParamBleedGroup", kReal},
        {"bleed_l", "kParamBleedLLabel", 0, 0, 432, "kParamBleedGroup", kReal},
        {"bleed_r", "kRuleParamBleedRLabel", 0, 0, 432, "kParamBleedGroup", kReal},
        {"slug_enabled", "kParamSlugEnabledLabel", -1, 0, 0, "", kBool},
        {"slug_comparison_type", "", 9, 0, 0, "slug_enabled", kInt32},
        {"kParamSlugGroup", "", 7, 0, 0, "slug_enabled", kGroup},
        {"slug_t", "kParamSlugTLabel", 1, 0, 432, "kParamSlugGroup", kReal},
        {"slug_b", "kParamSlugBLabel", 1, 0, 432, "kParamSlugGroup", kReal},
        {"slug_l", "kParamSlugLLabel", 0, 0, 432, "kParamSlugGroup", kReal},
        {"slug_r", "kRuleParamSlugRLabel", 0, 0, 432, "kParamSlugGroup", kReal}},
       {{"bleed_comparison_type", {{1, "kComparison_Equal"}, {3, "kComparison_Minimum"}, {2, "kComparison_Maximum"}}, kInt32},
        {"slug_comparison_type", {{1, "kComparison_Equal"}, {3, "kComparison_Minimum"}, {2, "kComparison_Maximum"}}, kInt32}}},
      {"BleedTrimHazard",
       kBleedTrimHazardRuleBoss,
       kBleedTrimHazardRuleUIImpl,
       HandlerKind::kTable,
       {{"kParamLiveAreaGroup", "kParamLiveAreaGroupLabel", 7, 0, 0, "", kGroup},
        {"live_t", "kParamLiveAreaTLabel", 1, 0, 432, "kParamLiveAreaGroup", kReal},
        {"live_b", "kParamLiveAreaBLabel", 1, 0, 432, "kParamLiveAreaGroup", kReal},
        {"live_l", "kParamLiveAreaLLabel", 0, 0, 432, "kParamLiveAreaGroup", kReal},
        {"live_r", "kParamLiveAreaRLabel", 0, 0, 432, "kParamLiveAreaGroup", kReal},
        {"binding_enabled", "kParamBindingEnabledLabel", -1, 0, 0, "", kBool}},
       {}},
      {"Colorspace",
       kColorspaceRuleBoss,
       kColorspaceRuleUIImpl,
       HandlerKind::kTable,
       {{"no_rgb", "kParamNoRGBLabel", -1, 0, 0, "", kBool},
        {"no_gray", "kParamNoGrayLabel", -1, 0, 0, "", kBool},
        {"no_cmyk", "kParamNoCMYKLabel", -1, 0, 0, "", kBool},
        {"no_lab", "kParamNoLABLabel", -1, 0, 0, "", kBool},
        {"no_spot", "kParamNoSpotLabel", -1, 0, 0, "", kBool},
        {"no_hsb", "kParamNoHSBLabel", -1, 0, 0, "", kBool}},
       {}},
      {"CrossReferences",
       kCrossReferencesRuleBoss,
       kCrossReferencesRuleUIImpl,
       HandlerKind::kTable,
       {{"xrefs_out_of_date", "kParamXRefsOutOfDateLabel", -1, 0, 0, "", kBool},
        {"xrefs_unresolved", "kParamXRefsUnresolvedLabel", -1, 0, 0, "", kBool}},
       {}},
      {"FontUsage",
       kFontUsageRuleBoss,
       kFontUsageRuleUIImpl,
       HandlerKind::kTable,
       {{"no_protected", "kParamNoProtectedLabel", -1, 0, 0, "", kBool},
        {"no_TrueType", "kParamNoTrueTypeLabel", -1, 0, 0, "", kBool},
        {"no_Bitmap", "kParamNoBitmapLabel", -1, 0, 0, "", kBool},
        {"no_OpenTypeCFF", "kParamNoOpenTypeCFFLabel", -1, 0, 0, "", kBool},
        {"no_OpenTypeCID", "kParamNoOpenTypeCIDLabel", -1, 0, 0, "", kBool},
        {"no_OpenTypeTT", "kParamNoOpenTypeTTLabel", -1, 0, 0, "", kBool},
        {"no_ZTC", "kParamNoZTCLabel", -1, 0, 0, "", kBool}},
       {}},
      {"ImageColorManagement",
       kImageColorManagementRuleBoss,
       kImageColorManagementRuleUIImpl,
       HandlerKind::kTable,
       {{"no_cmyk_profiles", "kParamNoCMYKProfilesLabel", -1, 0, 0, "", kBool},
        {"no_image_overrides", "kParamNoImageOverridesLabel", -1, 0, 0, "", kBool},
        {"overrides_exclude_uncal", "kParamOverrideExcludeUncalLabel", -1, 0, 0, "no_image_overrides", kBool}},
       {}},
      {"ImageResolution",
       kImageResolutionRuleBoss,
       kImageResolutionRuleUIImpl,
       HandlerKind::kTable,
       {{"color_max_enabled", "kParamColorMaxEnabledLabel", -1, 0, 0, "", kBool},
        {"color_max_res", "", -1, 1, 9600, "color_max_enabled", kInt32},
        {"color_min_enabled", "kParamColorMinEnabledLabel", -1, 0, 0, "", kBool},
        {"color_min_res", "", -1, 1, 9600, "color_min_enabled", kInt32},
        {"gray_max_enabled", "kParamGrayMaxEnabledLabel", -1, 0, 0, "", kBool},
        {"gray_max_res", "", -1, 1, 9600, "gray_max_enabled", kInt32},
        {"gray_min_enabled", "kParamGrayMinEnabledLabel", -1, 0, 0, "", kBool},
        {"gray_min_res", "", -1, 1, 9600, "gray_min_enabled", kInt32},
        {"bw_max_enabled", "kParamBWMaxEnabledLabel", -1, 0, 0, "", kBool},
        {"bw_max_res", "", -1, 1, 9600, "bw_max_enabled", kInt32},
        {"bw_min_enabled", "kParamBWMinEnabledLabel", -1, 0, 0, "", kBool},
        {"bw_min_res", "", -1, 1, 9600, "bw_min_enabled", kInt32}},
       {},
       /*fRangeIsCheckedOnEntry=*/true},
      {"InteractiveContent",
       kInteractiveContentRuleBoss,
       kInteractiveContentRuleUIImpl,
       HandlerKind::kTable,
       {{"no_Video", "kParamNoVideoLabel", -1, 0, 0, "", kBool},
        {"no_Audio", "kParamNoAudioLabel", -1, 0, 0, "", kBool},
        {"no_AnimatedObject", "kParamNoAnimatedObjectLabel", -1, 0, 0, "", kBool},
        {"no_MSO", "kParamNoMSOLabel", -1, 0, 0, "", kBool},
        {"no_Button", "kParamNoButtonLabel", -1, 0, 0, "", kBool},
        {"no_FormField", "kParamNoFormFieldLabel", -1, 0, 0, "", kBool}},
       {}},
      {"PageCount",
       kPageCountRuleBoss,
       kPageCountRuleUIImpl,
       HandlerKind::kTable,
       {{"comparison_type", "", 9, 0, 0, "", kInt32}, {"comparison_value", "", -1, 1, 9999, "comparison_type", kInt32}},
       {{"comparison_type",
         {{1, "kComparison_Equal"}, {2, "kComparison_AtLeast"}, {3, "kComparison_AtMost"}, {4, "kComparison_MultipleOf"}},
         kInt32}}},
      {"PageSizeOrientation",
       kPageSizeOrientationRuleBoss,
       kPageSizeOrientationRuleUIImpl,
       HandlerKind::kTable,
       {{"kParamGroupPageSize", "", 8, 0, 0, "", kGroup},
        {"width", "kParamWidthDataLabel", 0, 1, 15552, "kParamGroupPageSize", kReal},
        {"height", "kParamHeightDataLabel", 1, 1, 15552, "kParamGroupPageSize", kReal},
        {"ignore_orientation", "kParamIgnoreOrientationLabel", -1, 0, 0, "", kBool}},
       {}},
      {"SmallText",
       kSmallTextRuleBoss,
       kSmallTextRuleUIImpl,
       HandlerKind::kTable,
       {{"minSize", "kParamMinSizeLabel", 4, 0.1, 1296, "", kReal},
        {"minSize_trap_safe_only", "kParamMinSizeTrapSafeOnlyLabel", -1, 0, 0, "", kBool}},
       {}},
      {"SpotColorSetup",
       kSpotColorSetupRuleBoss,
       kSpotColorSetupRuleUIImpl,
       HandlerKind::kTable,
       {{"max_spots_enabled", "kParamMaxSpotsEnabledLabel", -1, 0, 0, "", kBool},
        {"max_spots", "", -1, 0, 32, "max_spots_enabled", kInt32},
        {"lab_spots_enabled", "kParamLABSpotsEnabledLabel", -1, 0, 0, "", kBool},
        {"lab_spots", "", 9, 0, 0, "lab_spots_enabled", kEngineChosen}},
       {{"lab_spots", {{1, "kSpotSetupUseLabValues"}, {0, "kSpotSetupUseCMYKEquivalents"}}, kEngineChosen}}},
      {"StrokeRequirements",
       kStrokeRequirementsRuleBoss,
       kStrokeRequirementsRuleUIImpl,
       HandlerKind::kTable,
       {{"min_width", "kParamMinWidthLabel", 5, 0.001, 100, "", kReal},
        {"min_width_trap_safe_only", "kParamMinWidthTrapSafeOnlyLabel", -1, 0, 0, "", kBool}},
       {}},
      {"TextOverrides",
       kTextOverridesRuleBoss,
       kTextOverridesRuleUIImpl,
       HandlerKind::kTable,
       {{"ignore_font_overrides", "kParamIgnoreFontOverridesLabel", -1, 0, 0, "", kBool},
        {"ignore_kerning_tracking_overrides", "kParamIgnoreKernTrackingOverridesLabel", -1, 0, 0, "", kBool},
        {"ignore_language_overrides", "kParamIgnoreLanguageOverridesLabel", -1, 0, 0, "", kBool},
        {"ignore_color_overrides", "kParamIgnoreColorOverridesLabel", -1, 0, 0, "", kBool}},
       {}},
      {"BlankPages",
       kBlankPagesRuleBoss,
       kBlankPagesRuleUIImpl,
       HandlerKind::kFixedKeys,
       {{"ignore_master", "kParamIgnoreMasterLabel", -1, 0, 0, "", kBool},
        {"ignore_nonprinting", "kParamIgnoreNonprintingLabel", -1, 0, 0, "", kBool}},
       {}},
      {"TransparencyBlending",
       kTransparencyBlendingRuleBoss,
       kTransparencyBlendingRuleUIImpl,
       HandlerKind::kFixedKeys,
       {{"space", "", 9, 0, 0, "", kInt32}},
       {{"space", {{2, "kDocumentRGBSpace"}, {3, "kDocumentCMYKSpace"}}, kInt32}}},
      {"MissingModifiedGraphics",
       kMissingModifiedGraphicsRuleBoss,
       kMissingModifiedGraphicsRuleUIImpl,
       HandlerKind::kFixedKeys,
       {{"missing", "missing", -1, 0, 0, "", kBool}, {"modified", "modified", -1, 0, 0, "", kBool}},
       {},
       false,
       /*fHasCustomPanel=*/true},
      {"ScaledGraphics", kScaledGraphicsRuleBoss, kScaledGraphicsRuleUIImpl, HandlerKind::kNoParameters, {}, {}},
      {"ScaledType", kScaledTypeRuleBoss, kScaledTypeRuleUIImpl, HandlerKind::kNoParameters, {}, {}},
      {"CMYPlates", kCMYPlatesRuleBoss, kCMYPlatesRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"ConditionIndicators", kConditionIndicatorsRuleBoss, kConditionIndicatorsRuleUIImpl,
       HandlerKind::kRuleDataKeys, {}, {}},
      {"HiddenPageItem", kHiddenPageItemRuleBoss, kHiddenPageItemRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"InaccessibleUrlLink", kInaccessibleUrlLinkRuleBoss, kInaccessibleUrlLinkRuleUIImpl,
       HandlerKind::kRuleDataKeys, {}, {}},
      {"LayerVisibility", kLayerVisibilityRuleBoss, kLayerVisibilityRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"MathExprPlaceHolder", kMathExprPlaceHolderRuleBoss, kMathExprPlaceHolderRuleUIImpl,
       HandlerKind::kRuleDataKeys, {}, {}},
      {"MissingFonts", kMissingFontsRuleBoss, kMissingFontsRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"MissingGlyph", kMissingGlyphRuleBoss, kMissingGlyphRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"MultiPageSizes", kMultiPageSizesRuleBoss, kMultiPageSizesRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"OPI", kOPIRuleBoss, kOPIRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"Overprint", kOverprintRuleBoss, kOverprintRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"OversetText", kOversetTextRuleBoss, kOversetTextRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"Registration", kRegistrationRuleBoss, kRegistrationRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"SpanColumns", kSpanColumnsRuleBoss, kSpanColumnsRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"SpellCheck", kSpellCheckRuleBoss, kSpellCheckRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"TrackedChange", kTrackedChangeRuleBoss, kTrackedChangeRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
      {"TransparencyUsage", kTransparencyUsageRuleBoss, kTransparencyUsageRuleUIImpl, HandlerKind::kRuleDataKeys,
       {}, {}},
      {"UnresolvedCaptionVariable", kUnresolvedCaptionVariableRuleBoss, kUnresolvedCaptionVariableRuleUIImpl,
       HandlerKind::kRuleDataKeys, {}, {}},
      {"WhiteOverprint", kWhiteOverprintRuleBoss, kWhiteOverprintRuleUIImpl, HandlerKind::kRuleDataKeys, {}, {}},
  };
  // The vector is const and does not grow, so pointers and references to its rows stay valid for
  // as long as the static lives. The strings in the rows are literals, and the rows do not own
  // them.
  return kExpected;
}

}  // namespace rulesui_test
