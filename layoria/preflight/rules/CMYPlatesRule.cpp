// CMY plates: for a job printed in black (and spot inks) only, everything
// that would put ink on the cyan, magenta or yellow plate: process colours
// with those inks, RGB, Lab and HSB colours (converted for print),
// "Registration", spot inks aliased onto those plates, and colour images.
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "layoria/doc/model/ModelNames.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const doc::Document& document = context.GetDocument();
  // What the findings for a swatch say, worked out once per swatch name:
  // the names of its cyan, magenta and yellow plates (empty: none, or no
  // such swatch).
  std::unordered_map<std::string, WideString> platesByName;
  // The same for the colour spaces of images (absent: no such plate).
  std::map<doc::ImageColorSpace, std::optional<WideString>> platesBySpace;
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    std::set<std::string> reported;
    for (const RuleSupport::PaintUse& use : RuleSupport::PaintsOf(context, frame)) {
      if (!(use.fTint > 0)) continue;
      auto [known, added] = platesByName.try_emplace(use.fColor);
      if (added)
        if (const doc::Swatch* swatch = document.FindSwatch(use.fColor)) {
          const RuleSupport::Plates plates = RuleSupport::PlatesOf(*swatch, document);
          if (plates.AnyCMY()) known->second = RuleSupport::PlateNames(plates, true);
        }
      if (known->second.empty()) continue;
      RuleFinding finding = RuleSupport::ForPaint(frame, place, use, "kCMYPlatesColorProblem");
      if (!reported.insert(finding.fItemKey).second) continue;
      finding.fDetails.push_back({ZmString("kRuleDetailPlates"),
                                  ZmString(known->second, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kCMYPlatesColorFix")});
      findings.Add(std::move(finding));
    }
    doc::ImageFacts facts;
    if (!frame.graphic || !RuleSupport::ImageFactsOf(context, frame.graphic->link, &facts)) return;
    auto [names, added] = platesBySpace.try_emplace(facts.colorSpace);
    if (added) {
      const RuleSupport::Plates plates = RuleSupport::PlatesOf(facts.colorSpace);
      if (plates.AnyCMY()) names->second = RuleSupport::PlateNames(plates, true);
    }
    if (!names->second) return;
    RuleFinding finding = RuleSupport::ForLinkedFile(frame, place, "kCMYPlatesImageProblem");
    finding.fDetails.push_back({ZmString("kRuleDetailColorSpace"),
                                ZmString("kRuleImageSpace_" + std::string(doc::NameOf(facts.colorSpace)))});
    finding.fDetails.push_back({ZmString("kRuleDetailPlates"),
                                ZmString(*names->second, ZmString::kNoTranslate)});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kCMYPlatesImageFix")});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kCMYPlatesRuleBoss, "LYPF_CMYPlates", "kCMYPlatesRuleName", "kCMYPlatesRuleDescription",
                              PreflightCategory::kColor, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
