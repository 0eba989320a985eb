// The parameters of the rule for the live area around the trim.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// The four edges name kParamLiveAreaGroup as their parent in the last field, so that key must stay
// the same in all five rows. The binding row has an empty parent and stands at the top level
// beside the group.
const PreflightRuleUIParamEntry kBleedTrimHazardParamTable[] = {
    {"kParamLiveAreaGroup", "kParamLiveAreaGroupLabel", kParamUnitEdgeGroup, 0, 0, ""},
    {"live_t", "kParamLiveAreaTLabel", kParamUnitVertical, 0, 432, "kParamLiveAreaGroup"},
    {"live_b", "kParamLiveAreaBLabel", kParamUnitVertical, 0, 432, "kParamLiveAreaGroup"},
    {"live_l", "kParamLiveAreaLLabel", kParamUnitHorizontal, 0, 432, "kParamLiveAreaGroup"},
    {"live_r", "kParamLiveAreaRLabel", kParamUnitHorizontal, 0, 432, "kParamLiveAreaGroup"},
    {"binding_enabled", "kParamBindingEnabledLabel", kParamUnitNone, 0, 0, ""},
};
}  // namespace

class BleedTrimHazardRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  // Size and table must come from the same array, as the count says how far the rows may be read.
  int32 GetParamTableSize() const override { return ParamTableSize(kBleedTrimHazardParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kBleedTrimHazardParamTable; }
};

CREATE_ZMINTERFACE(BleedTrimHazardRuleUI, kBleedTrimHazardRuleUIImpl);
