// Scaled type: text that does not print at 100% of its design, because its
// characters are scaled horizontally or vertically, or because its frame is
// scaled (which scales the text with it).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

std::string Percent(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g%%", std::round(value * 100) / 100);
  return text;
}

// The threshold is half of the last decimal that Percent shows: 100.004 would read "100%" and is
// let through, while 100.006 would read "100.01%" and counts as scaled.
bool Scaled(double percent) { return std::abs(percent - 100) > 0.005; }

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    // The scale furthest from 100% in each direction.
    double horizontal = 100, vertical = 100;
    // Distance from 100 decides, not size, so 70 replaces 120. On a tie the earlier value stays:
    // 90 followed by 110 keeps 90.
    auto further = [](double current, double candidate) {
      return std::abs(candidate - 100) > std::abs(current - 100) ? candidate : current;
    };
    bool any = false;
    for (const doc::Paragraph& paragraph : frame.text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs) {
        // A run without characters has nothing to print, so its scale must not cause a finding.
        if (run.text.empty()) continue;
        // The scales multiply, so they can cancel out: text at 50 in a frame at 200 comes to 100
        // and passes. The frame's sign is dropped, so mirroring alone is not scaling.
        const double h = run.horizontalScale * std::abs(frame.scaleX) / 100;
        const double v = run.verticalScale * std::abs(frame.scaleY) / 100;
        if (!Scaled(h) && !Scaled(v)) continue;
        any = true;
        // Both directions are updated even if only one is off; an unscaled value near 100 cannot
        // displace one that is further away. The two results may therefore come from different
        // runs.
        horizontal = further(horizontal, h);
        vertical = further(vertical, v);
      }
    if (!any) return;
    // The frame gets the blame whenever its own scale is off, even if the characters are scaled
    // too. This is settled only after a run was found, since a scaled frame whose text comes out
    // at 100 is not reported.
    const bool byFrame = Scaled(std::abs(frame.scaleX)) || Scaled(std::abs(frame.scaleY));
    RuleFinding finding = RuleFindings::ForFrame(frame, place, byFrame ? "kScaledTypeFrameProblem" : "kScaledTypeProblem");
    finding.fDetails.push_back({ZmString("kScaledTypeDetailHorizontal"), ZmString(Percent(horizontal), ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kScaledTypeDetailVertical"), ZmString(Percent(vertical), ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kScaledTypeDetailExpected"), ZmString(Percent(100), ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString(byFrame ? "kScaledTypeFrameRemedy" : "kScaledTypeRemedy")});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kScaledTypeRuleBoss, "LYPF_ScaledType", "kScaledTypeRuleName", "kScaledTypeRuleDescription",
                              PreflightCategory::kText, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
