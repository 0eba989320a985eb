// Stroke requirements: strokes (of items and of outlined text) thinner than
// a minimum weight, which may break up or vanish on press. Optionally only
// strokes that are hard to keep in register count: those of more than one
// ink, and white ones, which are knocked out of the inks around them.
#include <algorithm>
#include <vector>

#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

bool IsTrapSensitive(const doc::Swatch* swatch, const doc::Document& document) {
  if (!swatch) return true;
  return swatch->IsWhite() || RuleSupport::PlatesOf(*swatch, document).Count() > 1;
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const doc::Document& document = context.GetDocument();
  const double minimum = context.GetReal("min_width", 0.25);
  const bool sensitiveOnly = context.GetBoolean("min_width_trap_safe_only", false);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    // The thinnest stroke of each part (the frame's own, the text's).
    std::vector<RuleSupport::PaintUse> thinnest;
    for (const RuleSupport::PaintUse& use : RuleSupport::PaintsOf(context, frame)) {
      if (use.fPart != RuleSupport::PaintPart::Stroke && use.fPart != RuleSupport::PaintPart::TextStroke) continue;
      if (!(use.fWeight < minimum - 1e-9) || !(use.fTint > 0)) continue;
      if (sensitiveOnly && !IsTrapSensitive(document.FindSwatch(use.fColor), document)) continue;
      auto same = std::find_if(thinnest.begin(), thinnest.end(),
                               [&](const RuleSupport::PaintUse& u) { return u.fPart == use.fPart; });
      if (same == thinnest.end())
        thinnest.push_back(use);
      else if (use.fWeight < same->fWeight)
        *same = use;
    }
    for (const RuleSupport::PaintUse& use : thinnest) {
      RuleFinding finding = RuleFindings::ForFrame(frame, place, "kStrokeRequirementsProblem");
      finding.fItemKey += std::string("/") + RuleSupport::PartID(use.fPart);
      finding.fDetails.push_back({ZmString("kRuleDetailStrokeWeight"),
                                  RuleSupport::Message("kStrokeRequirementsValue", RuleSupport::Number(use.fWeight),
                                                       RuleSupport::Number(minimum))});
      finding.fDetails.push_back({ZmString("kRuleDetailColor"), ZmString(use.fColor, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kRuleDetailAppliedTo"), ZmString(RuleSupport::PartName(use.fPart))});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kStrokeRequirementsFix")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kStrokeRequirementsRuleBoss, "LYPF_StrokeRequirements", "kStrokeRequirementsRuleName",
                              "kStrokeRequirementsRuleDescription", PreflightCategory::kObjects, false,
                              {{WideString("min_width"), ScriptData(ZmReal{0.25})},
                               {WideString("min_width_trap_safe_only"), ScriptData(false)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
