// Image resolution: placed images whose effective resolution (the file's
// pixels per inch over the scale they are placed at) is below a minimum or
// above a maximum, for colour, grayscale and one-bit (black and white) images.
#include <algorithm>
#include <cmath>

#include "layoria/doc/LinkResolver.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

// Compares the effective resolution of each placed image in scope with the minimum and maximum set
// for its kind. The limits of the three kinds are read before the walk; the callback then leaves
// out images it cannot judge, picks a kind from the image facts and reports a value outside the
// limits. The prefix of a Kind goes into both option names and criteria keys, so it has to match
// the names in the registration at the end.
struct Kind {
  const char* fPrefix;  // "color", "gray", "bw"
  const char* fMinCriteria;
  const char* fMaxCriteria;
};
constexpr Kind kColor{"color", "kImageResolutionColorMinCriteria", "kImageResolutionColorMaxCriteria"};
constexpr Kind kGray{"gray", "kImageResolutionGrayMinCriteria", "kImageResolutionGrayMaxCriteria"};
constexpr Kind kBitmap{"bw", "kImageResolutionBWMinCriteria", "kImageResolutionBWMaxCriteria"};

// With kGray, the suffix "_min_res" gives the option gray_min_res and "_min" gives the criteria
// key gray_min.
std::string Key(const Kind& kind, const char* suffix) { return std::string(kind.fPrefix) + suffix; }

// The rule's values for one kind of image, read once per check.
struct Limits {
  bool fMinEnabled;
  int32 fMin;
  bool fMaxEnabled;
  int32 fMax;
};
// The fallbacks leave both limits off and differ from the registered defaults: the minimum falls
// back to 1, for instance, where the registration has 250 or 800.
Limits LimitsOf(const RuleCheckContext& context, const Kind& kind) {
  return {context.GetBoolean(Key(kind, "_min_enabled").c_str(), false), context.GetInt32(Key(kind, "_min_res").c_str(), 1),
          context.GetBoolean(Key(kind, "_max_enabled").c_str(), false),
          context.GetInt32(Key(kind, "_max_res").c_str(), 9600)};
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const Limits colorLimits = LimitsOf(context, kColor), grayLimits = LimitsOf(context, kGray),
               bitmapLimits = LimitsOf(context, kBitmap);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.graphic) return;
    const doc::Link& link = frame.graphic->link;
    doc::ImageFacts facts;
    const bool known = RuleSupport::ImageFactsOf(context, link, &facts);
    // A link in some other format is still judged if it has a recorded image.
    if (!known || (!doc::IsImageFormat(link.format) && !link.recordedImage)) return;
    // The scale is a divisor in the effective resolution, so a zero in either direction, of
    // graphic or frame, must leave before the calculation.
    if (frame.graphic->scaleX == 0 || frame.graphic->scaleY == 0 || frame.scaleX == 0 || frame.scaleY == 0) return;
    // The lower of the two directions decides.
    const double effective = doc::LinkResolver::Effective(facts, *frame.graphic, frame).Min();
    // The negated form also leaves out NaN, which a test for effective <= 0 would let through.
    if (!(effective > 0)) return;
    const bool bitmap = facts.IsBitmap(), gray = facts.colorSpace == doc::ImageColorSpace::Gray;
    // One-bit is asked first, so a one-bit image in the gray space is held to the bw limits. What
    // is neither, such as CMYK or Lab, counts as colour.
    const Kind& kind = bitmap ? kBitmap : gray ? kGray : kColor;
    // Must choose in the same order as the line above, or one kind's limits would be reported
    // under another's name.
    const Limits& limits = bitmap ? bitmapLimits : gray ? grayLimits : colorLimits;
    auto report = [&](const std::string& criteria, const char* criteriaName, const char* problem, int32 required) {
      RuleFinding finding = RuleFindings::ForFrame(frame, place, problem);
      finding.fCriteriaKey = criteria;
      finding.fCriteriaName = ZmString(criteriaName);
      finding.fItemKey = "image:" + link.path + "@" + finding.fItemKey;
      finding.fName = ZmString(std::filesystem::path(link.path).filename().string(), ZmString::kNoTranslate);
      // Only the display is rounded. An image at 249.6 with a minimum of 250 is reported although
      // the detail shows 250.
      finding.fDetails.push_back(
          {ZmString("kPreflightDetailEffectiveResolution"), ZmString::FromNumber(static_cast<int32>(std::lround(effective)))});
      finding.fDetails.push_back({ZmString("kPreflightDetailRequiredResolution"), ZmString::FromNumber(required)});
      findings.Add(std::move(finding));
    };
    // The margin keeps an image exactly at the limit from being reported for a tiny error in the
    // floating-point result.
    if (limits.fMinEnabled && effective < limits.fMin - 1e-6)
      report(Key(kind, "_min"), kind.fMinCriteria, "kImageResolutionTooLowProblem", limits.fMin);
    if (limits.fMaxEnabled && effective > limits.fMax + 1e-6)
      report(Key(kind, "_max"), kind.fMaxCriteria, "kImageResolutionTooHighProblem", limits.fMax);
  });
}

}  // namespace

// By default only the minimums are on: 250 for colour and gray, 800 for one-bit images.
LAYORIA_REGISTER_NATIVE_RULE({kImageResolutionRuleBoss, "LYPF_ImageResolution", "kImageResolutionRuleName",
                              "kImageResolutionRuleDescription", PreflightCategory::kObjects, false,
                              {{WideString("color_max_enabled"), ScriptData(false)},
                               {WideString("color_max_res"), ScriptData(int32{1200})},
                               {WideString("color_min_enabled"), ScriptData(true)},
                               {WideString("color_min_res"), ScriptData(int32{250})},
                               {WideString("gray_max_enabled"), ScriptData(false)},
                               {WideString("gray_max_res"), ScriptData(int32{1200})},
                               {WideString("gray_min_enabled"), ScriptData(true)},
                               {WideString("gray_min_res"), ScriptData(int32{250})},
                               {WideString("bw_max_enabled"), ScriptData(false)},
                               {WideString("bw_max_res"), ScriptData(int32{4800})},
                               {WideString("bw_min_enabled"), ScriptData(true)},
                               {WideString("bw_min_res"), ScriptData(int32{800})}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
