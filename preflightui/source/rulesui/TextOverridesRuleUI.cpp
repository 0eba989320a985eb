// The parameters of the rule for text overrides.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// Supplies four independent options through a static table, one for each kind of override the rule
// can ignore. None has a unit or a range, so the last columns are the same in each row. The class
// adds no logic of its own: it hands the base handler this array and its size, and both must come
// from the same table.
const PreflightRuleUIParamEntry kTextOverridesParamTable[] = {
    {"ignore_font_overrides", "kParamIgnoreFontOverridesLabel", kParamUnitNone, 0, 0, ""},
    {"ignore_kerning_tracking_overrides", "kParamIgnoreKernTrackingOverridesLabel", kParamUnitNone, 0, 0, ""},
    {"ignore_language_overrides", "kParamIgnoreLanguageOverridesLabel", kParamUnitNone, 0, 0, ""},
    {"ignore_color_overrides", "kParamIgnoreColorOverridesLabel", kParamUnitNone, 0, 0, ""},
};
}  // namespace

class TextOverridesRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  int32 GetParamTableSize() const override { return ParamTableSize(kTextOverridesParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kTextOverridesParamTable; }
};

CREATE_ZMINTERFACE(TextOverridesRuleUI, kTextOverridesRuleUIImpl);
