// Span columns settings that cannot be honoured: a paragraph set to span
// more columns than its frame has (or to span in a frame of one column), or
// set to split into fewer than two sub-columns. Each paragraph is one problem.
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Gives the key of the problem's text, or null when the setting can be honoured. The column count
// is passed in because it belongs to the frame's text, not to the paragraph.
const char* ProblemOf(const doc::Paragraph& paragraph, int columns) {
  const doc::SpanColumns& span = paragraph.spanColumns;
  switch (span.mode) {
    case doc::SpanColumnsMode::Span:
      // This must precede the count test: a span of 3 in a single column would also exceed the
      // columns, and would then get the more general message.
      if (columns < 2) return "kSpanColumnsSingleColumnProblem";
      // Spanning all the columns is allowed: 3 of 3 passes, 4 of 3 does not.
      if (span.count > columns) return "kSpanColumnsTooManyProblem";
      return nullptr;
    // Splitting depends on the count alone, so it is valid in a frame of one column too.
    case doc::SpanColumnsMode::Split: return span.count < 2 ? "kSpanColumnsSplitProblem" : nullptr;
    case doc::SpanColumnsMode::Single: return nullptr;
  }
  // Reached only by a mode that is none of the enumerators, which then counts as no problem.
  return nullptr;
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    const int columns = frame.text->columns;
    for (std::size_t p = 0; p < frame.text->paragraphs.size(); ++p) {
      const doc::Paragraph& paragraph = frame.text->paragraphs[p];
      const char* problem = ProblemOf(paragraph, columns);
      if (!problem) continue;
      // Single never yields a problem, so past this point the mode is Span or Split and one flag
      // can choose all the wording.
      const bool span = paragraph.spanColumns.mode == doc::SpanColumnsMode::Span;
      RuleFinding finding = RuleFindings::ForFrame(frame, place, problem);
      // ForFrame gives every paragraph of a frame the same key, so the paragraph's index goes in
      // front to keep them apart. The index is zero-based: the third paragraph starts with
      // "paragraph:2@".
      finding.fItemKey = "paragraph:" + std::to_string(p) + "@" + finding.fItemKey;
      finding.fDetails.push_back({ZmString("kSpanColumnsDetailStyle"), ZmString(paragraph.style, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kSpanColumnsDetailSetting"), ZmString(span ? "kSpanColumnsSpan" : "kSpanColumnsSplit")});
      finding.fDetails.push_back({ZmString(span ? "kSpanColumnsDetailSpanned" : "kSpanColumnsDetailSubColumns"),
                                  ZmString::FromNumber(int32(paragraph.spanColumns.count))});
      // The frame's column count is listed for a split as well, although it played no part in that
      // decision.
      finding.fDetails.push_back({ZmString("kSpanColumnsDetailColumns"), ZmString::FromNumber(int32(columns))});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString(span ? "kSpanColumnsSpanRemedy" : "kSpanColumnsSplitRemedy")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

// No settings are registered, as Check reads none: the limits come from the frame and the
// paragraph.
LAYORIA_REGISTER_NATIVE_RULE({kSpanColumnsRuleBoss, "LYPF_SpanColumns", "kSpanColumnsRuleName",
                              "kSpanColumnsRuleDescription", PreflightCategory::kText, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
