// Small text: text that prints smaller than a minimum size. The size that
// counts is the one on the page: the point size times the text's own scale
// and the frame's scale, the narrower direction deciding. Optionally only
// text that is hard to print small is checked: text that needs more than one
// plate (registration matters) or that knocks out to paper.
#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>

#include <set>
#include <string_view>

#include "layoria/preflight/ComposedText.h"
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

std::string Points(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string out(text);
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out + " pt";
}

bool HasInk(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

// Text in one ink registers by itself; text on several plates, or white text
// that knocks out of what is below it, depends on the plates meeting.
bool NeedsTrapping(const doc::Document& document, const doc::Fill& fill) {
  const doc::Swatch* swatch = document.FindSwatch(fill.color);
  if (!swatch) return false;
  if (swatch->IsWhite()) return true;
  if (swatch->builtIn) return swatch->name == "Registration";
  if (swatch->model == doc::ColorModel::Spot) return false;
  switch (swatch->space) {
    case doc::ColorSpace::CMYK:
      return std::count_if(swatch->values.begin(), swatch->values.end(), [](double v) { return v > 0; }) > 1;
    case doc::ColorSpace::Gray: return false;
    default: return true;  // RGB, Lab and HSB separate into several process plates
  }
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const double minimum = context.GetReal("minSize", 4.0);
  const bool trapSafeOnly = context.GetBoolean("minSize_trap_safe_only", false);
  const doc::Document& document = context.GetDocument();
  ComposedText::Of(context);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    // Only what is set in the frame prints; the overset rule reports the rest.
    const layout::ComposedFrame* set = ComposedText::FrameOf(context, frame);
    if (!set) return;
    const double frameScale = std::min(std::abs(frame.scaleX), std::abs(frame.scaleY)) / 100;
    double smallest = 0;
    std::set<std::pair<std::size_t, std::size_t>> runs;  // (paragraph, run) of the story
    for (const layout::ComposedLine& line : set->lines)
      for (const layout::ComposedRun& run : line.runs) {
        // The size first: most text is not small, and its text need not be read.
        const double size =
            run.size * std::min(std::abs(run.horizontalScale), std::abs(run.verticalScale)) / 100 * frameScale;
        if (size >= minimum - 1e-6) continue;
        if (!HasInk(run.Text()) || run.Fill().color == "None") continue;
        if (trapSafeOnly && !NeedsTrapping(document, run.Fill())) continue;
        smallest = runs.empty() ? size : std::min(smallest, size);
        runs.emplace(run.paragraph, run.sourceRun);
      }
    if (runs.empty()) return;
    RuleFinding finding = RuleFindings::ForFrame(frame, place, "kSmallTextProblem");
    finding.fDetails.push_back({ZmString("kSmallTextDetailSize"), ZmString(Points(smallest), ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kSmallTextDetailMinimum"), ZmString(Points(minimum), ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kSmallTextDetailRuns"), ZmString::FromNumber(static_cast<int32>(runs.size()))});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kSmallTextRemedy")});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kSmallTextRuleBoss, "LYPF_SmallText", "kSmallTextRuleName", "kSmallTextRuleDescription",
                              PreflightCategory::kText, false,
                              {{WideString("minSize"), ScriptData(ZmReal{4.0})},
                               {WideString("minSize_trap_safe_only"), ScriptData(false)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
