// Image color management: CMYK images that carry an ICC profile (colour
// management would convert their CMYK values, which are meant for press as
// they are), and images whose own profile or rendering intent the document
// overrides. Images without a profile of their own (uncalibrated) may be
// let through the override check: giving them a profile is what an override
// is for.
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::preflight {
namespace {

void Check(const RuleCheckContext& context, RuleFindings& findings) {
  const bool noCMYKProfiles = context.GetBoolean("no_cmyk_profiles", true);
  const bool noOverrides = context.GetBoolean("no_image_overrides", true);
  const bool excludeUncalibrated = context.GetBoolean("overrides_exclude_uncal", true);
  context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
    if (!frame.graphic) return;
    doc::ImageFacts facts;
    const bool known = RuleSupport::ImageFactsOf(context, frame.graphic->link, &facts);
    if (noCMYKProfiles && known && facts.colorSpace == doc::ImageColorSpace::CMYK && facts.hasIccProfile) {
      RuleFinding finding = RuleSupport::ForLinkedFile(frame, place, "kImageColorManagementCMYKProfileProblem");
      finding.fCriteriaKey = "cmyk-profile";
      finding.fCriteriaName = ZmString("kImageColorManagementCMYKProfileCriteria");
      finding.fDetails.push_back(
          {ZmString("kRuleDetailProfile"), facts.iccProfileName.empty()
                                               ? ZmString("kImageColorManagementUnnamedProfile")
                                               : ZmString(facts.iccProfileName, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kImageColorManagementCMYKProfileFix")});
      findings.Add(std::move(finding));
    }
    const auto& override = frame.graphic->colorOverride;
    // An image whose facts are unknown cannot be shown to be uncalibrated.
    const bool uncalibrated = known && !facts.hasIccProfile;
    if (noOverrides && override && !(excludeUncalibrated && uncalibrated)) {
      RuleFinding finding = RuleSupport::ForLinkedFile(frame, place, "kImageColorManagementOverrideProblem");
      finding.fCriteriaKey = "override";
      finding.fCriteriaName = ZmString("kImageColorManagementOverrideCriteria");
      finding.fDetails.push_back(
          {ZmString("kRuleDetailProfile"),
           RuleSupport::Message("kImageColorManagementOverrideValue",
                                WideString(override->profile),
                                ZmString::Translated(WideString("kRuleIntent_" + override->renderingIntent)))});
      if (known)
        finding.fDetails.push_back(
            {ZmString("kRuleDetailOwnProfile"),
             !facts.hasIccProfile          ? ZmString("kImageColorManagementNoProfile")
             : facts.iccProfileName.empty() ? ZmString("kImageColorManagementUnnamedProfile")
                                            : ZmString(facts.iccProfileName, ZmString::kNoTranslate)});
      finding.fDetails.push_back({ZmString("kPreflightDetailRemedy"), ZmString("kImageColorManagementOverrideFix")});
      findings.Add(std::move(finding));
    }
  });
}

}  // namespace

LAYORIA_REGISTER_NATIVE_RULE({kImageColorManagementRuleBoss, "LYPF_ImageColorManagement",
                              "kImageColorManagementRuleName", "kImageColorManagementRuleDescription",
                              PreflightCategory::kObjects, false,
                              {{WideString("no_cmyk_profiles"), ScriptData(true)},
                               {WideString("no_image_overrides"), ScriptData(true)},
                               {WideString("overrides_exclude_uncal"), ScriptData(true)}},
                              &Check, RuleDepends::kEachFrame});

}  // namespace layoria::preflight
