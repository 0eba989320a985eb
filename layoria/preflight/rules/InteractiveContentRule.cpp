// Interactive content: videos, sounds, animations, multi-state objects,
// buttons and form fields, which do nothing in print (a placed video or
// sound file counts as a video or a sound). Each kind can be allowed.
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

// Settles on one interactive kind for a frame, then looks it up in a table that ties each kind to
// its setting, criteria key and criteria name. The check does this for each frame the context
// hands it, and a matching row that is switched on becomes a finding. As the table holds each kind
// once, a frame gives at most one finding.
struct Kind {
  doc::InteractiveKind fKind;
  const char* fKey;       // data key
  const char* fCriteria;  // criteria key
  const char* fName;      // criteria name
};
// The data keys must match those in the registration below, and a kind without a row here is never
// reported.
constexpr Kind kKinds[] = {
    {doc::InteractiveKind::Video, "no_Video", "video", "kInteractiveContentVideoCriteria"},
    {doc::InteractiveKind::Audio, "no_Audio", "audio", "kInteractiveContentAudioCriteria"},
    {doc::InteractiveKind::Animation, "no_AnimatedObject", "animation", "kInteractiveContentAnimationCriteria"},
    {doc::InteractiveKind::MultiStateObject, "no_MSO", "mso", "kInteractiveContentMSOCriteria"},
    {doc::InteractiveKind::Button, "no_Button", "button", "kInteractiveContentButtonCriteria"},
    {doc::InteractiveKind::FormField, "no_FormField", "form-field", "kInteractiveContentFormFieldCriteria"},
};

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    doc::InteractiveKind kind = frame.interactive;
    // The frame's own kind wins: a button that holds a placed video stays a button, so setting
    // no_Video to false does not silence it.
    if (kind == doc::InteractiveKind::None && frame.graphic) {
      if (frame.graphic->link.format == doc::LinkFormat::Video) kind = doc::InteractiveKind::Video;
      if (frame.graphic->link.format == doc::LinkFormat::Audio) kind = doc::InteractiveKind::Audio;
    }
    for (const Kind& entry : kKinds) {
      // False lets a kind pass. A frame still at None matches no row and yields nothing.
      if (entry.fKind != kind || !context.GetBoolean(entry.fKey, true)) continue;
      RuleFinding finding = RuleFindings::ForFrame(frame, place, "kInteractiveContentProblem");
      finding.fCriteriaKey = entry.fCriteria;
      finding.fCriteriaName = ZmString(entry.fName);
      // The frame may have an interactive kind but no graphic, and then there is no path to read.
      if (frame.graphic)
        finding.fDetails.push_back(
            {ZmString("kRuleDetailFile"), ZmString(frame.graphic->link.path, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kInteractiveContentFix")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kInteractiveContentRuleBoss, "LYPF_InteractiveContent", "kInteractiveContentRuleName",
                              "kInteractiveContentRuleDescription", PreflightCategory::kObjects, false,
                              {{WideString("no_Video"), ScriptData(true)},
                               {WideString("no_Audio"), ScriptData(true)},
                               {WideString("no_AnimatedObject"), ScriptData(true)},
                               {WideString("no_MSO"), ScriptData(true)},
                               {WideString("no_Button"), ScriptData(true)},
                               {WideString("no_FormField"), ScriptData(true)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
