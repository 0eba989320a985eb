// Missing fonts: text set in a font that is neither installed nor in the
// document's "Document Fonts" folder.
#include <set>

#include "layoria/preflight/CheckCache.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !engine->GetFontAvailability()) return;
  // Runs in a row mostly set the same font: one found available is not
  // looked up again for the runs after it.
  const doc::FontRef* lastAvailable = nullptr;
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    std::set<doc::FontRef> reported;
    for (const doc::Paragraph& paragraph : frame.text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs) {
        if ((lastAvailable && *lastAvailable == run.font) || reported.count(run.font)) continue;
        if (context.GetCache().IsFontAvailable(run.font)) {
          lastAvailable = &run.font;
          continue;
        }
        reported.insert(run.font);
        RuleFinding finding = RuleFindings::ForFrame(frame, place, "kMissingFontsProblem");
        finding.fItemKey = "font:" + run.font.family + "/" + run.font.style + "@" + finding.fItemKey;
        finding.fName = ZmString(run.font.DisplayName(), ZmString::kNoTranslate);
        finding.fDetails.push_back({ZmString("kPreflightDetailFont"), finding.fName});
        findings.Add(std::move(finding));
      }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kMissingFontsRuleBoss, "LYPF_MissingFonts", "kMissingFontsRuleName",
                              "kMissingFontsRuleDescription", PreflightCategory::kText, true, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
