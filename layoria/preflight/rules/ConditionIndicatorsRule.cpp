// Condition indicators: the document is set to print the marks that show
// conditional text (underlines, highlights), and shown conditional text
// carries such marks. Each frame and condition is one problem.
#include <map>

#include "layoria/layout/SetText.h"
#include "layoria/preflight/ComposedText.h"
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Reports conditional text whose marks would print, and does nothing unless the document is set to
// show and print them. For each text frame it takes the runs that were set and have no hidden
// condition, and adds up their characters under each condition that has an indicator. Naming
// everything but a highlight an underline works because conditions without an indicator are
// dropped before the findings are made.
const char* IndicatorName(doc::ConditionIndicator indicator) {
  return indicator == doc::ConditionIndicator::Highlight ? "kConditionIndicatorsHighlight"
                                                         : "kConditionIndicatorsUnderline";
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const doc::Document& document = context.GetDocument();
  if (document.settings.conditionIndicators != doc::ConditionIndicatorMode::ShowAndPrint) return;
  const auto composed = ComposedText::Of(context);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    // Only text the composer set prints, marks and all.
    const layout::SetText set(*composed, frame.id);
    std::map<std::string, int32> marked;  // condition -> characters that print with its mark
    // A std::map is sorted by name, so this list keeps the order in which the conditions first
    // turn up in the text.
    std::vector<const doc::Condition*> order;
    for (std::size_t p = 0; p < frame.text->paragraphs.size(); ++p)
      for (std::size_t r = 0; r < frame.text->paragraphs[p].runs.size(); ++r) {
        const doc::TextRun& run = frame.text->paragraphs[p].runs[r];
        if (run.conditions.empty() || !set.IsSet(p, r)) continue;
        // Text with a hidden condition is not shown, marks and all.
        bool shown = true;
        // One hidden condition is enough to drop the run, even if others on it are visible. A name
        // the document does not know hides nothing.
        for (const std::string& name : run.conditions) {
          const doc::Condition* condition = document.FindCondition(name);
          if (condition && !condition->visible) shown = false;
        }
        if (!shown) continue;
        // Only the part of the run that was set counts, and it counts in full for each marked
        // condition: ten characters under two such conditions add ten to both.
        const int32 characters = WideString(set.SetPartOf(p, r, run)).CharCount();
        for (const std::string& name : run.conditions) {
          const doc::Condition* condition = document.FindCondition(name);
          if (!condition || condition->indicator == doc::ConditionIndicator::None) continue;
          auto [it, added] = marked.try_emplace(name, 0);
          if (added) order.push_back(condition);
          it->second += characters;
        }
      }
    for (const doc::Condition* condition : order) {
      RuleFinding finding = RuleFindings::ForFrame(frame, place, "kConditionIndicatorsProblem");
      // The same condition can be marked in several frames, so the key joins the condition with
      // the key ForFrame gave.
      finding.fItemKey = "condition:" + condition->name + "@" + finding.fItemKey;
      finding.fDetails.push_back({ZmString("kConditionIndicatorsDetailCondition"), ZmString(condition->name, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kConditionIndicatorsDetailIndicator"), ZmString(IndicatorName(condition->indicator))});
      // The count was stored under the name written in the run. It must equal the condition's own
      // name, or operator[] would insert and show a zero.
      finding.fDetails.push_back({ZmString("kConditionIndicatorsDetailCharacters"), ZmString::FromNumber(marked[condition->name])});
      finding.fDetails.push_back({ZmString("kConditionIndicatorsDetailSetting"), ZmString("kConditionIndicatorsShowAndPrint")});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kConditionIndicatorsRemedy")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kConditionIndicatorsRuleBoss, "LYPF_ConditionIndicators", "kConditionIndicatorsRuleName",
                              "kConditionIndicatorsRuleDescription", PreflightCategory::kText, true, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
