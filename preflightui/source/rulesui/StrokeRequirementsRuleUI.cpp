// The parameters of the rule for minimum stroke weight.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// Supplies the two parameters through a static table: a width limited to 0.001 through 100 in
// stroke-weight units, and an option with neither unit nor range. Both overrides must go on
// reading the same array, or the count would not match the rows.
const PreflightRuleUIParamEntry kStrokeRequirementsParamTable[] = {
    {"min_width", "kParamMinWidthLabel", kParamUnitStrokeWeight, 0.001, 100, ""},
    {"min_width_trap_safe_only", "kParamMinWidthTrapSafeOnlyLabel", kParamUnitNone, 0, 0, ""},
};
}  // namespace

class StrokeRequirementsRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  int32 GetParamTableSize() const override { return ParamTableSize(kStrokeRequirementsParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kStrokeRequirementsParamTable; }
};

CREATE_ZMINTERFACE(StrokeRequirementsRuleUI, kStrokeRequirementsRuleUIImpl);
