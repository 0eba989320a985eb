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

struct Kind {
  const char* fPrefix;  // "color", "gray", "bw"
  const char* fMinCriteria;
  const char* fMaxCriteria;
};
constexpr Kind kColor{"color", "kImageResolutionColorMinCriteria", "kImageResolutionColorMaxCriteria"};
constexpr Kind kGray{"gray", "kImageResolutionGrayMinCriteria", "kImageResolutionGrayMaxCriteria"};
constexpr Kind kBitmap{"bw", "kImageResolutionBWMinCriteria", "kImageResolutionBWMaxCriteria"};

std::string Key(const Kind& kind, const char* suffix) { return std::string(kind.fPrefix) + suffix; }

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.graphic) return;
    const doc::Link& link = frame.graphic->link;
    doc::ImageFacts facts;
    const bool known = RuleSupport::ImageFactsOf(context, link, &facts);
    if (!known || (!doc::IsImageFormat(link.format) && !link.recordedImage)) return;
    if (frame.graphic->scaleX == 0 || frame.graphic->scaleY == 0 || frame.scaleX == 0 || frame.scaleY == 0) return;
    // The lower of the two directions decides.
    const double effective = doc::LinkResolver::Effective(facts, *frame.graphic, frame).Min();
    if (!(effective > 0)) return;
    const Kind& kind = facts.IsBitmap() ? kBitmap : facts.colorSpace == doc::ImageColorSpace::Gray ? kGray : kColor;
    auto report = [&](const std::string& criteria, const char* criteriaName, const char* problem, int32 required) {
      RuleFinding finding = RuleFindings::ForFrame(frame, place, problem);
      finding.fCriteriaKey = criteria;
      finding.fCriteriaName = ZmString(criteriaName);
      finding.fItemKey = "image:" + link.path + "@" + finding.fItemKey;
      finding.fName = ZmString(std::filesystem::path(link.path).filename().string(), ZmString::kNoTranslate);
      finding.fDetails.push_back(
          {ZmString("kPreflightDetailEffectiveResolution"), ZmString::FromNumber(static_cast<int32>(std::lround(effective)))});
      finding.fDetails.push_back({ZmString("kPreflightDetailRequiredResolution"), ZmString::FromNumber(required)});
      findings.Add(std::move(finding));
    };
    const std::string minKey = Key(kind, "_min_res"), maxKey = Key(kind, "_max_res");
    if (context.GetBoolean(Key(kind, "_min_enabled").c_str(), false)) {
      const int32 minimum = context.GetInt32(minKey.c_str(), 1);
      if (effective < minimum - 1e-6) report(Key(kind, "_min"), kind.fMinCriteria, "kImageResolutionTooLowProblem", minimum);
    }
    if (context.GetBoolean(Key(kind, "_max_enabled").c_str(), false)) {
      const int32 maximum = context.GetInt32(maxKey.c_str(), 9600);
      if (effective > maximum + 1e-6) report(Key(kind, "_max"), kind.fMaxCriteria, "kImageResolutionTooHighProblem", maximum);
    }
  });
}

}  // namespace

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
                              &Check});

}  // namespace layoria::preflight
