// Cross references whose text is out of date (the destination changed since
// the text was made) or that are unresolved (the destination is gone). Each
// reference to a destination in a frame is one problem.
#include <map>

#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

struct Found {
  std::string fTarget;
  std::string fText;
  int32 fCount = 0;
};

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const bool outOfDate = context.GetBoolean("xrefs_out_of_date", true);
  const bool unresolved = context.GetBoolean("xrefs_unresolved", true);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    std::map<std::pair<bool, std::string>, Found> found;  // (unresolved, target)
    std::vector<std::pair<bool, std::string>> order;
    for (const doc::Paragraph& paragraph : frame.text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs) {
        if (!run.crossReference) continue;
        const doc::CrossReferenceState state = run.crossReference->state;
        const bool isUnresolved = state == doc::CrossReferenceState::Unresolved;
        if (state == doc::CrossReferenceState::UpToDate || (isUnresolved ? !unresolved : !outOfDate)) continue;
        const auto key = std::make_pair(isUnresolved, run.crossReference->target);
        auto [it, added] = found.try_emplace(key, Found{run.crossReference->target, run.text, 0});
        if (added) order.push_back(key);
        ++it->second.fCount;
      }
    for (const auto& key : order) {
      const Found& reference = found[key];
      const bool isUnresolved = key.first;
      RuleFinding finding = RuleFindings::ForFrame(
          frame, place, isUnresolved ? "kCrossReferencesUnresolvedProblem" : "kCrossReferencesOutOfDateProblem");
      finding.fCriteriaKey = isUnresolved ? "unresolved" : "outOfDate";
      finding.fCriteriaName = ZmString(isUnresolved ? "kCrossReferencesUnresolvedCriteria" : "kCrossReferencesOutOfDateCriteria");
      finding.fItemKey = "xref:" + reference.fTarget + "@" + finding.fItemKey;
      finding.fName = ZmString(reference.fText.empty() ? reference.fTarget : reference.fText, ZmString::kNoTranslate);
      finding.fDetails.push_back({ZmString("kCrossReferencesDetailTarget"), ZmString(reference.fTarget, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kCrossReferencesDetailText"), ZmString(reference.fText, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kCrossReferencesDetailCount"), ZmString::FromNumber(reference.fCount)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"),
                                  ZmString(isUnresolved ? "kCrossReferencesUnresolvedRemedy" : "kCrossReferencesOutOfDateRemedy")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kCrossReferencesRuleBoss, "LYPF_CrossReferences", "kCrossReferencesRuleName",
                              "kCrossReferencesRuleDescription", PreflightCategory::kText, true,
                              {{WideString("xrefs_out_of_date"), ScriptData(true)},
                               {WideString("xrefs_unresolved"), ScriptData(true)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
