// Transparency blending: the colour space in which the document blends
// transparent items must be the one the output needs (CMYK for print).
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

// The values of "space".
enum Space : int32 { kRGBSpace = 2, kCMYKSpace = 3 };

// Two names only: whatever is not RGB is shown as CMYK.
const char* NameOf(doc::BlendSpace space) {
  return space == doc::BlendSpace::RGB ? "kRuleColorSpaceRGB" : "kRuleColorSpaceCMYK";
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const int32 space = context.GetInt32("space", kCMYKSpace);
  // Without this test the choice below would take an unknown number for CMYK. Such a value ends
  // the check with no finding.
  if (space != kRGBSpace && space != kCMYKSpace) return;
  const doc::BlendSpace wanted = space == kRGBSpace ? doc::BlendSpace::RGB : doc::BlendSpace::CMYK;
  const doc::BlendSpace actual = context.GetDocument().settings.transparencyBlendSpace;
  if (actual == wanted) return;
  // Filled in by hand because the problem belongs to no frame. The fixed key fits, as a check adds
  // at most one finding.
  RuleFinding finding;
  finding.fItemKey = "document";
  finding.fName = ZmString("kTransparencyBlendingProblemName");
  finding.fDescription = ZmString("kTransparencyBlendingProblem");
  // The actual space comes first, then the wanted one: an RGB document checked with space 3 passes
  // the RGB name, then the CMYK name.
  finding.fDetails.push_back({ZmString("kRuleDetailBlendSpace"),
                              RuleSupport::Message("kTransparencyBlendingValue", ZmString::Translated(NameOf(actual)),
                                                   ZmString::Translated(NameOf(wanted)))});
  finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kTransparencyBlendingFix")});
  findings.Add(std::move(finding));
}

}  // namespace

// Check reads one document setting and walks no frames, which is what kDocumentOnly declares; the
// two must change together.
LAYORIA_REGISTER_NATIVE_RULE({kTransparencyBlendingRuleBoss, "LYPF_TransparencyBlending", "kTransparencyBlendingRuleName",
                              "kTransparencyBlendingRuleDescription", PreflightCategory::kColor, false,
                              {{WideString("space"), ScriptData(int32{kCMYKSpace})}}, &Check, RuleDepends::kDocumentOnly});

}  // namespace layoria::preflight
