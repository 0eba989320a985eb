// Tracked changes: text with changes (insertions, deletions, moves) that
// have been neither accepted nor rejected. Each frame is one problem.
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Adds up characters, not runs, over the whole text of a frame: an inserted run of 5 characters
// and a deleted one of 3 give 5, 3 and 0 in a single finding.
void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    int32 inserted = 0, deleted = 0, moved = 0;
    for (const doc::Paragraph& paragraph : frame.text->paragraphs)
      for (const doc::TextRun& run : paragraph.runs) {
        // Unchanged runs are passed over before their text is converted for counting.
        if (run.change == doc::TrackedChange::None) continue;
        const int32 characters = WideString(run.text).CharCount();
        switch (run.change) {
          case doc::TrackedChange::Inserted: inserted += characters; break;
          case doc::TrackedChange::Deleted: deleted += characters; break;
          case doc::TrackedChange::Moved: moved += characters; break;
          // Cannot be reached after the test above; it only completes the list of cases.
          case doc::TrackedChange::None: break;
        }
      }
    // The test is on characters, so a frame whose changed runs are all empty gives no finding.
    if (inserted + deleted + moved == 0) return;
    RuleFinding finding = RuleFindings::ForFrame(frame, place, "kTrackedChangeProblem");
    // All three numbers are listed, even those that are 0, so that each finding has the same rows.
    finding.fDetails.push_back({ZmString("kTrackedChangeDetailInserted"), ZmString::FromNumber(inserted)});
    finding.fDetails.push_back({ZmString("kTrackedChangeDetailDeleted"), ZmString::FromNumber(deleted)});
    finding.fDetails.push_back({ZmString("kTrackedChangeDetailMoved"), ZmString::FromNumber(moved)});
    finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kTrackedChangeRemedy")});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kTrackedChangeRuleBoss, "LYPF_TrackedChange", "kTrackedChangeRuleName",
                              "kTrackedChangeRuleDescription", PreflightCategory::kText, false, {}, &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
