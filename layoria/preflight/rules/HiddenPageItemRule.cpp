// Hidden page items: items hidden on the page, which do not print and may
// have been forgotten there. The check sees them whatever the layer choice
// (which otherwise leaves hidden items out), but keeps to the layers,
// pages and other limits the options set.
#include "host/preflight/IPreflightOptions.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const doc::Document& document = context.GetDocument();
  CheckScope everyLayer = context.GetScope();
  everyLayer.fLayerChoice = IPreflightOptions::kAllLayers;
  const int32 choice = context.GetScope().fLayerChoice;
  // Every frame, hidden ones being what the options leave out.
  context.ForEachDocumentFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.hidden || !everyLayer.IsFrameInScope(document, frame, place)) return;
    const doc::Layer* layer = document.FindLayer(frame.layer);
    if (layer && choice != IPreflightOptions::kAllLayers) {
      if (!layer->visible) return;
      if (choice != IPreflightOptions::kVisibleLayers && !layer->printable) return;
    }
    RuleFinding finding = RuleFindings::ForFrame(frame, place, "kHiddenPageItemProblem");
    finding.fDetails.push_back({ZmString("kRuleDetailLayer"), ZmString(frame.layer, ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kHiddenPageItemFix")});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kHiddenPageItemRuleBoss, "LYPF_HiddenPageItem", "kHiddenPageItemRuleName",
                              "kHiddenPageItemRuleDescription", PreflightCategory::kObjects, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
