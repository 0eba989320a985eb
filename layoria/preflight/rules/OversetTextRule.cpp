// Overset text: a story that does not fit its frames (reported on the frame
// that holds the text left over).
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.IsOverset()) return;
    int32 characters = 0;
    for (const doc::Paragraph& paragraph : frame.text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs)
        if (run.overset) characters += WideString(run.text).CharCount();
    RuleFinding finding = RuleFindings::ForFrame(frame, place, "kOversetTextProblem");
    finding.fDetails.push_back({ZmString("kPreflightDetailOversetCharacters"), ZmString::FromNumber(characters)});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kOversetTextRuleBoss, "LYPF_OversetText", "kOversetTextRuleName",
                              "kOversetTextRuleDescription", PreflightCategory::kText, true, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
