// Cross references whose text is out of date (the destination's text is no
// longer what the reference shows) or that are unresolved (no destination of
// that name in the document). A destination is a text frame named as the
// reference names it; its text is that of its first paragraph. The state a
// file stores for a reference is not trusted: it is worked out here. Each
// reference to a destination in a frame is one problem.
#include <map>
#include <string_view>
#include <unordered_map>

#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Groups the cross references of a frame by state and target, and reports each group once with the
// number of runs in it. Check reads the two options up front, then goes through the text of each
// frame and drops references that are up to date or whose option is off. Found keeps the target,
// the text of the group's first run and the count. A second loop writes the findings in the order
// in which the groups first turned up, which the sorted map alone would lose.
struct Found {
  std::string fTarget;
  std::string fText;
  int32 fCount = 0;
};

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The text of every destination, by name: the first text frame of that name
// in the document's order.
std::unordered_map<std::string, std::string> Destinations(const doc::Document& document) {
  std::unordered_map<std::string, std::string> destinations;
  document.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace&) {
    if (!frame.text || frame.name.empty() || destinations.count(frame.name)) return;
    std::string text;
    if (!frame.text->paragraphs.empty())
      for (const doc::TextRun& run : frame.text->paragraphs.front().runs)
        if (run.change != doc::TrackedChange::Deleted) text += run.text;
    destinations.emplace(frame.name, std::string(Trimmed(text)));
  });
  return destinations;
}

doc::CrossReferenceState StateOf(const doc::TextRun& run,
                                 const std::unordered_map<std::string, std::string>& destinations) {
  auto it = destinations.find(run.crossReference->target);
  if (it == destinations.end()) return doc::CrossReferenceState::Unresolved;
  return it->second == Trimmed(run.text) ? doc::CrossReferenceState::UpToDate : doc::CrossReferenceState::OutOfDate;
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const bool outOfDate = context.GetBoolean("xrefs_out_of_date", true);
  const bool unresolved = context.GetBoolean("xrefs_unresolved", true);
  if (!outOfDate && !unresolved) return;
  const auto destinations = Destinations(context.GetDocument());
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    std::map<std::pair<bool, std::string>, Found> found;  // (unresolved, target)
    std::vector<std::pair<bool, std::string>> order;
    for (const doc::Paragraph& paragraph : frame.text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs) {
        if (!run.crossReference) continue;
        const doc::CrossReferenceState state = StateOf(run, destinations);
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
                              &Check, RuleDepends::kEachFrameAndTargets});

}  // namespace layoria::preflight
