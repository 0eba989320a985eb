// The parameters of the rule for minimum text size.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// Supplies the two parameters through a static table: a size limited to 0.1 through 1296 in
// text-size units, and an option with neither unit nor range. Both overrides read this same array,
// so that count and pointer agree.
const PreflightRuleUIParamEntry kSmallTextParamTable[] = {
    {"minSize", "kParamMinSizeLabel", kParamUnitTextSize, 0.1, 1296, ""},
    {"minSize_trap_safe_only", "kParamMinSizeTrapSafeOnlyLabel", kParamUnitNone, 0, 0, ""},
};
}  // namespace

class SmallTextRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  int32 GetParamTableSize() const override { return ParamTableSize(kSmallTextParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kSmallTextParamTable; }
};

CREATE_ZMINTERFACE(SmallTextRuleUI, kSmallTextRuleUIImpl);
