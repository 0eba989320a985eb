// Overprint: fills and strokes set to overprint, whose inks mix with what
// lies beneath instead of knocking it out. Black that overprints is the
// usual practice and can be let through.
#include <set>

#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

// A colour that prints on the black plate alone.
bool IsBlackOnly(const doc::Swatch& swatch, const doc::Document& document) {
  const RuleSupport::Plates plates = RuleSupport::PlatesOf(swatch, document);
  return plates.fBlack && plates.Count() == 1;
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const doc::Document& document = context.GetDocument();
  const bool ignoreBlack = context.GetBoolean("ignore_black_overprint", true);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    std::set<std::string> reported;
    for (const RuleSupport::PaintUse& use : RuleSupport::PaintsOf(context, frame)) {
      if (!use.fOverprint) continue;
      const doc::Swatch* swatch = document.FindSwatch(use.fColor);
      if (ignoreBlack && swatch && IsBlackOnly(*swatch, document)) continue;
      RuleFinding finding = RuleSupport::ForPaint(frame, place, use, "kOverprintProblem");
      if (!reported.insert(finding.fItemKey).second) continue;
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kOverprintFix")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kOverprintRuleBoss, "LYPF_Overprint", "kOverprintRuleName", "kOverprintRuleDescription",
                              PreflightCategory::kColor, false,
                              {{WideString("ignore_black_overprint"), ScriptData(true)}}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
