// Bleed and trim hazard: items that come closer to the trim than the live
// area allows, where trimming may cut into them, and items that cross the
// trim but stop short of the bleed, which leaves a white sliver when the
// cut drifts. Items that run out to the bleed are meant to bleed and pass.
// With facing pages the binding edge is checked only when the rule asks:
// there, anything within the live area is lost in the binding, even items
// that cross over to the next page.
#include <algorithm>
#include <cmath>

#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

constexpr double kTolerance = 0.001;  // points

// The rectangle an item covers on the page: its bounds turned by its rotation.
doc::Rect Extent(const doc::Frame& frame) {
  const doc::Rect& b = frame.bounds;
  if (std::fmod(std::fabs(frame.rotation), 180.0) == 0) return b;
  const double radians = frame.rotation * 3.14159265358979323846 / 180.0;
  const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  const double hw = (b.Width() * c + b.Height() * s) / 2, hh = (b.Width() * s + b.Height() * c) / 2;
  return {cx - hw, cy - hh, cx + hw, cy + hh};
}

// Whether the item puts anything on paper: a shape without fill or stroke does not.
bool Prints(const RuleCheckContext& context, const doc::Frame& frame) {
  return frame.kind != doc::FrameKind::Shape || !RuleSupport::PaintsOf(context, frame).empty();
}

enum class Edge { Top, Bottom, Left, Right };

struct Problem {
  Edge fEdge;
  bool fCrossesTrim;  // crosses the trim, short of the bleed; else inside the live margin
  double fDistance;   // from the trim (inside), or short of the bleed (crossing)
  double fLimit;      // the live margin, or the bleed
};

struct Settings {
  double fLive[4];  // top, bottom, left, right
  bool fBinding;
};

// The problems of an item's |extent| on page |pageIndex|.
std::vector<Problem> ProblemsOn(const doc::Rect& extent, int pageIndex, const doc::Document& document,
                                const Settings& settings) {
  std::vector<Problem> problems;
  const doc::Rect trim = document.TrimBox(pageIndex);
  if (!extent.Intersects(trim)) return problems;
  const doc::Rect bleed = document.BleedBox(pageIndex);
  const doc::PageSide side = document.SideOf(pageIndex);
  const bool bindingLeft = side == doc::PageSide::Right, bindingRight = side == doc::PageSide::Left;
  struct EdgeGeometry {
    Edge fEdge;
    double fInward;       // how far the item reaches past the trim edge towards the inside (distance from it)
    double fPastBleed;    // how far short of the bleed edge it stops (<= 0: it reaches it)
    double fBleed;
    bool fBinding;
  };
  const EdgeGeometry edges[] = {
      {Edge::Top, extent.top - trim.top, extent.top - bleed.top, trim.top - bleed.top, false},
      {Edge::Bottom, trim.bottom - extent.bottom, bleed.bottom - extent.bottom, bleed.bottom - trim.bottom, false},
      {Edge::Left, extent.left - trim.left, extent.left - bleed.left, trim.left - bleed.left, bindingLeft},
      {Edge::Right, trim.right - extent.right, bleed.right - extent.right, bleed.right - trim.right, bindingRight},
  };
  for (const EdgeGeometry& e : edges) {
    const double live = settings.fLive[static_cast<int>(e.fEdge)];
    if (e.fBinding && !settings.fBinding) continue;
    if (!(e.fInward < live - kTolerance)) continue;  // keeps out of the live margin
    if (e.fBinding) {
      problems.push_back({e.fEdge, false, std::max(0.0, e.fInward), live});
    } else if (e.fInward >= 0) {
      problems.push_back({e.fEdge, false, e.fInward, live});
    } else if (e.fPastBleed > kTolerance) {
      problems.push_back({e.fEdge, true, e.fPastBleed, e.fBleed});
    }
  }
  return problems;
}

const char* EdgeName(Edge edge) {
  switch (edge) {
    case Edge::Top: return "kBleedTrimHazardEdgeTop";
    case Edge::Bottom: return "kBleedTrimHazardEdgeBottom";
    case Edge::Left: return "kBleedTrimHazardEdgeLeft";
    case Edge::Right: return "kBleedTrimHazardEdgeRight";
  }
  return "";
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const doc::Document& document = context.GetDocument();
  Settings settings{{context.GetReal("live_t", 18), context.GetReal("live_b", 18), context.GetReal("live_l", 18),
                     context.GetReal("live_r", 18)},
                    context.GetBoolean("binding_enabled", false)};
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!Prints(context, frame)) return;
    const doc::Rect extent = Extent(frame);
    std::vector<Problem> problems;
    if (!place.OnMaster()) {
      problems = ProblemsOn(extent, place.pageIndex, document, settings);
    } else {
      // A master item is checked on the pages that apply its master; the first page with a problem tells.
      const std::string& master = document.masters[static_cast<std::size_t>(place.masterIndex)].name;
      for (std::size_t p = 0; p < document.pages.size() && problems.empty(); ++p)
        if (document.pages[p].master == master && context.IsPageInScope(static_cast<int>(p)))
          problems = ProblemsOn(extent, static_cast<int>(p), document, settings);
    }
    if (problems.empty()) return;
    RuleFinding finding = RuleFindings::ForFrame(frame, place, "kBleedTrimHazardProblem");
    for (const Problem& problem : problems) {
      const WideString edge = ZmString::Translated(WideString(EdgeName(problem.fEdge)));
      finding.fDetails.push_back(
          {ZmString(problem.fCrossesTrim ? "kRuleDetailShortOfBleed" : "kRuleDetailDistanceFromTrim"),
           RuleSupport::Message(problem.fCrossesTrim ? "kBleedTrimHazardShortValue" : "kBleedTrimHazardInsideValue",
                                RuleSupport::Number(problem.fDistance), edge, RuleSupport::Number(problem.fLimit))});
    }
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kBleedTrimHazardFix")});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kBleedTrimHazardRuleBoss, "LYPF_BleedTrimHazard", "kBleedTrimHazardRuleName",
                              "kBleedTrimHazardRuleDescription", PreflightCategory::kObjects, false,
                              {{WideString("live_t"), ScriptData(ZmReal{18})},
                               {WideString("live_b"), ScriptData(ZmReal{18})},
                               {WideString("live_l"), ScriptData(ZmReal{18})},
                               {WideString("live_r"), ScriptData(ZmReal{18})},
                               {WideString("binding_enabled"), ScriptData(false)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
