// Colour spaces not allowed: swatches (fills and strokes of items and text)
// and placed images in a colour space, or spot colours, the rule forbids.
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

// Walks the frames in scope and turns each forbidden colour use into a finding: first the swatches
// of the item's fill, stroke and text, then the space of its placed image. Both routes end in one
// of the Space constants, which ties the option that forbids a space to the criteria key and name
// of the finding. A swatch's verdict is remembered by name for the length of a check, so frames
// that share swatches share the lookup. Image findings also need a current engine with an image
// facts source; swatch findings do not.
struct Space {
  const char* fKey;       // data key
  const char* fCriteria;  // criteria key
  const char* fName;      // criteria name
};
constexpr Space kRGB{"no_rgb", "rgb", "kColorspaceRGBCriteria"};
constexpr Space kGray{"no_gray", "gray", "kColorspaceGrayCriteria"};
constexpr Space kCMYK{"no_cmyk", "cmyk", "kColorspaceCMYKCriteria"};
constexpr Space kLab{"no_lab", "lab", "kColorspaceLabCriteria"};
constexpr Space kSpot{"no_spot", "spot", "kColorspaceSpotCriteria"};
constexpr Space kHSB{"no_hsb", "hsb", "kColorspaceHSBCriteria"};

// The test on the model must stay ahead of the switch: a spot swatch defined in CMYK answers to
// no_spot and not to no_cmyk.
const Space* SpaceOf(const doc::Swatch& swatch) {
  if (swatch.builtIn) return nullptr;  // None, Paper, Black, Registration
  if (swatch.model == doc::ColorModel::Spot) return &kSpot;
  switch (swatch.space) {
    case doc::ColorSpace::RGB: return &kRGB;
    case doc::ColorSpace::Gray: return &kGray;
    case doc::ColorSpace::CMYK: return &kCMYK;
    case doc::ColorSpace::Lab: return &kLab;
    case doc::ColorSpace::HSB: return &kHSB;
  }
  return nullptr;
}

// No image maps to kSpot or kHSB, so no_spot and no_hsb act on swatches alone.
const Space* SpaceOf(doc::ImageColorSpace space) {
  switch (space) {
    case doc::ImageColorSpace::RGB: return &kRGB;
    case doc::ImageColorSpace::Gray: return &kGray;
    case doc::ImageColorSpace::CMYK: return &kCMYK;
    case doc::ImageColorSpace::Lab: return &kLab;
    default: return nullptr;
  }
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  PreflightEngine* engine = PreflightEngine::Current();
  const doc::Document& document = context.GetDocument();
  // The space a swatch is reported in (null: not reported), by swatch name.
  std::unordered_map<std::string_view, const Space*> reported;
  auto reportedSpace = [&](std::string_view name) {
    // Null goes in first, so a swatch that is missing, built in or allowed is remembered too and
    // not looked up again. The keys are views, so the names they were made from must stay alive
    // and unchanged until the check ends.
    auto [it, added] = reported.try_emplace(name, nullptr);
    if (added) {
      const doc::Swatch* swatch = document.FindSwatch(name);
      const Space* space = swatch ? SpaceOf(*swatch) : nullptr;
      if (space && context.GetBoolean(space->fKey, false)) it->second = space;
    }
    return it->second;
  };
  std::vector<std::string_view> used;
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    // Each swatch the item uses once, in name order.
    used.clear();
    if (frame.fill) used.push_back(frame.fill->color);
    if (frame.stroke) used.push_back(frame.stroke->color);
    if (frame.text)
      for (const doc::Paragraph& paragraph : frame.text->paragraphs)
        for (const doc::TextRun& run : paragraph.runs) {
          used.push_back(run.fill.color);
          if (run.stroke) used.push_back(run.stroke->color);
        }
    // std::unique drops only equal neighbours, so the sort must come first. Red, Blue, Red becomes
    // Blue, Red.
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (std::string_view view : used) {
      const Space* space = reportedSpace(view);
      if (!space) continue;
      const std::string name(view);
      RuleFinding finding = RuleFindings::ForFrame(frame, place, "kColorspaceSwatchProblem");
      finding.fCriteriaKey = space->fCriteria;
      finding.fCriteriaName = ZmString(space->fName);
      // One frame can give several findings, so the swatch name, or "/image" further down, keeps
      // their keys apart.
      finding.fItemKey += "/swatch:" + name;
      finding.fDetails.push_back({ZmString("kPreflightDetailSwatch"), ZmString(name, ZmString::kNoTranslate)});
      findings.Add(std::move(finding));
    }
    if (frame.graphic) {
      // The returns in this block end the callback for this frame only, and its swatch findings
      // have been added by then.
      doc::ImageFacts facts;
      // Only an engine tells what a file holds.
      if (!engine || !engine->GetImageFactsSource() || !RuleSupport::ImageFactsOf(context, frame.graphic->link, &facts))
        return;
      const Space* space = SpaceOf(facts.colorSpace);
      if (!space || !context.GetBoolean(space->fKey, false)) return;
      RuleFinding finding = RuleFindings::ForFrame(frame, place, "kColorspaceImageProblem");
      finding.fCriteriaKey = space->fCriteria;
      finding.fCriteriaName = ZmString(space->fName);
      finding.fItemKey += "/image";
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

// Only no_rgb is on by default. The names listed here must be spelled as the fKey values above,
// since Check asks for the options by those.
LAYORIA_REGISTER_NATIVE_RULE({kColorspaceRuleBoss, "LYPF_Colorspace", "kColorspaceRuleName",
                              "kColorspaceRuleDescription", PreflightCategory::kColor, false,
                              {{WideString("no_rgb"), ScriptData(true)},
                               {WideString("no_gray"), ScriptData(false)},
                               {WideString("no_cmyk"), ScriptData(false)},
                               {WideString("no_lab"), ScriptData(false)},
                               {WideString("no_spot"), ScriptData(false)},
                               {WideString("no_hsb"), ScriptData(false)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
