// OPI: placed files that carry OPI comments (an image server is expected to
// swap in the high-resolution image at output, which a file sent to a
// printer today no longer gets), and "for position only" stand-ins that
// were never replaced by the real image.
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.graphic) return;
    const doc::Link& link = frame.graphic->link;
    auto report = [&](const char* criteria, const char* criteriaName, const char* problem, const char* fix) {
      RuleFinding finding = RuleSupport::ForLinkedFile(frame, place, problem);
      finding.fCriteriaKey = criteria;
      finding.fCriteriaName = ZmString(criteriaName);
      finding.fDetails.push_back({ZmString("kRuleDetailFile"), ZmString(link.path, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString(fix)});
      findings.Add(std::move(finding));
    };
    if (link.opi) report("opi", "kOPICommentsCriteria", "kOPICommentsProblem", "kOPICommentsFix");
    if (link.fpo) report("fpo", "kOPIStandInCriteria", "kOPIStandInProblem", "kOPIStandInFix");
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kOPIRuleBoss, "LYPF_OPI", "kOPIRuleName", "kOPIRuleDescription",
                              PreflightCategory::kLinks, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
