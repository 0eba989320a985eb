// The rule for scaled type shows no parameters, whatever its rule data holds.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

class ScaledTypeRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  bool HasDataParameters() const override { return false; }
};

CREATE_ZMINTERFACE(ScaledTypeRuleUI, kScaledTypeRuleUIImpl);
