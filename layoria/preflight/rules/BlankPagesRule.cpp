// Blank pages: pages on which nothing prints. Items count when they are
// visible, touch the page (its bleed included) and put something down: text
// that is shown, a placed file, a fill or a stroke. Items of the page's
// master count unless "ignore_master"; non-printing items (marked so, or on a
// layer that does not print) count unless "ignore_nonprinting".
#include <algorithm>
#include <cctype>
#include <string>

#include "layoria/layout/SetText.h"
#include "layoria/preflight/ComposedText.h"
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Text counts where the composer set something other than spaces in it.
bool Paints(const doc::Frame& frame, const layout::TextComposer& composed) {
  if (frame.graphic) return true;
  if (frame.fill && frame.fill->color != "None") return true;
  if (frame.stroke && frame.stroke->weight > 0 && frame.stroke->color != "None") return true;
  if (!frame.text) return false;
  const layout::SetText set(composed, frame.id);
  for (std::size_t p = 0; p < frame.text->paragraphs.size(); ++p)
    for (std::size_t r = 0; r < frame.text->paragraphs[p].runs.size(); ++r) {
      const doc::TextRun& run = frame.text->paragraphs[p].runs[r];
      if (run.fill.color == "None" || !set.IsSet(p, r)) continue;
      const std::string shown = set.SetPartOf(p, r, run);
      if (std::any_of(shown.begin(), shown.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); }))
        return true;
    }
  return false;
}

struct Marks {
  int32 fCounted = 0;
  int32 fMaster = 0;       // master items left out
  int32 fNonPrinting = 0;  // non-printing items left out
};

void Count(const doc::Document& document, const layout::TextComposer& composed, const doc::Frame& frame, int pageIndex, bool fromMaster, bool ignoreMaster,
           bool ignoreNonPrinting, Marks& marks) {
  if (!document.IsFrameVisible(frame) || !Paints(frame, composed)) return;
  if (!frame.bounds.Intersects(document.BleedBox(pageIndex))) return;
  if (fromMaster && ignoreMaster) {
    ++marks.fMaster;
    return;
  }
  if (!document.IsFramePrintable(frame) && ignoreNonPrinting) {
    ++marks.fNonPrinting;
    return;
  }
  ++marks.fCounted;
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const bool ignoreMaster = context.GetBoolean("ignore_master", true);
  const bool ignoreNonPrinting = context.GetBoolean("ignore_nonprinting", true);
  const doc::Document& document = context.GetDocument();
  const auto composed = ComposedText::Of(context);
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    const int index = static_cast<int>(p);
    if (!context.IsPageInScope(index)) continue;
    const doc::Page& page = document.pages[p];
    // A page of a hidden spread is left out of output anyway.
    if (page.spread >= 0 && page.spread < static_cast<int>(document.spreads.size()) &&
        document.spreads[static_cast<std::size_t>(page.spread)].hidden)
      continue;
    Marks marks;
    // One item that counts is enough to keep the page.
    for (std::size_t f = 0; f < page.frames.size() && marks.fCounted == 0; ++f)
      Count(document, *composed, page.frames[f], index, false, ignoreMaster, ignoreNonPrinting, marks);
    if (marks.fCounted > 0) continue;
    if (const doc::MasterPage* master = document.MasterOf(page))
      for (std::size_t f = 0; f < master->frames.size() && marks.fCounted == 0; ++f)
        Count(document, *composed, master->frames[f], index, true, ignoreMaster, ignoreNonPrinting, marks);
    if (marks.fCounted > 0) continue;
    RuleFinding finding;
    finding.fItemKey = "page:" + std::to_string(p);
    finding.fName = ZmString("kBlankPagesProblemName");
    finding.fDescription = ZmString("kBlankPagesProblem");
    finding.fPlace.pageIndex = index;
    finding.fDetails.push_back({ZmString("kBlankPagesDetailItems"), ZmString::FromNumber(int32(page.frames.size()))});
    if (marks.fMaster > 0)
      finding.fDetails.push_back({ZmString("kBlankPagesDetailMasterItems"), ZmString::FromNumber(marks.fMaster)});
    if (marks.fNonPrinting > 0)
      finding.fDetails.push_back({ZmString("kBlankPagesDetailNonPrintingItems"), ZmString::FromNumber(marks.fNonPrinting)});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kBlankPagesRemedy")});
    findings.Add(std::move(finding));
  }
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kBlankPagesRuleBoss, "LYPF_BlankPages", "kBlankPagesRuleName", "kBlankPagesRuleDescription",
                              PreflightCategory::kDocument, false,
                              {{WideString("ignore_master"), ScriptData(true)},
                               {WideString("ignore_nonprinting"), ScriptData(true)}},
                              &Check});

}  // namespace layoria::preflight
