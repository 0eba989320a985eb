// The parameters of the rule for color spaces and modes not allowed.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// The zero maximum in each record makes GetDataParemeterRange answer false, so these parameters
// have no range. They share one parent, so BuildParamChildMap lists them as siblings in the order
// given here.
const PreflightRuleUIParamEntry kColorspaceParamTable[] = {
    {"no_rgb", "kParamNoRGBLabel", kParamUnitNone, 0, 0, ""},
    {"no_gray", "kParamNoGrayLabel", kParamUnitNone, 0, 0, ""},
    {"no_cmyk", "kParamNoCMYKLabel", kParamUnitNone, 0, 0, ""},
    {"no_lab", "kParamNoLABLabel", kParamUnitNone, 0, 0, ""},
    {"no_spot", "kParamNoSpotLabel", kParamUnitNone, 0, 0, ""},
    {"no_hsb", "kParamNoHSBLabel", kParamUnitNone, 0, 0, ""},
};
}  // namespace

class ColorspaceRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  // The count comes from the array's type, so a record added to the table is counted without a
  // change here.
  int32 GetParamTableSize() const override { return ParamTableSize(kColorspaceParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kColorspaceParamTable; }
};

CREATE_ZMINTERFACE(ColorspaceRuleUI, kColorspaceRuleUIImpl);
