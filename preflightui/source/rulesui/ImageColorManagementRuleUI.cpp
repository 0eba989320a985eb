// The parameters of the rule for image color management.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// The last field names the parent. The third record therefore becomes a child of
// "no_image_overrides": asking GetDataParamDirectChildren for that key gives the one entry
// "overrides_exclude_uncal", while "no_cmyk_profiles" has no children and gives false. Renaming
// the parent key means changing it in both records.
const PreflightRuleUIParamEntry kImageColorManagementParamTable[] = {
    {"no_cmyk_profiles", "kParamNoCMYKProfilesLabel", kParamUnitNone, 0, 0, ""},
    {"no_image_overrides", "kParamNoImageOverridesLabel", kParamUnitNone, 0, 0, ""},
    {"overrides_exclude_uncal", "kParamOverrideExcludeUncalLabel", kParamUnitNone, 0, 0, "no_image_overrides"},
};
}  // namespace

class ImageColorManagementRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  int32 GetParamTableSize() const override { return ParamTableSize(kImageColorManagementParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kImageColorManagementParamTable; }
};

CREATE_ZMINTERFACE(ImageColorManagementRuleUI, kImageColorManagementRuleUIImpl);
