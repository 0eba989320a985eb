// Text overrides: local formatting that differs from the text's paragraph or
// character style (font, kerning or tracking, language, colour). Each kind
// can be ignored. Each frame and kind is one problem.
#include <iterator>

#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {
namespace {

// One row per kind of override: the boolean parameter that switches it off, the key and name its
// findings carry, and a member pointer to the flag that Check tests in each run.
struct Kind {
  const char* fIgnoreKey;
  const char* fCriteria;
  const char* fCriteriaName;
  bool doc::TextOverrides::*fFlag;
};
// Check reads the parameters by these strings, so they must match the ones registered below. A new
// kind needs a row here and a parameter there; the loops take their length from the table.
constexpr Kind kKinds[] = {
    {"ignore_font_overrides", "font", "kTextOverridesFontCriteria", &doc::TextOverrides::font},
    {"ignore_kerning_tracking_overrides", "kerningTracking", "kTextOverridesKerningTrackingCriteria",
     &doc::TextOverrides::kerningTracking},
    {"ignore_language_overrides", "language", "kTextOverridesLanguageCriteria", &doc::TextOverrides::language},
    {"ignore_color_overrides", "color", "kTextOverridesColorCriteria", &doc::TextOverrides::color},
};

// The start of the overridden text, to recognise it by.
std::string Sample(const std::string& text) {
  // The text is measured and cut as a wide string, since a cut in the UTF-8 bytes could split a
  // character.
  const WideString wide(text);
  if (wide.CharCount() <= 40) return text;
  // A text of 40 characters stays whole; one of 41 becomes its first 39 and an ellipsis, so the
  // sample is never longer than 40.
  return WideString(wide.Substring(0, 39)).GetUTF8String() + "\u2026";
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  bool ignore[std::size(kKinds)];
  // Read once, before the frames are walked; ignore[k] belongs to kKinds[k].
  for (std::size_t k = 0; k < std::size(kKinds); ++k) ignore[k] = context.GetBoolean(kKinds[k].fIgnoreKey, false);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.text) return;
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
      if (ignore[k]) continue;
      int32 runs = 0;
      std::string first;
      for (const doc::Paragraph& paragraph : frame.text->paragraphs)
        for (const doc::TextRun& run : paragraph.runs)
          if (run.overrides.*kKinds[k].fFlag) {
            // Only the first overridden run gives the sample, later ones just count: three such
            // runs give the number 3 and the text of the first.
            if (runs++ == 0) first = run.text;
          }
      if (runs == 0) continue;
      RuleFinding finding = RuleFindings::ForFrame(frame, place, "kTextOverridesProblem");
      // One frame can give several findings with the same problem text; the criteria key tells
      // them apart.
      finding.fCriteriaKey = kKinds[k].fCriteria;
      finding.fCriteriaName = ZmString(kKinds[k].fCriteriaName);
      finding.fDetails.push_back({ZmString("kTextOverridesDetailKind"), ZmString(kKinds[k].fCriteriaName)});
      finding.fDetails.push_back({ZmString("kTextOverridesDetailRuns"), ZmString::FromNumber(runs)});
      finding.fDetails.push_back({ZmString("kTextOverridesDetailText"), ZmString(Sample(first), ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kTextOverridesRemedy")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

// As registered, font and colour overrides are reported, while kerning or tracking and language
// overrides are ignored.
LAYORIA_REGISTER_NATIVE_RULE({kTextOverridesRuleBoss, "LYPF_TextOverrides", "kTextOverridesRuleName",
                              "kTextOverridesRuleDescription", PreflightCategory::kText, false,
                              {{WideString("ignore_font_overrides"), ScriptData(false)},
                               {WideString("ignore_kerning_tracking_overrides"), ScriptData(true)},
                               {WideString("ignore_language_overrides"), ScriptData(true)},
                               {WideString("ignore_color_overrides"), ScriptData(false)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
