// Layer visibility: placed PDF files and documents whose own layers were
// shown or hidden differently from how the file itself has them, so that
// what prints is not what the file's author set up.
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.graphic || !frame.graphic->link.layerOverrides) return;
    RuleFinding finding = RuleSupport::ForLinkedFile(frame, place, "kLayerVisibilityProblem");
    finding.fDetails.push_back({ZmString("kRuleDetailFile"), ZmString(frame.graphic->link.path, ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kLayerVisibilityFix")});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kLayerVisibilityRuleBoss, "LYPF_LayerVisibility", "kLayerVisibilityRuleName",
                              "kLayerVisibilityRuleDescription", PreflightCategory::kObjects, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
