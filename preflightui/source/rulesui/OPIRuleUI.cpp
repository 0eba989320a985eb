// The parameters of the rule for OPI links: no table, so the rule data's own
// keys (if any) are shown, each labelled with its key.
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

class OPIRuleUI : public NativeRuleUIHandlerBase {
public:
  using NativeRuleUIHandlerBase::NativeRuleUIHandlerBase;
};

CREATE_ZMINTERFACE(OPIRuleUI, kOPIRuleUIImpl);
