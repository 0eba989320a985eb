// The parameters of the rule for interactive elements.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

namespace {
// The keys are what FindParamEntry matches, exactly and with case, while the second field is only
// the label key returned as the description. With a maximum of 0 no record has a range, and the
// shared parent makes them all siblings.
const PreflightRuleUIParamEntry kInteractiveContentParamTable[] = {
    {"no_Video", "kParamNoVideoLabel", kParamUnitNone, 0, 0, ""},
    {"no_Audio", "kParamNoAudioLabel", kParamUnitNone, 0, 0, ""},
    {"no_AnimatedObject", "kParamNoAnimatedObjectLabel", kParamUnitNone, 0, 0, ""},
    {"no_MSO", "kParamNoMSOLabel", kParamUnitNone, 0, 0, ""},
    {"no_Button", "kParamNoButtonLabel", kParamUnitNone, 0, 0, ""},
    {"no_FormField", "kParamNoFormFieldLabel", kParamUnitNone, 0, 0, ""},
};
}  // namespace

class InteractiveContentRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  // The base class reads this count as the end of the table, so it has to be taken from the array
  // GetParamTable returns.
  int32 GetParamTableSize() const override { return ParamTableSize(kInteractiveContentParamTable); }
  const PreflightRuleUIParamEntry* GetParamTable() const override { return kInteractiveContentParamTable; }
};

CREATE_ZMINTERFACE(InteractiveContentRuleUI, kInteractiveContentRuleUIImpl);
