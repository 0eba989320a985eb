// Page count: the document's number of pages must equal, be at least, be at
// most, or be a multiple of a value.
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// These numbers are the values that comparison_type holds in the rule's settings, so giving one a
// new meaning changes what an already stored setting checks.
enum Comparison : int32 { kEqual = 1, kAtLeast = 2, kAtMost = 3, kMultipleOf = 4 };

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const int32 comparison = context.GetInt32("comparison_type", kMultipleOf);
  // As a multiple, 1 divides every page count, so with both fallbacks in force no count is
  // reported.
  const int32 value = context.GetInt32("comparison_value", 1);
  const auto pages = static_cast<int32>(context.GetDocument().pages.size());
  bool passes = true;
  const char* problem = "";
  switch (comparison) {
    // Assignment binds tighter than the comma, so each case sets both variables; the problem key
    // is set even on a pass, but is read only after the test of passes below.
    case kEqual: passes = pages == value, problem = "kPageCountNotEqualProblem"; break;
    case kAtLeast: passes = pages >= value, problem = "kPageCountTooFewProblem"; break;
    case kAtMost: passes = pages <= value, problem = "kPageCountTooManyProblem"; break;
    // The test for zero or less comes first, which keeps the remainder from dividing by zero and
    // lets such a value pass any count. With a value of 4, 12 pages pass and 10 fail (remainder
    // 2).
    case kMultipleOf: passes = value <= 0 || pages % value == 0, problem = "kPageCountNotMultipleProblem"; break;
    // A comparison number outside the enum produces no finding.
    default: return;
  }
  if (passes) return;
  RuleFinding finding;
  finding.fItemKey = "document";
  finding.fName = ZmString("kPageCountProblemName");
  finding.fDescription = ZmString(problem);
  finding.fDetails.push_back({ZmString("kPreflightDetailPageCount"), ZmString::FromNumber(pages)});
  finding.fDetails.push_back({ZmString("kPreflightDetailRequiredValue"), ZmString::FromNumber(value)});
  findings.Add(std::move(finding));
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kPageCountRuleBoss, "LYPF_PageCount", "kPageCountRuleName", "kPageCountRuleDescription",
                              PreflightCategory::kDocument, false,
                              {{WideString("comparison_type"), ScriptData(int32{kMultipleOf})},
                               {WideString("comparison_value"), ScriptData(int32{4})}},
                              &Check, RuleDepends::kDocumentOnly});

}  // namespace layoria::preflight
