// Bleed and slug setup: the document's bleed and slug, edge by edge, must
// equal, be at least, or be at most the values the rule gives. The rule
// names the edges as they print (top, bottom, left, right); with facing
// pages the document's inside edge is the left edge of right-hand pages and
// the right edge of left-hand pages, so each edge of the setup is held to
// every requirement it meets on the pages checked.
#include <cmath>
#include <vector>

#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

enum Comparison : int32 { kEqual = 1, kMaximum = 2, kMinimum = 3 };

// One edge of the document's setup and the rule's edges that apply to it.
struct SetupEdge {
  const char* fID;         // item key
  const char* fName;       // translation key
  double fValue;           // the document's setting, points
  std::vector<const char*> fRuleEdges;  // "t", "b", "l", "r"
};

struct Kind {
  const char* fPrefix;        // "bleed", "slug"
  const char* fCriteriaName;
  const char* fProblem;
  const char* fFix;
  const doc::EdgeInsets doc::DocumentSettings::*fSetting;
};
const Kind kBleed{"bleed", "kBleedSlugBleedCriteria", "kBleedSlugBleedProblem", "kBleedSlugBleedFix",
                  &doc::DocumentSettings::bleed};
const Kind kSlug{"slug", "kBleedSlugSlugCriteria", "kBleedSlugSlugProblem", "kBleedSlugSlugFix",
                 &doc::DocumentSettings::slug};

std::vector<SetupEdge> EdgesOf(const doc::EdgeInsets& insets, const RuleCheckContext& context) {
  const doc::Document& document = context.GetDocument();
  bool rightPages = false, leftPages = false;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    if (!context.IsPageInScope(static_cast<int>(p))) continue;
    (document.SideOf(static_cast<int>(p)) == doc::PageSide::Left ? leftPages : rightPages) = true;
  }
  if (!document.settings.facingPages)
    return {{"top", "kBleedSlugEdgeTop", insets.top, {"t"}},
            {"bottom", "kBleedSlugEdgeBottom", insets.bottom, {"b"}},
            {"left", "kBleedSlugEdgeLeft", insets.inside, {"l"}},
            {"right", "kBleedSlugEdgeRight", insets.outside, {"r"}}};
  SetupEdge inside{"inside", "kBleedSlugEdgeInside", insets.inside, {}};
  SetupEdge outside{"outside", "kBleedSlugEdgeOutside", insets.outside, {}};
  if (rightPages) inside.fRuleEdges.push_back("l"), outside.fRuleEdges.push_back("r");
  if (leftPages) inside.fRuleEdges.push_back("r"), outside.fRuleEdges.push_back("l");
  return {{"top", "kBleedSlugEdgeTop", insets.top, {"t"}},
          {"bottom", "kBleedSlugEdgeBottom", insets.bottom, {"b"}},
          inside,
          outside};
}

void CheckKind(const Kind& kind, const RuleCheckContext& context, RuleFindings& findings) {
  const std::string prefix = kind.fPrefix;
  if (!context.GetBoolean((prefix + "_enabled").c_str(), false)) return;
  const int32 comparison = context.GetInt32((prefix + "_comparison_type").c_str(), kMinimum);
  if (comparison != kEqual && comparison != kMinimum && comparison != kMaximum) return;
  const doc::EdgeInsets& insets = context.GetDocument().settings.*kind.fSetting;
  for (const SetupEdge& edge : EdgesOf(insets, context)) {
    for (const char* ruleEdge : edge.fRuleEdges) {
      const double required = context.GetReal((prefix + "_" + ruleEdge).c_str(), 0);
      constexpr double kTolerance = 0.001;  // points
      const bool passes = comparison == kEqual     ? std::fabs(edge.fValue - required) <= kTolerance
                          : comparison == kMinimum ? edge.fValue >= required - kTolerance
                                                   : edge.fValue <= required + kTolerance;
      if (passes) continue;
      RuleFinding finding;
      finding.fCriteriaKey = prefix;
      finding.fCriteriaName = ZmString(kind.fCriteriaName);
      finding.fItemKey = "edge:" + std::string(edge.fID);
      finding.fName = ZmString(edge.fName);
      finding.fDescription = ZmString(kind.fProblem);
      const char* pattern = comparison == kEqual     ? "kBleedSlugNotEqualValue"
                            : comparison == kMinimum ? "kBleedSlugTooSmallValue"
                                                     : "kBleedSlugTooLargeValue";
      finding.fDetails.push_back({ZmString(prefix == "bleed" ? "kRuleDetailBleed" : "kRuleDetailSlug"),
                                  RuleSupport::Message(pattern, RuleSupport::Number(edge.fValue),
                                                       RuleSupport::Number(required))});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString(kind.fFix)});
      findings.Add(std::move(finding));
      break;  // one finding per edge of the setup
    }
  }
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  CheckKind(kBleed, context, findings);
  CheckKind(kSlug, context, findings);
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kBleedSlugRuleBoss, "LYPF_BleedSlug", "kBleedSlugRuleName", "kBleedSlugRuleDescription",
                              PreflightCategory::kDocument, false,
                              {{WideString("bleed_enabled"), ScriptData(true)},
                               {WideString("bleed_comparison_type"), ScriptData(int32{kMinimum})},
                               {WideString("bleed_t"), ScriptData(ZmReal{9})},
                               {WideString("bleed_b"), ScriptData(ZmReal{9})},
                               {WideString("bleed_l"), ScriptData(ZmReal{9})},
                               {WideString("bleed_r"), ScriptData(ZmReal{9})},
                               {WideString("slug_enabled"), ScriptData(false)},
                               {WideString("slug_comparison_type"), ScriptData(int32{kMinimum})},
                               {WideString("slug_t"), ScriptData(ZmReal{18})},
                               {WideString("slug_b"), ScriptData(ZmReal{18})},
                               {WideString("slug_l"), ScriptData(ZmReal{18})},
                               {WideString("slug_r"), ScriptData(ZmReal{18})}},
                              &Check, RuleDepends::kDocumentOnly});

}  // namespace layoria::preflight
