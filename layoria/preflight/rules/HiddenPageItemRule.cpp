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
  auto visit = [&](const doc::Frame& frame, const doc::FramePlace& place) {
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
  };
  // Every frame, masters first, hidden ones being what the scope leaves out.
  for (std::size_t m = 0; m < document.masters.size(); ++m)
    for (std::size_t f = 0; f < document.masters[m].frames.size(); ++f)
      visit(document.masters[m].frames[f], doc::FramePlace{-1, static_cast<int>(m), static_cast<int>(f)});
  for (std::size_t p = 0; p < document.pages.size(); ++p)
    for (std::size_t f = 0; f < document.pages[p].frames.size(); ++f)
      visit(document.pages[p].frames[f], doc::FramePlace{static_cast<int>(p), -1, static_cast<int>(f)});
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kHiddenPageItemRuleBoss, "LYPF_HiddenPageItem", "kHiddenPageItemRuleName",
                              "kHiddenPageItemRuleDescription", PreflightCategory::kObjects, false, {}, &Check});

}  // namespace layoria::preflight
