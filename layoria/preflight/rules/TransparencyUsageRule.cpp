// Transparency usage: items drawn with transparency (opacity below 100 %, a
// blend mode other than normal, or effects such as drop shadows and
// feathers), and placed images with an alpha channel. Output without
// transparency must flatten them.
#include "layoria/doc/model/ModelNames.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

// Blend modes and effects are shown by the names "kRuleBlendMode_multiply",
// "kRuleEffect_dropShadow" ... translate.
WideString EffectList(const std::vector<doc::Effect>& effects) {
  WideString text;
  for (doc::Effect effect : effects) {
    if (!text.empty()) text += WideString(", ");
    text += ZmString::Translated(WideString("kRuleEffect_" + std::string(doc::NameOf(effect))));
  }
  return text;
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    const doc::Transparency& transparency = frame.transparency;
    doc::ImageFacts facts;
    const bool alpha = frame.graphic &&
                       RuleSupport::ImageFactsOf(context, frame.graphic->link, &facts) &&
                       facts.hasAlpha;
    if (!transparency.IsUsed() && !alpha) return;
    RuleFinding finding = RuleFindings::ForFrame(frame, place, "kTransparencyUsageProblem");
    if (transparency.opacity < 100)
      finding.fDetails.push_back({ZmString("kRuleDetailOpacity"),
                                  RuleSupport::Message("kRulePercentValue", RuleSupport::Number(transparency.opacity, 1))});
    if (transparency.blendMode != doc::BlendMode::Normal)
      finding.fDetails.push_back({ZmString("kRuleDetailBlendMode"),
                                  ZmString("kRuleBlendMode_" + std::string(doc::NameOf(transparency.blendMode)))});
    if (!transparency.effects.empty())
      finding.fDetails.push_back(
          {ZmString("kRuleDetailEffects"), ZmString(EffectList(transparency.effects), ZmString::kNoTranslate)});
    if (alpha)
      finding.fDetails.push_back({ZmString("kRuleDetailImage"), ZmString("kTransparencyUsageAlphaValue")});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kTransparencyUsageFix")});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kTransparencyUsageRuleBoss, "LYPF_TransparencyUsage", "kTransparencyUsageRuleName",
                              "kTransparencyUsageRuleDescription", PreflightCategory::kObjects, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
