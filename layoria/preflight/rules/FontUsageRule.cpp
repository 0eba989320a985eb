// Font types not allowed: fonts whose technology the output does not take
// (TrueType, bitmap, OpenType CFF, CID or TrueType flavours), and protected
// fonts whose licence forbids embedding them. Fonts that are not available
// have no technology to judge; the missing-fonts rule reports them.
//
// "no_ZTC" names composite fonts (fonts put together from others); the
// document model has no such fonts, so that criteria never finds any.
#include <algorithm>
#include <map>

#include "layoria/preflight/CheckCache.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {
namespace {

// Goes through the fonts that the frames in scope use and reports a font for a restricted licence,
// for its technology, or for both. TypeCriteria turns the technology into at most one criteria,
// and the report lambda drops it unless the rule's option forbids it. The uses and the font
// details come from the check's cache, and each use gives at most one finding per criteria, placed
// at its first frame. Without an engine that has a font details source nothing is checked.
struct Criteria {
  const char* fDataKey;
  const char* fKey;
  const char* fName;
  const char* fProblem;
};
// The one criteria with a problem text of its own. Check recognises it by address, so this object
// itself must be passed on and not a copy of it.
constexpr Criteria kProtected{"no_protected", "protected", "kFontUsageProtectedCriteria", "kFontUsageProtectedProblem"};
constexpr Criteria kTrueType{"no_TrueType", "TrueType", "kFontUsageTrueTypeCriteria", "kFontUsageTypeProblem"};
constexpr Criteria kBitmap{"no_Bitmap", "Bitmap", "kFontUsageBitmapCriteria", "kFontUsageTypeProblem"};
constexpr Criteria kOpenTypeCFF{"no_OpenTypeCFF", "OpenTypeCFF", "kFontUsageOpenTypeCFFCriteria", "kFontUsageTypeProblem"};
constexpr Criteria kOpenTypeCID{"no_OpenTypeCID", "OpenTypeCID", "kFontUsageOpenTypeCIDCriteria", "kFontUsageTypeProblem"};
constexpr Criteria kOpenTypeTT{"no_OpenTypeTT", "OpenTypeTT", "kFontUsageOpenTypeTTCriteria", "kFontUsageTypeProblem"};

// Type1 and Type1CID fall to the default, as no option forbids them; such a font can only be
// reported as protected.
const Criteria* TypeCriteria(doc::FontTechnology technology) {
  switch (technology) {
    case doc::FontTechnology::TrueType: return &kTrueType;
    case doc::FontTechnology::Bitmap: return &kBitmap;
    case doc::FontTechnology::OpenTypeCFF: return &kOpenTypeCFF;
    case doc::FontTechnology::OpenTypeCID: return &kOpenTypeCID;
    case doc::FontTechnology::OpenTypeTrueType: return &kOpenTypeTT;
    default: return nullptr;
  }
}

// Names the Type 1 kinds as well, which TypeCriteria leaves out, because a finding for a protected
// font shows the technology whatever it is.
const char* TechnologyName(doc::FontTechnology technology) {
  switch (technology) {
    case doc::FontTechnology::TrueType: return "kFontUsageTechnologyTrueType";
    case doc::FontTechnology::Type1: return "kFontUsageTechnologyType1";
    case doc::FontTechnology::Type1CID: return "kFontUsageTechnologyType1CID";
    case doc::FontTechnology::OpenTypeCFF: return "kFontUsageTechnologyOpenTypeCFF";
    case doc::FontTechnology::OpenTypeTrueType: return "kFontUsageTechnologyOpenTypeTT";
    case doc::FontTechnology::OpenTypeCID: return "kFontUsageTechnologyOpenTypeCID";
    case doc::FontTechnology::Bitmap: return "kFontUsageTechnologyBitmap";
    default: return "kFontUsageTechnologyUnknown";
  }
}

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || !engine->GetFontDetailsSource()) return;
  // Which fonts the frames in scope use, worked out once per check.
  for (const CheckCache::FontUse& use : context.GetCache().FontUses()) {
    const doc::FontRef& font = use.fFont;
    const doc::ResolvedFont& resolved = context.GetCache().FontDetailsOf(font);
    if (!resolved.IsAvailable()) continue;
    // Both calls below pass through this one test of the option, so they need only establish that
    // the criteria applies to the font.
    auto report = [&](const Criteria& criteria) {
      if (!context.GetBoolean(criteria.fDataKey, false)) return;
      // A finding points at one frame, so it takes the first use; the number of frames follows as
      // a detail.
      RuleFinding finding = RuleFindings::ForFrame(*use.fFirst.fFrame, use.fFirst.fPlace, criteria.fProblem);
      finding.fCriteriaKey = criteria.fKey;
      finding.fCriteriaName = ZmString(criteria.fName);
      // The key holds no frame, and it is the same for a protected finding and a type finding of
      // one font; the criteria key tells those two apart.
      finding.fItemKey = "font:" + font.family + "/" + font.style;
      finding.fName = ZmString(font.DisplayName(), ZmString::kNoTranslate);
      finding.fDetails.push_back({ZmString("kPreflightDetailFont"), finding.fName});
      finding.fDetails.push_back({ZmString("kFontUsageDetailTechnology"), ZmString(TechnologyName(resolved.technology))});
      if (&criteria == &kProtected)
        finding.fDetails.push_back({ZmString("kFontUsageDetailEmbedding"), ZmString("kFontUsageEmbeddingRestricted")});
      finding.fDetails.push_back({ZmString("kFontUsageDetailFrames"), ZmString::FromNumber(use.fFrames)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"),
                                  ZmString(&criteria == &kProtected ? "kFontUsageProtectedRemedy" : "kFontUsageTypeRemedy")});
      findings.Add(std::move(finding));
    };
    // The two tests are independent. With the default options a protected bitmap font gives two
    // findings, and a protected TrueType font gives one.
    if (!resolved.embeddingPermitted) report(kProtected);
    if (const Criteria* type = TypeCriteria(resolved.technology)) report(*type);
  }
}

}  // namespace

// A finding here sums up several frames, so a change in one frame can alter the count or the first
// use shown for a font that others use too. The registration therefore does not claim kEachFrame.
LAYORIA_REGISTER_NATIVE_RULE({kFontUsageRuleBoss, "LYPF_FontUsage", "kFontUsageRuleName", "kFontUsageRuleDescription",
                              PreflightCategory::kText, false,
                              {{WideString("no_protected"), ScriptData(true)},
                               {WideString("no_TrueType"), ScriptData(false)},
                               {WideString("no_Bitmap"), ScriptData(true)},
                               {WideString("no_OpenTypeCFF"), ScriptData(false)},
                               {WideString("no_OpenTypeCID"), ScriptData(false)},
                               {WideString("no_OpenTypeTT"), ScriptData(false)},
                               {WideString("no_ZTC"), ScriptData(false)}},
                              &Check});

}  // namespace layoria::preflight
