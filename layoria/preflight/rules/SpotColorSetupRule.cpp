// Spot color setup: no more spot plates than a job allows (inks aliased to
// another ink print on that ink's plate and do not count twice), and spot
// colors defined the way the printer matches them: by Lab values, or by
// their CMYK equivalents.
#include <algorithm>
#include <set>

#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

// The set iterates in sorted order without duplicates, so the same plates give the same text
// however the document orders its inks. The separator goes before every name but the first, and an
// empty set gives empty text.
WideString Joined(const std::set<std::string>& names) {
  WideString text;
  for (const std::string& name : names) {
    if (!text.empty()) text += WideString(", ");
    text += WideString(name);
  }
  return text;
}

// These are keys, not readable names; the caller has to translate them before showing them.
const char* SpaceName(doc::ColorSpace space) {
  switch (space) {
    case doc::ColorSpace::CMYK: return "kRuleColorSpaceCMYK";
    case doc::ColorSpace::RGB: return "kRuleColorSpaceRGB";
    case doc::ColorSpace::Lab: return "kRuleColorSpaceLab";
    case doc::ColorSpace::Gray: return "kRuleColorSpaceGray";
    case doc::ColorSpace::HSB: return "kRuleColorSpaceHSB";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new color space is left out.
  return "";
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const doc::Document& document = context.GetDocument();
  // The two checks are independent: each has its own switch, and both can report in the same run.
  if (context.GetBoolean("max_spots_enabled", true)) {
    const int32 maximum = context.GetInt32("max_spots", 2);
    std::set<std::string> plates;
    // Inks count because the document lists them; whether a page paints with them is not looked at
    // here.
    for (const doc::Ink& ink : document.inks) {
      if (ink.kind != doc::InkKind::Spot) continue;
      const doc::Ink* plate = document.PlateOf(ink);
      // The kind is tested again on the plate, because a spot ink aliased to a process ink needs
      // no spot plate. Collecting by plate name merges the aliases: with spots A, B and C, where C
      // prints on A's plate, the set holds A and B, which is within a maximum of 2.
      if (plate->kind == doc::InkKind::Spot) plates.insert(plate->name);
    }
    // Reaching the maximum is allowed; only exceeding it is reported. A maximum of 0 permits no
    // spot plate at all.
    if (static_cast<int32>(plates.size()) > maximum) {
      RuleFinding finding;
      finding.fCriteriaKey = "count";
      finding.fCriteriaName = ZmString("kSpotColorSetupCountCriteria");
      // The count yields at most one finding for the whole document, so a fixed key is enough.
      finding.fItemKey = "spot-plates";
      finding.fName = ZmString("kSpotColorSetupPlatesName");
      finding.fDescription = ZmString("kSpotColorSetupTooManyProblem");
      finding.fDetails.push_back(
          {ZmString("kRuleDetailSpotPlates"),
           RuleSupport::Message("kSpotColorSetupCountValue", WideString::FromNumber(static_cast<int32>(plates.size())),
                                WideString::FromNumber(maximum))});
      finding.fDetails.push_back({ZmString("kRuleDetailInks"), ZmString(Joined(plates), ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kSpotColorSetupTooManyFix")});
      findings.Add(std::move(finding));
    }
  }
  if (context.GetBoolean("lab_spots_enabled", false)) {
    const bool wantLab = context.GetBoolean("lab_spots", true);
    // There is no neutral choice: once this check is on, a spot color defined in RGB, Gray or HSB
    // fails whichever way lab_spots is set.
    const doc::ColorSpace wanted = wantLab ? doc::ColorSpace::Lab : doc::ColorSpace::CMYK;
    for (const doc::Swatch& swatch : document.swatches) {
      // Built-in swatches and those that are not spot colors are left out, so a process color may
      // use any space. Every other spot swatch in the list is judged, with no test of whether it
      // is used.
      if (swatch.builtIn || swatch.model != doc::ColorModel::Spot || swatch.space == wanted) continue;
      RuleFinding finding;
      finding.fCriteriaKey = "definition";
      finding.fCriteriaName = ZmString(wantLab ? "kSpotColorSetupLabCriteria" : "kSpotColorSetupCMYKCriteria");
      // Unlike the count, this check reports each swatch separately, so the swatch's name becomes
      // part of the key.
      finding.fItemKey = "swatch:" + swatch.name;
      finding.fName = ZmString(swatch.name, ZmString::kNoTranslate);
      finding.fDescription = ZmString(wantLab ? "kSpotColorSetupNotLabProblem" : "kSpotColorSetupNotCMYKProblem");
      // Both space names are translated before they are put into the message, so the sentence does
      // not show raw keys. The first is the space found, the second the one wanted.
      finding.fDetails.push_back({ZmString("kRuleDetailDefinedAs"),
                                  RuleSupport::Message("kSpotColorSetupDefinitionValue",
                                                       ZmString::Translated(WideString(SpaceName(swatch.space))),
                                                       ZmString::Translated(WideString(SpaceName(wanted))))});
      finding.fDetails.push_back(
          {ZmString("kPreflightDetailRemedy"), ZmString(wantLab ? "kSpotColorSetupLabFix" : "kSpotColorSetupCMYKFix")});
      findings.Add(std::move(finding));
    }
  }
}

}  // namespace

// "lab_spots" is a two-state choice: true to use Lab values, false for the
// CMYK equivalents.
LAYORIA_REGISTER_NATIVE_RULE({kSpotColorSetupRuleBoss, "LYPF_SpotColorSetup", "kSpotColorSetupRuleName",
                              "kSpotColorSetupRuleDescription", PreflightCategory::kColor, false,
                              {{WideString("max_spots_enabled"), ScriptData(true)},
                               {WideString("max_spots"), ScriptData(int32{2})},
                               {WideString("lab_spots_enabled"), ScriptData(false)},
                               {WideString("lab_spots"), ScriptData(true)}},
                              &Check, RuleDepends::kDocumentOnly});

}  // namespace layoria::preflight
