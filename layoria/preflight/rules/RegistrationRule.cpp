// Registration: items and text painted in "Registration", which prints on
// every plate. It is meant for crop and registration marks only; anywhere
// else it puts down far too much ink.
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
      if (!swatch || swatch->model != doc::ColorModel::Registration || !(use.fTint > 0)) continue;
      RuleFinding finding = RuleSupport::ForPaint(frame, place, use, "kRegistrationProblem");
      if (!reported.insert(finding.fItemKey).second) continue;
      finding.fDetails.push_back({ZmString("kRuleDetailTint"),
                                  RuleSupport::Message("kRulePercentValue", RuleSupport::Number(use.fTint, 1))});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kRegistrationFix")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kRegistrationRuleBoss, "LYPF_Registration", "kRegistrationRuleName",
                              "kRegistrationRuleDescription", PreflightCategory::kColor, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
