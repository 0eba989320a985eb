// Unresolved caption variables: captions whose variable found nothing to
// show (its image has no such metadata, or the caption lost its image), so
// that the caption prints a placeholder. Each variable in a frame is one
// problem.
#include <algorithm>
#include <map>

#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    std::map<std::string, std::pair<int32, std::string>> unresolved;  // name -> (count, text shown)
    std::vector<std::string> order;
    for (const doc::Paragraph& paragraph : frame.text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs) {
        if (!run.captionVariable || run.captionVariable->resolved) continue;
        auto [it, added] = unresolved.try_emplace(run.captionVariable->name, 0, run.text);
        if (added) order.push_back(run.captionVariable->name);
        ++it->second.first;
      }
    for (const std::string& name : order) {
      RuleFinding finding = RuleFindings::ForFrame(frame, place, "kUnresolvedCaptionVariableProblem");
      finding.fItemKey = "caption:" + name + "@" + finding.fItemKey;
      finding.fDetails.push_back({ZmString("kUnresolvedCaptionVariableDetailVariable"), ZmString(name, ZmString::kNoTranslate)});
      finding.fDetails.push_back(
          {ZmString("kUnresolvedCaptionVariableDetailText"), ZmString(unresolved[name].second, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kUnresolvedCaptionVariableDetailCount"), ZmString::FromNumber(unresolved[name].first)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kUnresolvedCaptionVariableRemedy")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kUnresolvedCaptionVariableRuleBoss, "LYPF_UnresolvedCaptionVariable",
                              "kUnresolvedCaptionVariableRuleName", "kUnresolvedCaptionVariableRuleDescription",
                              PreflightCategory::kText, true, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
