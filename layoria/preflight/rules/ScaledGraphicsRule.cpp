// Scaled graphics: placed graphics distorted by scaling that differs across
// and down, and raster images enlarged beyond a maximum, which shows their
// pixels. The scale that counts is the frame's times the placement's.
#include <algorithm>
#include <cmath>

#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

// The margin is in percentage points and serves both tests below, so rounding noise in the
// multiplied scales is not reported.
constexpr double kProportionTolerance = 0.01;  // percent

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const double maximum = context.GetReal("max_scale", 100);  // percent; 0: any enlargement passes
  const bool proportional = context.GetBoolean("check_non_proportional", true);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.graphic) return;
    // Both factors are percentages, so their product is divided by 100 once: a frame at 50 holding
    // a graphic at 120 gives 60. The absolute value makes a mirrored axis count by its size, so
    // -100 across and 100 down is not a distortion.
    const double x = std::fabs(frame.scaleX * frame.graphic->scaleX) / 100;
    const double y = std::fabs(frame.scaleY * frame.graphic->scaleY) / 100;
    // One frame can fail both tests and reach this twice; the criteria key is what tells its two
    // findings apart.
    auto add = [&](const char* criteria, const char* criteriaName, const char* problem, ZmString value,
                   const char* fix) {
      RuleFinding finding = RuleSupport::ForLinkedFile(frame, place, problem);
      finding.fCriteriaKey = criteria;
      finding.fCriteriaName = ZmString(criteriaName);
      finding.fDetails.push_back({ZmString("kRuleDetailScale"), std::move(value)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString(fix)});
      findings.Add(std::move(finding));
    };
    // 100 across and 102 down is reported; 100 and 100.005 lies within the margin. This test
    // applies to any placed graphic, whatever its format.
    if (proportional && std::fabs(x - y) > kProportionTolerance)
      add("non-proportional", "kScaledGraphicsNonProportionalCriteria", "kScaledGraphicsNonProportionalProblem",
          RuleSupport::Message("kScaledGraphicsNonProportionalValue", RuleSupport::Number(x, 2),
                               RuleSupport::Number(y, 2)),
          "kScaledGraphicsNonProportionalFix");
    // The larger direction decides: 90 across and 130 down counts as 130.
    const double largest = std::max(x, y);
    // Only image formats are held to the maximum. A maximum of zero or less turns off this test
    // alone and leaves the proportion test working.
    if (maximum > 0 && doc::IsImageFormat(frame.graphic->link.format) && largest > maximum + kProportionTolerance)
      add("enlarged", "kScaledGraphicsEnlargedCriteria", "kScaledGraphicsEnlargedProblem",
          RuleSupport::Message("kScaledGraphicsEnlargedValue", RuleSupport::Number(largest, 2),
                               RuleSupport::Number(maximum, 2)),
          "kScaledGraphicsEnlargedFix");
  });
}

}  // namespace

// Each frame is judged from its own scales and its own graphic, with nothing carried over between
// frames, which fits the per-frame dependency given here.
LAYORIA_REGISTER_NATIVE_RULE({kScaledGraphicsRuleBoss, "LYPF_ScaledGraphics", "kScaledGraphicsRuleName",
                              "kScaledGraphicsRuleDescription", PreflightCategory::kObjects, false,
                              {{WideString("max_scale"), ScriptData(ZmReal{100})},
                               {WideString("check_non_proportional"), ScriptData(true)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
