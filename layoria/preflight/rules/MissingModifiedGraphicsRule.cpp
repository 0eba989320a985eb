// Missing and modified links: a placed file that is gone (or cannot be
// read), or that changed on disk since it was placed.
#include "layoria/doc/LinkResolver.h"
#include "layoria/preflight/CheckCache.h"
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// Sorts each linked graphic into gone, modified or fine, and reports the first two when their
// setting is on. The link's state comes from the check cache, except for a relative link with no
// document folder to start from, which counts as gone without a lookup.
void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const bool missing = context.GetBoolean("missing", true);
  const bool modified = context.GetBoolean("modified", true);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.graphic || frame.graphic->link.embedded || frame.graphic->link.path.empty()) return;
    const doc::Link& link = frame.graphic->link;
    // A relative link of a document that was never saved names no file.
    const bool resolvable = !link.IsRelative() || !context.GetDocumentFolder().empty();
    // Only gives the reference something to bind to: gone is already true for an unresolvable
    // link, whatever this state holds.
    static const doc::LinkState kUnresolved;
    const doc::LinkState& state = resolvable ? context.GetCache().LinkStateOf(link) : kUnresolved;
    const bool gone = !resolvable || state.status == doc::LinkStatus::Missing ||
                      state.status == doc::LinkStatus::Inaccessible;
    // Gone is decided first, so with "missing" off a missing file is dropped and not tried as
    // modified. A file that is not gone goes on only if its status is Modified and "modified" is
    // on.
    if (gone ? !missing : (!modified || state.status != doc::LinkStatus::Modified)) return;
    RuleFinding finding = RuleFindings::ForFrame(frame, place, gone ? "kMissingLinkProblem" : "kModifiedLinkProblem");
    finding.fCriteriaKey = gone ? "missing" : "modified";
    finding.fCriteriaName = ZmString(gone ? "kMissingLinksCriteria" : "kModifiedLinksCriteria");
    finding.fItemKey = "link:" + link.path + "@" + finding.fItemKey;
    finding.fName = ZmString(std::filesystem::path(link.path).filename().string(), ZmString::kNoTranslate);
    // Shows the file the lookup arrived at, or the path as the link has it when no lookup was
    // made.
    finding.fDetails.push_back({ZmString("kPreflightDetailLinkPath"),
                                ZmString(resolvable ? state.file.string() : link.path, ZmString::kNoTranslate)});
    findings.Add(std::move(finding));
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kMissingModifiedGraphicsRuleBoss, "LYPF_MissingModifiedGraphics",
                              "kMissingModifiedGraphicsRuleName", "kMissingModifiedGraphicsRuleDescription",
                              PreflightCategory::kLinks, true,
                              {{WideString("missing"), ScriptData(true)}, {WideString("modified"), ScriptData(true)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
