// The rule for scaled graphics shows no parameters, whatever its rule data holds.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

class ScaledGraphicsRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
  bool HasDataParameters() const override { return false; }
};

CREATE_ZMINTERFACE(ScaledGraphicsRuleUI, kScaledGraphicsRuleUIImpl);
