// Math expression placeholders: math that has not been rendered yet, so
// that a placeholder prints in its place. Each expression in a frame is one
// problem.
#include <algorithm>

#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Gathers the distinct placeholder expressions of a frame's text first, then turns each into a
// finding, so an expression repeated within one frame is reported once there. The list is local to
// the frame, so the same expression in another frame is reported again.
void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    std::vector<std::string> expressions;
    // The linear search keeps the expressions in the order they first appear: runs with a, b, a
    // give a, b.
    for (const doc::Paragraph& paragraph : frame.text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs)
        if (run.mathPlaceholder &&
            std::find(expressions.begin(), expressions.end(), run.mathPlaceholder->expression) == expressions.end())
          expressions.push_back(run.mathPlaceholder->expression);
    for (const std::string& expression : expressions) {
      RuleFinding finding = RuleFindings::ForFrame(frame, place, "kMathExprPlaceHolderProblem");
      // The expression goes before the frame's own key so that two expressions in one frame get
      // different keys.
      finding.fItemKey = "math:" + expression + "@" + finding.fItemKey;
      finding.fDetails.push_back({ZmString("kMathExprPlaceHolderDetailExpression"), ZmString(expression, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kMathExprPlaceHolderRemedy")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kMathExprPlaceHolderRuleBoss, "LYPF_MathExprPlaceHolder", "kMathExprPlaceHolderRuleName",
                              "kMathExprPlaceHolderRuleDescription", PreflightCategory::kText, true, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
