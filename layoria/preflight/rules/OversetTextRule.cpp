// Overset text: a story that does not fit its frames, as the composer lays
// it out (reported on the last frame of its thread, where the text left over
// would go on).
#include "layoria/preflight/ComposedText.h"
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  ComposedText::Of(context);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    const layout::ComposedStory* story = ComposedText::StoryOf(context, frame);
    if (!story || !story->IsOverset() || story->frames.empty() || story->frames.back().frameId != frame.id) return;
    RuleFinding finding = RuleFindings::ForFrame(frame, place, "kOversetTextProblem");
    finding.fDetails.push_back({ZmString("kPreflightDetailOversetCharacters"),
                                ZmString::FromNumber(static_cast<int32>(story->oversetCharacters))});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kOversetTextRuleBoss, "LYPF_OversetText", "kOversetTextRuleName",
                              "kOversetTextRuleDescription", PreflightCategory::kText, true, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
