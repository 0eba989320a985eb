// Page size and orientation: every page must have the required trim size.
// A page of the right size turned the other way is an orientation problem;
// with "ignore_orientation" it passes.
#include <cmath>
#include <cstdio>

#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Sizes within half a point are the same trim.
constexpr double kTolerance = 0.5;

// Rounding to hundredths and then printing with %g drops trailing zeros: 612 stays "612" and
// 595.276 becomes "595.28". %g keeps six significant digits, so from 10000 pt upwards fewer
// decimals show.
std::string SizeText(double width, double height) {
  char text[64];
  std::snprintf(text, sizeof text, "%g \u00D7 %g pt", std::round(width * 100) / 100, std::round(height * 100) / 100);
  return text;
}

// The limit itself still matches: against 612, a width of 612.5 passes and 612.6 does not.
bool Same(double a, double b) { return std::abs(a - b) <= kTolerance; }

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const double width = context.GetReal("width", 612);
  const double height = context.GetReal("height", 792);
  const bool ignoreOrientation = context.GetBoolean("ignore_orientation", false);
  const doc::Document& document = context.GetDocument();
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    const int index = static_cast<int>(p);
    if (!context.IsPageInScope(index)) continue;
    const doc::Size& size = document.pages[p].size;
    // The upright comparison goes first, so a square or nearly square page that fits both ways
    // passes here and is never called turned.
    if (Same(size.width, width) && Same(size.height, height)) continue;
    // Both sides must match crosswise. For a required 612 by 792, a page of 792 by 612 is turned,
    // while 792 by 700 is a size problem.
    const bool turned = Same(size.width, height) && Same(size.height, width);
    // The setting forgives only an exact swap of the sides; a page of another size is reported
    // whatever its orientation.
    if (turned && ignoreOrientation) continue;
    RuleFinding finding;
    // The key separates the two kinds of problem, and the name, description and key must all
    // follow the same flag.
    finding.fCriteriaKey = turned ? "orientation" : "size";
    finding.fCriteriaName = ZmString(turned ? "kPageSizeOrientationOrientationCriteria" : "kPageSizeOrientationSizeCriteria");
    // The key carries the zero-based page index, so the first page is "page:0", and inserting a
    // page shifts the keys of those after it.
    finding.fItemKey = "page:" + std::to_string(p);
    finding.fName = ZmString(SizeText(size.width, size.height), ZmString::kNoTranslate);
    finding.fDescription = ZmString(turned ? "kPageSizeOrientationTurnedProblem" : "kPageSizeOrientationSizeProblem");
    finding.fPlace.pageIndex = index;
    finding.fDetails.push_back(
        {ZmString("kPageSizeOrientationDetailSize"), ZmString(SizeText(size.width, size.height), ZmString::kNoTranslate)});
    finding.fDetails.push_back(
        {ZmString("kPageSizeOrientationDetailRequired"), ZmString(SizeText(width, height), ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kPageSizeOrientationRemedy")});
    findings.Add(std::move(finding));
  }
}

}  // namespace

// The defaults repeat the fallbacks in Check, so keep the two in step. The check reads page sizes
// and visits no frames, which is why it depends on the document only.
LAYORIA_REGISTER_NATIVE_RULE({kPageSizeOrientationRuleBoss, "LYPF_PageSizeOrientation", "kPageSizeOrientationRuleName",
                              "kPageSizeOrientationRuleDescription", PreflightCategory::kDocument, false,
                              {{WideString("width"), ScriptData(ZmReal{612})},
                               {WideString("height"), ScriptData(ZmReal{792})},
                               {WideString("ignore_orientation"), ScriptData(false)}},
                              &Check, RuleDepends::kDocumentOnly});

}  // namespace layoria::preflight
