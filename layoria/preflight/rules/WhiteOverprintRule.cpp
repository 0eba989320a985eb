// White overprint: white (or Paper) set to overprint. An overprinting white
// lets the inks beneath show through, so on press it vanishes.
#include <set>

#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const doc::Document& document = context.GetDocument();
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    std::set<std::string> reported;
    for (const RuleSupport::PaintUse& use : RuleSupport::PaintsOf(context, frame)) {
      const doc::Swatch* swatch = document.FindSwatch(use.fColor);
      if (!use.fOverprint || !swatch || !swatch->IsWhite()) continue;
      RuleFinding finding = RuleSupport::ForPaint(frame, place, use, "kWhiteOverprintProblem");
      if (!reported.insert(finding.fItemKey).second) continue;
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kWhiteOverprintFix")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kWhiteOverprintRuleBoss, "LYPF_WhiteOverprint", "kWhiteOverprintRuleName",
                              "kWhiteOverprintRuleDescription", PreflightCategory::kColor, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
